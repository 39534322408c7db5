#include "app/FormAvvio.h"
#include "app/FormMenu.h"
#include "app/ScreenFactory.h"
#include "app/Startup.h"
#include "app/SubMenu.h"
#include "frame/ScreenSwitch.h"
#include "lang/ProgramFolder.h"
#include "screens/abacus/AbacusAdditions.h"
#include "screens/abacus/AbacusNumbers.h"
#include "screens/abacus/AbacusSubtractions.h"
#include "screens/columns/ColumnArithmetic.h"
#include "screens/comparison/ComparisonDrill.h"
#include "screens/hundred/HundredFind.h"
#include "screens/hundred/HundredMoves.h"
#include "screens/numberlines/NumberLine.h"
#include "screens/ordering/OrderingDrill.h"
#include "screens/rods/RodsAdditions.h"
#include "screens/rods/RodsRepresentation.h"
#include "screens/rods/RodsSubtractions.h"
#include "screens/written/WrittenDrill.h"
#include "ui/Pictures.h"

// Every screen the program can open, by name, and where their pictures are. A menu button
// whose screen is not listed here is shown disabled.
void registerAllScreens()
{
    setPictureFolder([] { return programFile(QStringLiteral("pictures")); });
    setScreenSwitch([](Screen* current, const QString& next) { replaceScreen(current, next); });
    registerScreen(QStringLiteral("FormAvvio"), [] { return new FormAvvio; });
    registerScreen(QStringLiteral("FormMenu"), [] { return new FormMenu; });
    registerScreen(QStringLiteral("FormMenuGrafici"),
                   [] { return new SubMenu(graphicMenuDesign()); });
    registerScreen(QStringLiteral("FormMenuNumeri"),
                   [] { return new SubMenu(numbersMenuDesign()); });
    registerScreen(QStringLiteral("FormScri"), [] { return new FormScri; });
    registerScreen(QStringLiteral("FormScri2"), [] { return new FormScri2; });
    registerScreen(QStringLiteral("FormMM"), [] { return new FormMM; });
    registerScreen(QStringLiteral("FormOrd"), [] { return new FormOrd; });
    registerScreen(QStringLiteral("Form999x"), [] { return new Form999x; });
    registerScreen(QStringLiteral("Form999y"), [] { return new Form999y; });
    registerScreen(QStringLiteral("Form999z"), [] { return new Form999z; });
    registerScreen(QStringLiteral("FormGraf1"), [] { return new FormGraf1; });
    registerScreen(QStringLiteral("FormGraf"), [] { return new FormGraf; });
    registerScreen(QStringLiteral("FormGraf2"), [] { return new FormGraf2; });
    registerScreen(QStringLiteral("FormGrafMeno1"), [] { return new FormGrafMeno1; });
    registerScreen(QStringLiteral("FormGrafMeno"), [] { return new FormGrafMeno; });
    registerScreen(QStringLiteral("FormGrafMeno2"), [] { return new FormGrafMeno2; });
    registerScreen(QStringLiteral("FormCol1"), [] { return new FormCol1; });
    registerScreen(QStringLiteral("FormCol2"), [] { return new FormCol2; });
    registerScreen(QStringLiteral("FormCol3"), [] { return new FormCol3; });
    registerScreen(QStringLiteral("Form23"), [] { return new Form23; });
    registerScreen(QStringLiteral("Form24"), [] { return new Form24; });
    registerScreen(QStringLiteral("Form24a"), [] { return new Form24a; });
    registerScreen(QStringLiteral("FormGradi20"), [] { return new FormGradi20; });
    registerScreen(QStringLiteral("FormGradi20bis"), [] { return new FormGradi20bis; });
    registerScreen(QStringLiteral("Form99a"), [] { return new Form99a; });
    registerScreen(QStringLiteral("Form99b"), [] { return new Form99b; });
    registerScreen(QStringLiteral("Form99b1"), [] { return new Form99b1; });
    registerScreen(QStringLiteral("Form99c1"), [] { return new Form99c1; });
    registerScreen(QStringLiteral("Form99c"), [] { return new Form99c; });
    registerScreen(QStringLiteral("Form99c2"), [] { return new Form99c2; });
    registerScreen(QStringLiteral("Form99d1"), [] { return new Form99d1; });
    registerScreen(QStringLiteral("Form99d"), [] { return new Form99d; });
    registerScreen(QStringLiteral("Form99d3"), [] { return new Form99d3; });
    registerScreen(QStringLiteral("Form100Trova"), [] { return new Form100Trova; });
    registerScreen(QStringLiteral("Form100Ricon"), [] { return new Form100Ricon; });
    registerScreen(QStringLiteral("Form100"), [] { return new Form100; });
    registerScreen(QStringLiteral("Form100a"), [] { return new Form100a; });
    registerScreen(QStringLiteral("Form100b"), [] { return new Form100b; });
    registerScreen(QStringLiteral("Form100c"), [] { return new Form100c; });
    registerScreen(QStringLiteral("Form100d"), [] { return new Form100d; });
}
