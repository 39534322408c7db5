/*
 * Runs the abacus addition screens from design rows that set the layout, the exchange rule and the
 * places of the two wire buttons. The constructor builds the buttons and ties each to its wire.
 * NewQuestion draws a whole and a part, stores them and shows the part plus the rest as the
 * question. An exchange then plays as a blinking animation that can be cut short at each pause,
 * and the bead counts are set only once it has run to its end.
 */
#include "screens/abacus/AbacusAdditions.h"

#include "frame/AppState.h"
#include "frame/Numerals.h"
#include "screens/abacus/AbacusQuestions.h"
#include "ui/Controls.h"

// Holds what differs between the screens. A screen keeps a reference to its row instead of a copy,
// so the row must outlive the screen, as the constants below do.
struct AdditionDesign {
    AbacusSumDesign sum;
    ExchangeRule rule;
    TwipsRect tensButton;  // Bot_da "da"
    TwipsRect unitsButton; // Bot_u "u"
};

namespace {

using enum AbacusDesign::Layout;

constexpr AbacusDesign kNineUnits = {.layout = Stacked,
                                     .tensX = 2715,
                                     .tensTop = 1440,
                                     .tensBottom = 6960,
                                     .unitsX = 4920,
                                     .unitsTop = 1440,
                                     .unitsBottom = 6960,
                                     .markLeft = 1920,
                                     .markRight = 6000,
                                     .tensBeadLeft = 2415,
                                     .unitsBeadLeft = 4620,
                                     .beadTop = 6360};

// Nineteen unit beads leave room for the largest sum of two units digits, 9 + 9 = 18, to stand on
// the wire before ten of them are exchanged.
constexpr AbacusDesign kNineteenUnits = {.layout = Stacked,
                                         .tensX = 2475,
                                         .tensTop = 1680,
                                         .tensBottom = 7200,
                                         .unitsX = 6240,
                                         .unitsTop = 1680,
                                         .unitsBottom = 7200,
                                         .markLeft = 1320,
                                         .markRight = 7320,
                                         .unitBeads = 19,
                                         .tensBeadLeft = 2175,
                                         .unitsBeadLeft = 5940,
                                         .beadTop = 6600,
                                         .secondColumnLeft = 5280};

// clang-format off
const AdditionDesign kForm99c1 = {
    .sum = {10470, 8100, kNineUnits, 240, 120, {3360, 120, 1935, 855}, {},
            {7800, 5280, 2295, 1095}, {7800, 6720, 2295, 1095}, {7440, 240, 2295, 2175}, true, false},
    .rule = ExchangeRule::Never,
    .tensButton = {2220, 6960, 1000, 735},
    .unitsButton = {4425, 6960, 1000, 735}};
const AdditionDesign kForm99c = {
    .sum = {11085, 8145, kNineteenUnits, 240, 120, {3360, 120, 1935, 855},
            {3360, 3840, 1485, 960}, {8640, 5280, 2295, 1095}, {8640, 6720, 2295, 1095},
            {8040, 240, 2295, 2175}, true, false},
    .rule = ExchangeRule::Always,
    .tensButton = {1380, 7200, 1605, 735},
    .unitsButton = {5145, 7200, 1605, 735}};
const AdditionDesign kForm99c2 = {
    .sum = {11685, 8340, kNineteenUnits, 240, 120, {3360, 120, 1935, 855},
            {3360, 3600, 1485, 960}, {8520, 5520, 2295, 1095}, {8520, 6960, 2295, 1095},
            {7800, 360, 2295, 2175}, true, false},
    .rule = ExchangeRule::Either,
    .tensButton = {1380, 7200, 1605, 735},
    .unitsButton = {5145, 7200, 1605, 735}};
// clang-format on

constexpr const char* kWireTip =
    "Click sinistro per inserire le palline, click destro per toglierle.";

} // namespace

AbacusAdditions::AbacusAdditions(const FrameVariant& variant, const AdditionDesign& design)
    : AbacusSum(variant, design.sum, nullptr), design_(design)
{
    const ControlDesign rows[] = {
        {.kind = ControlKind::Button,
         .name = "Bot_da",
         .caption = "da",
         .font = arial(24),
         .place = design.tensButton,
         .clickKeepsFocus = true},
        {.kind = ControlKind::Button,
         .name = "Bot_u",
         .caption = "u",
         .font = arial(24),
         .place = design.unitsButton,
         .clickKeepsFocus = true},
    };
    // The buttons must be built before the loop below can find them by name.
    buildAll(rows);
    std::vector<QWidget*> wireButtons;
    for (const Wire wire : {Wire::Tens, Wire::Units}) {
        auto* button = get<QWidget>(wire == Wire::Tens ? u"Bot_da" : u"Bot_u");
        button->setToolTip(QString::fromUtf8(kWireTip));
        abacus().attachWireButton(button, wire);
        wireButtons.push_back(button);
    }
    orderTabs(wireButtons);
}

void AbacusAdditions::NewQuestion()
{
    beginQuestion();
    // With a whole of 34 and a part of 18, the question reads 18 + 16 and its result is 34.
    const WholeAndPart q = abacus::drawAddition(design_.rule);
    storeOperation(q.whole, q.part);
    showQuestion(operationCaption(q.part, '+', q.rest()), q.whole);
}

void AbacusAdditions::exchange()
{
    AbacusDrawing& beads = abacus();
    // Both counts are taken once, before the animation, and each later step down to the final show
    // works from them.
    const int units = beads.unitsOnWire();
    const int tens = beads.tensOnWire();
    // Ten unit beads are needed, and a free tens bead to take their place.
    if (units < 10 || tens == beads.capacity(Wire::Tens)) {
        signalWrong(); // an exchange that cannot be made counts as a wrong answer
        return;
    }
    // Turned off before the first pause, so a click during the animation cannot start a second
    // exchange on the same beads.
    setEnabledKeepingFocusOff(exchangeButton(), false);
    Animation animation(this);
    // The top ten unit beads blink and go...
    for (int step = 0; step < 9; ++step) {
        // With 14 units on the wire, k runs from 4 to 13: the top ten beads, as they are numbered
        // from 0.
        for (int k = units - 10; k < units; ++k)
            beads.toggle(Wire::Units, k);
        // When pause returns false the method leaves at once, without another step on the beads.
        if (!animation.pause())
            return;
    }
    // Hiding sets the state outright where toggle would flip it, so the ten beads are gone however
    // the blinking left them.
    for (int k = units - 1; k >= units - 10; --k)
        beads.bead(Wire::Units, k)->hide();
    // ...and the next tens bead flashes twice before it stays.
    for (int step = 0; step < 4; ++step) {
        // The count of tens is also the index of the first free bead: with 3 on the wire, bead 3
        // is the fourth. Four toggles bring it back to where it began, so it is the show below
        // that makes it stay.
        beads.toggle(Wire::Tens, tens);
        if (!animation.pause())
            return;
    }
    // The value on the abacus does not change: 2 tens and 14 units, worth 34, become 3 tens and 4
    // units.
    beads.show(tens + 1, units - 10);
}

Form99c1::Form99c1(const FrameVariant& variant) : AbacusAdditions(variant, kForm99c1) {}

Form99c::Form99c(const FrameVariant& variant) : AbacusAdditions(variant, kForm99c) {}

Form99c2::Form99c2(const FrameVariant& variant) : AbacusAdditions(variant, kForm99c2) {}
