#include "app/FormAvvio.h"
#include "app/FormMenu.h"
#include "app/Startup.h"
#include "app/SubMenu.h"
#include "drills/WrittenDrill.h"
#include "ui/ScreenFactory.h"

// Every screen the program can open, by name. A menu button whose screen is not listed
// here is shown disabled.
void registerAllScreens()
{
    registerScreen(QStringLiteral("FormAvvio"), [] { return new FormAvvio; });
    registerScreen(QStringLiteral("FormMenu"), [] { return new FormMenu; });
    registerScreen(QStringLiteral("FormMenuGrafici"), [] { return new SubMenu(graphicMenuDesign()); });
    registerScreen(QStringLiteral("FormMenuNumeri"), [] { return new SubMenu(numbersMenuDesign()); });
    registerScreen(QStringLiteral("FormScri"), [] { return new FormScri; });
    registerScreen(QStringLiteral("FormScri2"), [] { return new FormScri2; });
}
