/*
 * Runs the subtraction exercises on a stacked abacus, where buttons put beads on and take them off
 * and a ten can be changed into ten units. A design row gives each screen its places and its
 * exchange rule; the rule steers the draw in NewQuestion(), which stores the operation before
 * showing it. exchange() blinks beads without touching the counts and sets both counts at the end,
 * so the value on the wires stays the same throughout.
 */
#include "screens/abacus/AbacusSubtractions.h"

#include "frame/AppState.h"
#include "frame/Numerals.h"
#include "frame/TypingFilters.h"
#include "screens/abacus/AbacusQuestions.h"
#include "ui/Controls.h"

#include <array>

struct SubtractionDesign {
    AbacusSumDesign sum;
    ExchangeRule rule;
    // Matched by index with kWireButtons, so both must keep the same order.
    std::array<double, 4> buttonLefts; // "+ da", "- da", "+ u", "- u"
    double buttonTop;
};

namespace {

using enum AbacusDesign::Layout;

// Beads are 600 twips wide at design size, so the lefts put them on their wires: 2415 + 300 = 2715
// and 5700 + 300 = 6000. The lowest ones end where the wires do, at 6480 + 600 = 7080.
constexpr AbacusDesign kNineUnits = {.layout = Stacked,
                                     .tensX = 2715,
                                     .tensTop = 1560,
                                     .tensBottom = 7080,
                                     .unitsX = 6000,
                                     .unitsTop = 1560,
                                     .unitsBottom = 7080,
                                     .markLeft = 2400,
                                     .markRight = 6480,
                                     .tensBeadLeft = 2415,
                                     .unitsBeadLeft = 5700,
                                     .beadTop = 6480};

// An exchange starts from at most nine units and adds ten, hence nineteen beads. At design size
// the tenth has its top at 6600 - 9 * 600 = 1200, above the wire's 1680, so the layout draws the
// wire up to 1200 - 120 = 1080.
constexpr AbacusDesign kNineteenUnits = {.layout = Stacked,
                                         .tensX = 2595,
                                         .tensTop = 1680,
                                         .tensBottom = 7200,
                                         .unitsX = 6360,
                                         .unitsTop = 1680,
                                         .unitsBottom = 7200,
                                         .markLeft = 1440,
                                         .markRight = 7440,
                                         .unitBeads = 19,
                                         .tensBeadLeft = 2300,
                                         .unitsBeadLeft = 6060,
                                         .beadTop = 6600,
                                         .secondColumnLeft = 5400};

// clang-format off
const SubtractionDesign kForm99d1 = {
    .sum = {11370, 8055, kNineUnits, 240, 240, {3360, 240, 1935, 855}, {},
            {8760, 5400, 2295, 1095}, {8760, 6840, 2295, 1095}, {8400, 240, 2295, 2175}, false, true},
    .rule = ExchangeRule::Never,
    .buttonLefts = {1665, 2715, 4920, 6075},
    .buttonTop = 7080};
const SubtractionDesign kForm99d = {
    .sum = {11295, 8400, kNineteenUnits, 360, 360, {3480, 360, 1935, 855},
            {3480, 3600, 1485, 960}, {8760, 5520, 2295, 1095}, {8760, 6960, 2295, 1095},
            {8400, 480, 2295, 2175}, false, true},
    .rule = ExchangeRule::Either,
    .buttonLefts = {1545, 2760, 5280, 6435},
    .buttonTop = 7320};
// With this rule the units always borrow, as in 42 - 17, where 2 is less than 7.
const SubtractionDesign kForm99d3 = {
    .sum = {11490, 8265, kNineteenUnits, 360, 360, {3480, 360, 1935, 855},
            {3480, 3600, 1485, 960}, {8760, 5520, 2295, 1095}, {8760, 6960, 2295, 1095},
            {8520, 480, 2295, 2175}, false, true},
    .rule = ExchangeRule::Always,
    .buttonLefts = {1545, 2760, 5280, 6435},
    .buttonTop = 7320};
// clang-format on

struct WireButton {
    const char* name;
    const char* caption;
    Wire wire;
    bool putsOn;
};

constexpr std::array<WireButton, 4> kWireButtons = {{
    {"Bot_da", "+ da", Wire::Tens, true},
    {"Command1", "- da", Wire::Tens, false},
    {"Bot_u", "+ u", Wire::Units, true},
    {"Command2", "- u", Wire::Units, false},
}};

} // namespace

AbacusSubtractions::AbacusSubtractions(const FrameVariant& variant, const SubtractionDesign& design)
    : AbacusSum(variant, design.sum, DigitCommaPeriodFilter), design_(design)
{
    std::vector<QWidget*> wireButtons;
    for (std::size_t i = 0; i < kWireButtons.size(); ++i) {
        const WireButton& row = kWireButtons[i];
        auto* button = qobject_cast<ButtonControl*>(
            build({.kind = ControlKind::Button,
                   .name = row.name,
                   .caption = row.caption,
                   .font = arial(20.25),
                   .place = {design.buttonLefts[i], design.buttonTop, 975, 735},
                   .handPointer = true,
                   .clickKeepsFocus = true}));
        // The lambda keeps a reference to the row, which is sound because kWireButtons lives as
        // long as the program; a row copied into the loop would be gone by the time of the click.
        connect(button, &QPushButton::clicked, this, [this, &row] {
            if (row.putsOn)
                abacus().putOn(row.wire);
            else
                abacus().takeOff(row.wire);
        });
        wireButtons.push_back(button);
    }
    orderTabs(wireButtons);
}

void AbacusSubtractions::NewQuestion()
{
    beginQuestion();
    const WholeAndPart q = abacus::drawSubtraction(design_.rule);
    // The child looks for the part: with whole 42 and part 25 the caption asks 42 - 17, and 25 is
    // the answer.
    storeOperation(q.whole, q.part);
    showQuestion(operationCaption(q.whole, '-', q.rest()), q.part);
}

// Changes one ten into ten units: 4 tens and 2 units become 3 and 12, still 42. With ten units
// already on the wire, ten more would need twenty beads, one more than it has.
void AbacusSubtractions::exchange()
{
    AbacusDrawing& beads = abacus();
    // Both counts are read once, before the pauses, and the closing show() is worked out from
    // them, so it overwrites a count that changed in between.
    const int units = beads.unitsOnWire();
    const int tens = beads.tensOnWire();
    // A tens bead is needed, and room for ten more unit beads.
    if (units >= 10 || tens == 0) {
        signalWrong(); // an exchange that cannot be made counts as a wrong answer
        return;
    }
    setEnabledKeepingFocusOff(exchangeButton(), false);
    Animation animation(this);
    // The top tens bead blinks and goes...
    const int top = tens - 1;
    // Nine is odd, so a bead that starts visible ends hidden; with an even number it would blink
    // back on before hide().
    for (int step = 0; step < 9; ++step) {
        beads.toggle(Wire::Tens, top);
        if (!animation.pause())
            return;
    }
    beads.bead(Wire::Tens, top)->hide();
    // ...and ten unit beads blink in above the ones on the wire.
    for (int step = 0; step < 9; ++step) {
        // With 2 units these are beads 2 to 11, which runs past the tenth bead into the second
        // column. They start hidden, so nine toggles leave them visible.
        for (int k = units; k < units + 10; ++k)
            beads.toggle(Wire::Units, k);
        // Leaving here skips show(), so the counts are still those from before the exchange.
        if (!animation.pause())
            return;
    }
    // Only now do the counts change, and each bead's visibility is set from them again, which ends
    // the single toggles.
    beads.show(top, units + 10);
}

Form99d1::Form99d1(const FrameVariant& variant) : AbacusSubtractions(variant, kForm99d1) {}

Form99d::Form99d(const FrameVariant& variant) : AbacusSubtractions(variant, kForm99d) {}

Form99d3::Form99d3(const FrameVariant& variant) : AbacusSubtractions(variant, kForm99d3) {}
