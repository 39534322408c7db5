/*
 * Keeps what differs between the exercise screens in one constant table, looked up by screen name.
 * frameVariant gives back a reference to the matching entry, or to a fallback entry when the name
 * is not listed, so callers need no null test. The entries last for the whole run, so the
 * reference may be kept. exitMenuName turns an ExitMenu value into the name of a menu screen.
 */
#include "app/FrameVariants.h"

#include <QString>
#include <array>

namespace {

using enum ExitMenu;
using enum ScoreLayout;
using enum Moment;

// Fields are filled by position, and those left out at the end take their defaults. A later field
// can be set only by writing out all those before it, hence the runs of false ahead of a closing
// Activation. The count is part of the type: a row too many does not compile, but a row too few
// leaves a blank entry at the end, so change 37 together with the rows.
constexpr std::array<FrameVariant, 37> kVariants = {{
    {"Form999x", Graphic, "MenuNumeroMassimo", Tall, Load, Load},
    {"Form999y", Graphic, "MenuNumeroMassimo", Tall, Load, Load},
    {"Form999z", Graphic, "MenuNumeroMassimo", Tall, Load, Load},
    {"FormGraf1", Graphic, nullptr, Tall, Activation, Activation},
    {"FormGraf", Graphic, nullptr, Tall, Activation, Load},
    {"FormGraf2", Graphic, nullptr, Tall, Activation, Load},
    {"FormGrafMeno1", Graphic, nullptr, Tall, Activation, Load},
    {"FormGrafMeno", Graphic, nullptr, Tall, Activation, Activation},
    {"FormGrafMeno2", Graphic, nullptr, Tall, Activation, Activation},
    {"FormGradi20", Graphic, nullptr, Wide, Activation, Activation, false, false, false, false,
     Activation},
    {"FormGradi20bis", Graphic, nullptr, Wide, Activation, Activation, false, false, false, false,
     Activation},
    {"Form99a", Graphic, "mnuMassimo", Tall, Load, Load},
    {"Form99b", Graphic, "mnuMassimo", Tall, Activation, Load},
    {"Form99b1", Graphic, "mnuMassimo", Tall, Activation, Load, true},
    {"Form99c1", Graphic, nullptr, Tall, Load, Load, false, true},
    {"Form99c", Graphic, nullptr, Tall, Load, Never, false, true},
    {"Form99c2", Graphic, nullptr, Tall, Load, Activation, false, true},
    {"Form99d1", Graphic, nullptr, Tall, Activation, Never, false, true},
    {"Form99d", Graphic, nullptr, Tall, Activation, Never, false, true},
    {"Form99d3", Graphic, nullptr, Tall, Activation, Load, false, true},
    {"Form100Trova", Graphic, nullptr, Tall, Activation, Activation, false, false, true, false,
     Activation},
    {"Form100Ricon", Graphic, nullptr, Tall, Activation, Activation, false, false, true, false,
     Activation},
    {"Form100", Graphic, nullptr, Tall, Activation, Load, false, false, true},
    {"Form100a", Graphic, nullptr, Tall, Activation, Load, false, false, true, false, Activation},
    {"Form100b", Graphic, nullptr, Tall, Activation, Activation, false, false, false, false,
     Activation},
    {"Form100c", Graphic, nullptr, Tall, Activation, Never, false, false, false, true, Activation},
    {"Form100d", Graphic, nullptr, Tall, Activation, Never, false, false, true, false, Activation},
    {"FormScri", Numbers, nullptr, Wide, Activation, Load, true},
    {"FormScri2", Numbers, "mnuNumeroMassimo", Wide, Activation, Load, true},
    {"FormMM", Numbers, nullptr, Wide, Load, Load},
    {"FormOrd", Numbers, nullptr, Tall, Load, Load},
    {"FormCol1", Numbers, nullptr, Tall, Activation, Activation},
    {"FormCol2", Numbers, nullptr, Tall, Activation, Load},
    {"FormCol3", Numbers, nullptr, Tall, Activation, Activation},
    {"Form23", Numbers, nullptr, Tall, Activation, Load, false, false, false, true},
    {"Form24a", Numbers, nullptr, Tall, Activation, Load, false, false, false, true},
    {"Form24", Numbers, nullptr, Tall, Activation, Load, false, false, false, true},
}};

constexpr FrameVariant kUnknown = {"", Graphic, nullptr, Tall, Activation, Activation};

} // namespace

const FrameVariant& frameVariant(QStringView screen)
{
    // The whole name is compared, case included, so "Form99c" does not stop at "Form99c1", which
    // stands before it.
    for (const FrameVariant& variant : kVariants) {
        if (screen == QLatin1String(variant.screen))
            return variant;
    }
    return kUnknown;
}

QString exitMenuName(ExitMenu menu)
{
    // Everything but Graphic gives the numbers menu, so a further ExitMenu value would need its
    // own case here.
    return menu == ExitMenu::Graphic ? QStringLiteral("FormMenuGrafici")
                                     : QStringLiteral("FormMenuNumeri");
}
