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

namespace {

template <typename T> Screen* exercise(const FrameVariant& variant)
{
    return new T(variant);
}

struct ExerciseRow {
    Screen* (*make)(const FrameVariant&);
    FrameVariant variant;
};

constexpr const char* kGraphicMenu = "FormMenuGrafici";
constexpr const char* kNumbersMenu = "FormMenuNumeri";

using enum ScoreLayout;
using enum Moment;

// Every exercise screen: how it is made, its name and how it uses the common frame.
// clang-format off
constexpr ExerciseRow kExercises[] = {
    {exercise<Form999x>, {.screen = "Form999x", .exitTo = kGraphicMenu, .maxNumberMenu = "MenuNumeroMassimo", .layout = Tall, .firstQuestion = Load, .counters = Load}},
    {exercise<Form999y>, {.screen = "Form999y", .exitTo = kGraphicMenu, .maxNumberMenu = "MenuNumeroMassimo", .layout = Tall, .firstQuestion = Load, .counters = Load}},
    {exercise<Form999z>, {.screen = "Form999z", .exitTo = kGraphicMenu, .maxNumberMenu = "MenuNumeroMassimo", .layout = Tall, .firstQuestion = Load, .counters = Load}},
    {exercise<FormGraf1>, {.screen = "FormGraf1", .exitTo = kGraphicMenu, .layout = Tall, .firstQuestion = Activation, .counters = Activation}},
    {exercise<FormGraf>, {.screen = "FormGraf", .exitTo = kGraphicMenu, .layout = Tall, .firstQuestion = Activation, .counters = Load}},
    {exercise<FormGraf2>, {.screen = "FormGraf2", .exitTo = kGraphicMenu, .layout = Tall, .firstQuestion = Activation, .counters = Load}},
    {exercise<FormGrafMeno1>, {.screen = "FormGrafMeno1", .exitTo = kGraphicMenu, .layout = Tall, .firstQuestion = Activation, .counters = Load}},
    {exercise<FormGrafMeno>, {.screen = "FormGrafMeno", .exitTo = kGraphicMenu, .layout = Tall, .firstQuestion = Activation, .counters = Activation}},
    {exercise<FormGrafMeno2>, {.screen = "FormGrafMeno2", .exitTo = kGraphicMenu, .layout = Tall, .firstQuestion = Activation, .counters = Activation}},
    {exercise<FormGradi20>, {.screen = "FormGradi20", .exitTo = kGraphicMenu, .layout = Wide, .firstQuestion = Activation, .counters = Activation, .captions = Activation}},
    {exercise<FormGradi20bis>, {.screen = "FormGradi20bis", .exitTo = kGraphicMenu, .layout = Wide, .firstQuestion = Activation, .counters = Activation, .captions = Activation}},
    {exercise<Form99a>, {.screen = "Form99a", .exitTo = kGraphicMenu, .maxNumberMenu = "mnuMassimo", .layout = Tall, .firstQuestion = Load, .counters = Load}},
    {exercise<Form99b>, {.screen = "Form99b", .exitTo = kGraphicMenu, .maxNumberMenu = "mnuMassimo", .layout = Tall, .firstQuestion = Activation, .counters = Load}},
    {exercise<Form99b1>, {.screen = "Form99b1", .exitTo = kGraphicMenu, .maxNumberMenu = "mnuMassimo", .layout = Tall, .firstQuestion = Activation, .counters = Load, .reseed = true}},
    {exercise<Form99c1>, {.screen = "Form99c1", .exitTo = kGraphicMenu, .layout = Tall, .firstQuestion = Load, .counters = Load, .maxNumberTo99 = true}},
    {exercise<Form99c>, {.screen = "Form99c", .exitTo = kGraphicMenu, .layout = Tall, .firstQuestion = Load, .counters = Never, .maxNumberTo99 = true}},
    {exercise<Form99c2>, {.screen = "Form99c2", .exitTo = kGraphicMenu, .layout = Tall, .firstQuestion = Load, .counters = Activation, .maxNumberTo99 = true, .captions = Activation}},
    {exercise<Form99d1>, {.screen = "Form99d1", .exitTo = kGraphicMenu, .layout = Tall, .firstQuestion = Activation, .counters = Never, .maxNumberTo99 = true}},
    {exercise<Form99d>, {.screen = "Form99d", .exitTo = kGraphicMenu, .layout = Tall, .firstQuestion = Activation, .counters = Never, .maxNumberTo99 = true}},
    {exercise<Form99d3>, {.screen = "Form99d3", .exitTo = kGraphicMenu, .layout = Tall, .firstQuestion = Activation, .counters = Load, .maxNumberTo99 = true}},
    {exercise<Form100Trova>, {.screen = "Form100Trova", .exitTo = kGraphicMenu, .layout = Tall, .firstQuestion = Activation, .counters = Activation, .randomBackgroundAtLoad = true, .captions = Activation}},
    {exercise<Form100Ricon>, {.screen = "Form100Ricon", .exitTo = kGraphicMenu, .layout = Tall, .firstQuestion = Activation, .counters = Activation, .randomBackgroundAtLoad = true, .captions = Activation}},
    {exercise<Form100>, {.screen = "Form100", .exitTo = kGraphicMenu, .layout = Tall, .firstQuestion = Activation, .counters = Load, .randomBackgroundAtLoad = true}},
    {exercise<Form100a>, {.screen = "Form100a", .exitTo = kGraphicMenu, .layout = Tall, .firstQuestion = Activation, .counters = Load, .randomBackgroundAtLoad = true, .captions = Activation}},
    {exercise<Form100b>, {.screen = "Form100b", .exitTo = kGraphicMenu, .layout = Tall, .firstQuestion = Activation, .counters = Activation, .captions = Activation}},
    {exercise<Form100c>, {.screen = "Form100c", .exitTo = kGraphicMenu, .layout = Tall, .firstQuestion = Activation, .counters = Never, .raisedRightCaption = true, .captions = Activation}},
    {exercise<Form100d>, {.screen = "Form100d", .exitTo = kGraphicMenu, .layout = Tall, .firstQuestion = Activation, .counters = Never, .randomBackgroundAtLoad = true, .captions = Activation}},
    {exercise<FormScri>, {.screen = "FormScri", .exitTo = kNumbersMenu, .layout = Wide, .firstQuestion = Activation, .counters = Load, .reseed = true}},
    {exercise<FormScri2>, {.screen = "FormScri2", .exitTo = kNumbersMenu, .maxNumberMenu = "mnuNumeroMassimo", .layout = Wide, .firstQuestion = Activation, .counters = Load, .reseed = true}},
    {exercise<FormMM>, {.screen = "FormMM", .exitTo = kNumbersMenu, .layout = Wide, .firstQuestion = Load, .counters = Load}},
    {exercise<FormOrd>, {.screen = "FormOrd", .exitTo = kNumbersMenu, .layout = Tall, .firstQuestion = Load, .counters = Load}},
    {exercise<FormCol1>, {.screen = "FormCol1", .exitTo = kNumbersMenu, .layout = Tall, .firstQuestion = Activation, .counters = Activation, .captions = Activation}},
    {exercise<FormCol2>, {.screen = "FormCol2", .exitTo = kNumbersMenu, .layout = Tall, .firstQuestion = Activation, .counters = Load}},
    {exercise<FormCol3>, {.screen = "FormCol3", .exitTo = kNumbersMenu, .layout = Tall, .firstQuestion = Activation, .counters = Activation, .captions = Activation}},
    {exercise<Form23>, {.screen = "Form23", .exitTo = kNumbersMenu, .layout = Tall, .firstQuestion = Activation, .counters = Load, .raisedRightCaption = true}},
    {exercise<Form24a>, {.screen = "Form24a", .exitTo = kNumbersMenu, .layout = Tall, .firstQuestion = Activation, .counters = Load, .raisedRightCaption = true}},
    {exercise<Form24>, {.screen = "Form24", .exitTo = kNumbersMenu, .layout = Tall, .firstQuestion = Activation, .counters = Load, .raisedRightCaption = true}},
};
// clang-format on

} // namespace

// Every screen the program can open, by name, and where their pictures are. A menu button
// whose screen is not listed here is shown disabled.
void registerAllScreens()
{
    setPictureFolder([] { return programFile(QStringLiteral("pictures")); });
    setScreenSwitch([](Screen* current, const QString& next) { replaceScreen(current, next); });
    registerScreen(QStringLiteral("FormAvvio"), [] { return new FormAvvio; });
    registerScreen(QStringLiteral("FormMenu"), [] { return new FormMenu; });
    for (const SubMenuDesign* menu : {&graphicMenuDesign(), &numbersMenuDesign()})
        registerScreen(QString::fromLatin1(menu->name), [menu] { return new SubMenu(*menu); });
    for (const ExerciseRow& row : kExercises)
        registerScreen(QString::fromLatin1(row.variant.screen),
                       [&row] { return row.make(row.variant); });
}
