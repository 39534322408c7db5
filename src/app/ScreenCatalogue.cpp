/*
 * Fills ScreenFactory's table of screens and connects two hooks, one for the picture folder and
 * one for the switch from one screen to the next. registerAllScreens only stores a maker under
 * each name; a screen is built when createScreen, called by openScreen, looks the name up and runs
 * its maker. The start screen and main menu have makers of their own, the submenus share one class
 * fed with different designs, and the exercises come from a constant table that pairs a class with
 * its settings. Registration has to come before StartProgram opens the first screen.
 */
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

// Gives each exercise class a function of one common type, so that classes with nothing but Screen
// in common fit in a single table. T must derive from Screen and be constructible from a
// FrameVariant; a class that is not fails to compile at its row.
template <typename T> Screen* exercise(const FrameVariant& variant)
{
    return new T(variant);
}

// The class is chosen by make and the name by variant.screen, and the compiler does not check that
// they agree: a row with exercise<Form24> and the name "Form23" would build and open the wrong
// exercise.
struct ExerciseRow {
    // A plain function pointer keeps the row a compile-time constant, which a std::function member
    // would prevent.
    Screen* (*make)(const FrameVariant&);
    // Its screen member is also the key the row is registered under, so it must be unique: a later
    // row with the same name would silently replace the earlier maker. Task numbers must not
    // overlap either. A row with taskModes takes that many in sequence: Form100c starts at 125
    // with 4 modes, so the next row starts at 129, and FormScri starts at 130 with 18, so the next
    // starts at 148. The other rows advance by one. Designated initializers must follow
    // FrameVariant's member order, and members left out take their defaults.
    FrameVariant variant;
};

// Screens are found by comparing text, so these two must match the names in the submenu designs
// registered below. openScreen returns nullptr for a name that differs, even only in upper or
// lower case.
constexpr const char* kGraphicMenu = "FormMenuGrafici";
constexpr const char* kNumbersMenu = "FormMenuNumeri";

using enum ScoreLayout;
using enum Moment;

// Every exercise screen: how it is made, its name, how it uses the common frame and the key of
// the task it says aloud.
// clang-format off
constexpr ExerciseRow kExercises[] = {
    {exercise<Form999x>, {.screen = "Form999x", .exitTo = kGraphicMenu, .maxNumberMenu = "MenuNumeroMassimo", .layout = Tall, .firstQuestion = Load, .counters = Load, .task = 100}},
    {exercise<Form999y>, {.screen = "Form999y", .exitTo = kGraphicMenu, .maxNumberMenu = "MenuNumeroMassimo", .layout = Tall, .firstQuestion = Load, .counters = Load, .task = 101}},
    {exercise<Form999z>, {.screen = "Form999z", .exitTo = kGraphicMenu, .maxNumberMenu = "MenuNumeroMassimo", .layout = Tall, .firstQuestion = Load, .counters = Load, .task = 102}},
    {exercise<FormGraf1>, {.screen = "FormGraf1", .exitTo = kGraphicMenu, .layout = Tall, .firstQuestion = Activation, .counters = Activation, .task = 103}},
    {exercise<FormGraf>, {.screen = "FormGraf", .exitTo = kGraphicMenu, .layout = Tall, .firstQuestion = Activation, .counters = Load, .task = 104}},
    {exercise<FormGraf2>, {.screen = "FormGraf2", .exitTo = kGraphicMenu, .layout = Tall, .firstQuestion = Activation, .counters = Load, .task = 105}},
    {exercise<FormGrafMeno1>, {.screen = "FormGrafMeno1", .exitTo = kGraphicMenu, .layout = Tall, .firstQuestion = Activation, .counters = Load, .task = 106}},
    {exercise<FormGrafMeno>, {.screen = "FormGrafMeno", .exitTo = kGraphicMenu, .layout = Tall, .firstQuestion = Activation, .counters = Activation, .task = 107}},
    {exercise<FormGrafMeno2>, {.screen = "FormGrafMeno2", .exitTo = kGraphicMenu, .layout = Tall, .firstQuestion = Activation, .counters = Activation, .task = 108}},
    {exercise<FormGradi20>, {.screen = "FormGradi20", .exitTo = kGraphicMenu, .layout = Wide, .firstQuestion = Activation, .counters = Activation, .captions = Activation, .task = 109}},
    {exercise<FormGradi20bis>, {.screen = "FormGradi20bis", .exitTo = kGraphicMenu, .layout = Wide, .firstQuestion = Activation, .counters = Activation, .captions = Activation, .task = 110}},
    {exercise<Form99a>, {.screen = "Form99a", .exitTo = kGraphicMenu, .maxNumberMenu = "mnuMassimo", .layout = Tall, .firstQuestion = Load, .counters = Load, .task = 111}},
    {exercise<Form99b>, {.screen = "Form99b", .exitTo = kGraphicMenu, .maxNumberMenu = "mnuMassimo", .layout = Tall, .firstQuestion = Activation, .counters = Load, .task = 112}},
    {exercise<Form99b1>, {.screen = "Form99b1", .exitTo = kGraphicMenu, .maxNumberMenu = "mnuMassimo", .layout = Tall, .firstQuestion = Activation, .counters = Load, .reseed = true, .task = 113}},
    {exercise<Form99c1>, {.screen = "Form99c1", .exitTo = kGraphicMenu, .layout = Tall, .firstQuestion = Load, .counters = Load, .maxNumberTo99 = true, .task = 114}},
    {exercise<Form99c>, {.screen = "Form99c", .exitTo = kGraphicMenu, .layout = Tall, .firstQuestion = Load, .counters = Never, .maxNumberTo99 = true, .task = 115}},
    {exercise<Form99c2>, {.screen = "Form99c2", .exitTo = kGraphicMenu, .layout = Tall, .firstQuestion = Load, .counters = Activation, .maxNumberTo99 = true, .captions = Activation, .task = 116}},
    {exercise<Form99d1>, {.screen = "Form99d1", .exitTo = kGraphicMenu, .layout = Tall, .firstQuestion = Activation, .counters = Never, .maxNumberTo99 = true, .task = 117}},
    {exercise<Form99d>, {.screen = "Form99d", .exitTo = kGraphicMenu, .layout = Tall, .firstQuestion = Activation, .counters = Never, .maxNumberTo99 = true, .task = 118}},
    {exercise<Form99d3>, {.screen = "Form99d3", .exitTo = kGraphicMenu, .layout = Tall, .firstQuestion = Activation, .counters = Load, .maxNumberTo99 = true, .task = 119}},
    {exercise<Form100Trova>, {.screen = "Form100Trova", .exitTo = kGraphicMenu, .layout = Tall, .firstQuestion = Activation, .counters = Activation, .randomBackgroundAtLoad = true, .captions = Activation, .task = 120}},
    {exercise<Form100Ricon>, {.screen = "Form100Ricon", .exitTo = kGraphicMenu, .layout = Tall, .firstQuestion = Activation, .counters = Activation, .randomBackgroundAtLoad = true, .captions = Activation, .task = 121}},
    {exercise<Form100>, {.screen = "Form100", .exitTo = kGraphicMenu, .layout = Tall, .firstQuestion = Activation, .counters = Load, .randomBackgroundAtLoad = true, .task = 122}},
    {exercise<Form100a>, {.screen = "Form100a", .exitTo = kGraphicMenu, .layout = Tall, .firstQuestion = Activation, .counters = Load, .randomBackgroundAtLoad = true, .captions = Activation, .task = 123}},
    {exercise<Form100b>, {.screen = "Form100b", .exitTo = kGraphicMenu, .layout = Tall, .firstQuestion = Activation, .counters = Activation, .captions = Activation, .task = 124}},
    {exercise<Form100c>, {.screen = "Form100c", .exitTo = kGraphicMenu, .layout = Tall, .firstQuestion = Activation, .counters = Never, .raisedRightCaption = true, .captions = Activation, .task = 125, .taskModes = 4}},
    {exercise<Form100d>, {.screen = "Form100d", .exitTo = kGraphicMenu, .layout = Tall, .firstQuestion = Activation, .counters = Never, .randomBackgroundAtLoad = true, .captions = Activation, .task = 129}},
    {exercise<FormScri>, {.screen = "FormScri", .exitTo = kNumbersMenu, .layout = Wide, .firstQuestion = Activation, .counters = Load, .reseed = true, .task = 130, .taskModes = 18}},
    {exercise<FormScri2>, {.screen = "FormScri2", .exitTo = kNumbersMenu, .maxNumberMenu = "mnuNumeroMassimo", .layout = Wide, .firstQuestion = Activation, .counters = Load, .reseed = true, .task = 148}},
    {exercise<FormMM>, {.screen = "FormMM", .exitTo = kNumbersMenu, .layout = Wide, .firstQuestion = Load, .counters = Load, .task = 149}},
    {exercise<FormOrd>, {.screen = "FormOrd", .exitTo = kNumbersMenu, .layout = Tall, .firstQuestion = Load, .counters = Load, .task = 150}},
    {exercise<FormCol1>, {.screen = "FormCol1", .exitTo = kNumbersMenu, .layout = Tall, .firstQuestion = Activation, .counters = Activation, .captions = Activation, .task = 151}},
    {exercise<FormCol2>, {.screen = "FormCol2", .exitTo = kNumbersMenu, .layout = Tall, .firstQuestion = Activation, .counters = Load, .task = 152}},
    {exercise<FormCol3>, {.screen = "FormCol3", .exitTo = kNumbersMenu, .layout = Tall, .firstQuestion = Activation, .counters = Activation, .captions = Activation, .task = 153}},
    {exercise<Form23>, {.screen = "Form23", .exitTo = kNumbersMenu, .layout = Tall, .firstQuestion = Activation, .counters = Load, .raisedRightCaption = true, .task = 154}},
    {exercise<Form24a>, {.screen = "Form24a", .exitTo = kNumbersMenu, .layout = Tall, .firstQuestion = Activation, .counters = Load, .raisedRightCaption = true, .task = 155}},
    {exercise<Form24>, {.screen = "Form24", .exitTo = kNumbersMenu, .layout = Tall, .firstQuestion = Activation, .counters = Load, .raisedRightCaption = true, .task = 156}},
};
// clang-format on

} // namespace

// Every screen the program can open, by name, and where their pictures are. A menu button
// whose screen is not listed here is shown disabled.
void registerAllScreens()
{
    // Passed as a function, so the folder can be worked out when it is asked for instead of being
    // fixed here.
    setPictureFolder([] { return programFile(QStringLiteral("pictures")); });
    // The lambda drops the screen replaceScreen returns. The successor opens first and the current
    // screen is left only if that worked, so an unknown name, or a request while another screen is
    // still opening, leaves the current one in place.
    setScreenSwitch([](Screen* current, const QString& next) { replaceScreen(current, next); });
    // StartProgram opens this name literally; without this entry openScreen would return nullptr
    // and the program would start with no title screen.
    registerScreen(QStringLiteral("FormAvvio"), [] { return new FormAvvio; });
    registerScreen(QStringLiteral("FormMenu"), [] { return new FormMenu; });
    // The lambda copies the pointer, not the design, so both designs must live as long as the
    // table of makers. Each opening builds a new SubMenu from the same design.
    for (const SubMenuDesign* menu : {&graphicMenuDesign(), &numbersMenuDesign()})
        registerScreen(QString::fromLatin1(menu->name), [menu] { return new SubMenu(*menu); });
    // Capturing row by reference is sound only because row is itself a reference to an element of
    // kExercises, which lives for the whole run. If the loop copied each row instead, the stored
    // makers would refer to a variable that is gone by the time a screen is opened.
    for (const ExerciseRow& row : kExercises)
        registerScreen(QString::fromLatin1(row.variant.screen),
                       [&row] { return row.make(row.variant); });
}
