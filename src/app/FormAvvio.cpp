/*
 * Shows the title screen from a fixed table of controls and leaves it by its one button. The
 * constructor builds the controls before connecting, since the button is looked up by name, and
 * load() picks a random background.
 */
#include "app/FormAvvio.h"

#include "app/ScreenFactory.h"
#include "frame/Feedback.h"
#include "ui/Controls.h"

namespace {

// The two Label2 entries share a name and are told apart by their index.
const ControlDesign kControls[] = {
    {.kind = ControlKind::Label,
     .name = "Label2",
     .index = 0,
     .caption = "  Quorbella",
     .font = comic(72),
     .place = {1320, 960, 6975, 3855},
     .align = Align::Centre},
    {.kind = ControlKind::Label,
     .name = "Label2",
     .index = 1,
     .caption = "Esercitazioni matematiche",
     .font = comic(18),
     .place = {2280, 360, 4935, 855},
     .align = Align::Centre},
    {.kind = ControlKind::Label,
     .name = "Label1",
     .caption = "16 maggio 2004",
     .font = comic(14.25),
     .place = {120, 5400, 2535, 855},
     .align = Align::Centre},
    {.kind = ControlKind::Button,
     .name = "BottoneAvvio",
     .caption = "Avvio",
     .font = comic(24),
     .place = {2880, 5040, 3825, 1305},
     .picture = "avvio.png",
     .handPointer = true},
};

} // namespace

FormAvvio::FormAvvio() : Screen(QStringLiteral("FormAvvio"), 9495, 6645)
{
    buildAll(kControls);
    // The next screen is asked for by name, so this class needs no knowledge of FormMenu's.
    connect(get<ButtonControl>(u"BottoneAvvio"), &QPushButton::clicked, this,
            [this] { replaceScreen(this, QStringLiteral("FormMenu")); });
}

void FormAvvio::load()
{
    setBackground(RandomBackColour());
}
