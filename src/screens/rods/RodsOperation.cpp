/*
 * Writes the operation and keeps the answer box directly after it. buildOperation must come first,
 * since it makes the two controls that the others find by name. showOperation changes the text and
 * then calls placeAnswerAfterOperation, which also works alone when only the layout has changed.
 */
#include "screens/rods/RodsOperation.h"

#include "frame/Numerals.h"
#include "ui/ControlDesign.h"
#include "ui/Controls.h"
#include "ui/Screen.h"

void buildOperation(Screen& screen, double left, double top, double boxLeft)
{
    const ControlDesign rows[] = {
        {.kind = ControlKind::Label,
         .name = "EtNumero",
         .caption = "30 + 14 = ",
         .font = arial(36),
         .place = {left, top, 3240, 960},
         .opaque = true,
         .spoken = SpokenRole::Question},
        {.kind = ControlKind::TextBox,
         .name = "Risultato",
         .caption = "44",
         .font = arial(36),
         .place = {boxLeft, top, 1695, 960},
         .align = Align::Centre,
         .maxLength = 3},
    };
    screen.buildAll(rows);
    // The label's width now follows its caption, so the 3240 above is only a starting value.
    screen.get<LabelControl>(u"EtNumero")->setAutoSize(true);
}

void showOperation(Screen& screen, int first, char sign, int second, bool matchHeight)
{
    // The caption goes first because the box is placed by the label's new width.
    screen.get<LabelControl>(u"EtNumero")->setCaption(operationCaption(first, sign, second));
    placeAnswerAfterOperation(screen, matchHeight);
}

void placeAnswerAfterOperation(Screen& screen, bool matchHeight)
{
    auto* label = screen.get<QWidget>(u"EtNumero");
    auto* box = screen.get<QWidget>(u"Risultato");
    // Resize events can arrive while the screen is still being built.
    if (!label || !box)
        return;
    placeRightAfter(box, label);
    if (matchHeight) {
        // Reads the place back after the move, so only the height changes.
        TwipsRect place = twipsGeometry(box);
        place.height = twipsGeometry(label).height;
        setTwipsGeometry(box, place);
    }
}
