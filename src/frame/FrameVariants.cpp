/*
 * Keeps a constant table with one row for each exercise screen and finds a row by the screen's
 * name. A row states only what differs from the defaults in FrameVariant: the one for "Form99c1"
 * sets maxNumberTo99, while its reseed stays false and its captions stay at Load. Designated
 * initialisers must follow the order in which the struct declares its members, so moving a member
 * there means reordering the rows here. A name without a row gets the fallback kUnknown, and
 * exitMenuName turns a row's exit choice into the name of a menu screen.
 */
#include "frame/FrameVariants.h"

#include <QString>
#include <array>

namespace {

using enum ExitMenu;
using enum ScoreLayout;
using enum Moment;

// clang-format off
constexpr std::array<FrameVariant, 37> kVariants = {{
    {.screen = "Form999x", .exitTo = Graphic, .maxNumberMenu = "MenuNumeroMassimo", .layout = Tall, .firstQuestion = Load, .counters = Load},
    {.screen = "Form999y", .exitTo = Graphic, .maxNumberMenu = "MenuNumeroMassimo", .layout = Tall, .firstQuestion = Load, .counters = Load},
    {.screen = "Form999z", .exitTo = Graphic, .maxNumberMenu = "MenuNumeroMassimo", .layout = Tall, .firstQuestion = Load, .counters = Load},
    {.screen = "FormGraf1", .exitTo = Graphic, .layout = Tall, .firstQuestion = Activation, .counters = Activation},
    {.screen = "FormGraf", .exitTo = Graphic, .layout = Tall, .firstQuestion = Activation, .counters = Load},
    {.screen = "FormGraf2", .exitTo = Graphic, .layout = Tall, .firstQuestion = Activation, .counters = Load},
    {.screen = "FormGrafMeno1", .exitTo = Graphic, .layout = Tall, .firstQuestion = Activation, .counters = Load},
    {.screen = "FormGrafMeno", .exitTo = Graphic, .layout = Tall, .firstQuestion = Activation, .counters = Activation},
    {.screen = "FormGrafMeno2", .exitTo = Graphic, .layout = Tall, .firstQuestion = Activation, .counters = Activation},
    {.screen = "FormGradi20", .exitTo = Graphic, .layout = Wide, .firstQuestion = Activation, .counters = Activation, .captions = Activation},
    {.screen = "FormGradi20bis", .exitTo = Graphic, .layout = Wide, .firstQuestion = Activation, .counters = Activation, .captions = Activation},
    {.screen = "Form99a", .exitTo = Graphic, .maxNumberMenu = "mnuMassimo", .layout = Tall, .firstQuestion = Load, .counters = Load},
    {.screen = "Form99b", .exitTo = Graphic, .maxNumberMenu = "mnuMassimo", .layout = Tall, .firstQuestion = Activation, .counters = Load},
    {.screen = "Form99b1", .exitTo = Graphic, .maxNumberMenu = "mnuMassimo", .layout = Tall, .firstQuestion = Activation, .counters = Load, .reseed = true},
    {.screen = "Form99c1", .exitTo = Graphic, .layout = Tall, .firstQuestion = Load, .counters = Load, .maxNumberTo99 = true},
    {.screen = "Form99c", .exitTo = Graphic, .layout = Tall, .firstQuestion = Load, .counters = Never, .maxNumberTo99 = true},
    {.screen = "Form99c2", .exitTo = Graphic, .layout = Tall, .firstQuestion = Load, .counters = Activation, .maxNumberTo99 = true, .captions = Activation},
    {.screen = "Form99d1", .exitTo = Graphic, .layout = Tall, .firstQuestion = Activation, .counters = Never, .maxNumberTo99 = true},
    {.screen = "Form99d", .exitTo = Graphic, .layout = Tall, .firstQuestion = Activation, .counters = Never, .maxNumberTo99 = true},
    {.screen = "Form99d3", .exitTo = Graphic, .layout = Tall, .firstQuestion = Activation, .counters = Load, .maxNumberTo99 = true},
    {.screen = "Form100Trova", .exitTo = Graphic, .layout = Tall, .firstQuestion = Activation, .counters = Activation, .randomBackgroundAtLoad = true, .captions = Activation},
    {.screen = "Form100Ricon", .exitTo = Graphic, .layout = Tall, .firstQuestion = Activation, .counters = Activation, .randomBackgroundAtLoad = true, .captions = Activation},
    {.screen = "Form100", .exitTo = Graphic, .layout = Tall, .firstQuestion = Activation, .counters = Load, .randomBackgroundAtLoad = true},
    {.screen = "Form100a", .exitTo = Graphic, .layout = Tall, .firstQuestion = Activation, .counters = Load, .randomBackgroundAtLoad = true, .captions = Activation},
    {.screen = "Form100b", .exitTo = Graphic, .layout = Tall, .firstQuestion = Activation, .counters = Activation, .captions = Activation},
    {.screen = "Form100c", .exitTo = Graphic, .layout = Tall, .firstQuestion = Activation, .counters = Never, .raisedRightCaption = true, .captions = Activation},
    {.screen = "Form100d", .exitTo = Graphic, .layout = Tall, .firstQuestion = Activation, .counters = Never, .randomBackgroundAtLoad = true, .captions = Activation},
    {.screen = "FormScri", .exitTo = Numbers, .layout = Wide, .firstQuestion = Activation, .counters = Load, .reseed = true},
    {.screen = "FormScri2", .exitTo = Numbers, .maxNumberMenu = "mnuNumeroMassimo", .layout = Wide, .firstQuestion = Activation, .counters = Load, .reseed = true},
    {.screen = "FormMM", .exitTo = Numbers, .layout = Wide, .firstQuestion = Load, .counters = Load},
    {.screen = "FormOrd", .exitTo = Numbers, .layout = Tall, .firstQuestion = Load, .counters = Load},
    {.screen = "FormCol1", .exitTo = Numbers, .layout = Tall, .firstQuestion = Activation, .counters = Activation, .captions = Activation},
    {.screen = "FormCol2", .exitTo = Numbers, .layout = Tall, .firstQuestion = Activation, .counters = Load},
    {.screen = "FormCol3", .exitTo = Numbers, .layout = Tall, .firstQuestion = Activation, .counters = Activation, .captions = Activation},
    {.screen = "Form23", .exitTo = Numbers, .layout = Tall, .firstQuestion = Activation, .counters = Load, .raisedRightCaption = true},
    {.screen = "Form24a", .exitTo = Numbers, .layout = Tall, .firstQuestion = Activation, .counters = Load, .raisedRightCaption = true},
    {.screen = "Form24", .exitTo = Numbers, .layout = Tall, .firstQuestion = Activation, .counters = Load, .raisedRightCaption = true},
}};
// clang-format on

constexpr FrameVariant kUnknown = {.screen = "",
                                   .exitTo = Graphic,
                                   .layout = Tall,
                                   .firstQuestion = Activation,
                                   .counters = Activation};

} // namespace

// The reference points to a constant with static storage, either a table row or kUnknown, so
// callers may keep it for the whole run and need not check for a missing result. For example,
// "Form99c" gives the tall panel, a first question at Load, counters at Never and maxNumberTo99
// true.
const FrameVariant& frameVariant(QStringView screen)
{
    // Rows are tried from the top and the first match wins, so a second row with the same name
    // would never be reached. The order of the rows has no other effect.
    for (const FrameVariant& variant : kVariants) {
        // The whole name is compared and case counts: "FormGraf" does not stop at the row of
        // "FormGraf1", which stands before it, and "formgraf" matches no row at all.
        if (screen == QLatin1String(variant.screen))
            return variant;
    }
    // A screen that is misspelt or has no row still works with plain settings: the graphic menu,
    // the tall panel, and first question and counters both at Activation. Its screen field is
    // empty, which tells this answer apart from a table row.
    return kUnknown;
}

// Only Graphic is tested, so every other value gives the numbers menu. "Form100" has Graphic and
// leads to "FormMenuGrafici"; "FormScri" has Numbers and leads to "FormMenuNumeri". A further
// enumerator would need a case of its own here.
QString exitMenuName(ExitMenu menu)
{
    return menu == ExitMenu::Graphic ? QStringLiteral("FormMenuGrafici")
                                     : QStringLiteral("FormMenuNumeri");
}
