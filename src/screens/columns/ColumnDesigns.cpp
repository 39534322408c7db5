/*
 * Holds the measures, question rules and text keys from which ColumnArithmetic builds and runs its
 * six column screens. A row with tile positions sends a carry or an exchange through a dragged
 * tile; a row without them goes straight from row 2 to the units. Regrouping, tiles and
 * unitsLength therefore have to agree within a row. The screens keep a reference to their row, so
 * it must outlive them.
 */
#include "screens/columns/ColumnDesigns.h"

#include "frame/TypingFilters.h"

using enum ColumnOperation;
using enum ExchangeRule;

namespace {

// The height has to fit the row spacing: on kFormCol1 a box 975 high at 3480 ends at 4455, above
// row 2 at 4560.
constexpr BoxSizes kAdditionBoxes = {1095, 975, 975};
constexpr BoxSizes kAdditionAnswers = {1095, 975, 930};
// A null key makes showStep() leave Label3 as it is. Here it stands for tileToMove, a step that a
// screen without tiles does not reach.
constexpr StepKeys kAdditionKeys = {"0009", "0010", "0011", nullptr, "0008", "0008"};

} // namespace

// Without a carry the units add up to 9 at most, so one character is enough for their answer.
const ColumnDesign kFormCol1 = {
    .operation = Addition,
    .regrouping = Never,
    .width = 11550,
    .height = 7725,
    .rowLeft = 390,
    .rowTop = 1500,
    .label3Left = 600,
    .label3Top = 360,
    .tensLeft = 4320,
    .unitsLeft = 5760,
    .row1Top = 3480,
    .row2Top = 4560,
    .answerTop = 6000,
    .columnBoxes = kAdditionBoxes,
    .answerBoxes = kAdditionAnswers,
    .tensHeading = "Label4",
    .tensHeadingLeft = 4680,
    .unitsHeadingLeft = 6000,
    .headingTop = 3120,
    .underRows = {3600, 5760, 7320, 5760},
    .signStroke = {6960, 4080, 7680, 4080},
    .plusStroke = LineControl::Ends{7320, 3720, 7320, 4560},
    .unitsLength = 1,
    .filter = nullptr,
    .randomBackground = true,
    .emptyBox = EmptyBox::ZeroWhenAnswerIsZero,
    .keys = kAdditionKeys,
    .panelLeft = 7800,
    .panelTop = 240,
    .nextLeft = 9240,
    .nextTop = 6480,
};

// The sum of the units is typed whole, hence two characters: for 7 + 5 the child types 12, the box
// keeps 2 and the tile carries 1. The target tile covers the tens box from 3600 to 3975, so the
// heading is centred on the rest, up to 4695, at 4335.
const ColumnDesign kFormCol2 = {
    .operation = Addition,
    .regrouping = Either,
    .width = 11055,
    .height = 7275,
    .rowLeft = 270,
    .rowTop = 1260,
    .label3Left = 480,
    .label3Top = 120,
    .tensLeft = 3600,
    .unitsLeft = 5640,
    .row1Top = 3240,
    .row2Top = 4320,
    .answerTop = 5760,
    .columnBoxes = kAdditionBoxes,
    .answerBoxes = kAdditionAnswers,
    .tensHeading = "Label4",
    .tensHeadingLeft = 3960,
    .unitsHeadingLeft = 5880,
    .headingTop = 2880,
    .underRows = {3480, 5520, 7200, 5520},
    .signStroke = {6840, 3840, 7560, 3840},
    .plusStroke = LineControl::Ends{7200, 3480, 7200, 4320},
    // Beside the units answer box, touching it rather than covering its edge.
    .tileUp = QPointF(5265, 5640),
    .tileAt = QPointF(3600, 2640),
    .unitsLength = 2,
    .filter = nullptr,
    .randomBackground = true,
    .emptyBox = EmptyBox::ZeroWhenAnswerIsZero,
    .keys = {"0009", "0010", "0011", "0013", "0008", "0008"},
    .panelLeft = 7680,
    .panelTop = 240,
    .nextLeft = 8520,
    .nextTop = 6000,
};

// Copied from kFormCol2, which must stay defined above it in this file to be initialised first. A
// change to a field not replaced here alters both screens.
const ColumnDesign kFormCol3 = [] {
    ColumnDesign design = kFormCol2;
    design.regrouping = Always;
    design.width = 11040;
    design.height = 7305;
    design.keys.tileToMove = "0063";
    design.panelLeft = 7800;
    design.panelTop = 360;
    return design;
}();

// With this emptyBox rule an empty box counts as 0 when the digit of row 1 is 0, whatever the
// answer: in 47 - 17 the 0 of the units has to be typed.
const ColumnDesign kForm23 = {
    .operation = Subtraction,
    .regrouping = Never,
    .width = 10560,
    .height = 7455,
    .rowLeft = 240,
    .rowTop = 1620,
    .label3Left = 450,
    .label3Top = 480,
    .tensLeft = 4170,
    .unitsLeft = 5610,
    .row1Top = 3600,
    .row2Top = 4680,
    .answerTop = 6120,
    .columnBoxes = {1000, 1000, 1000},
    .answerBoxes = {1000, 1000, 1000},
    .tensHeading = "Label4",
    .tensHeadingLeft = 4530,
    .unitsHeadingLeft = 5850,
    .headingTop = 3240,
    .underRows = {3450, 5880, 7170, 5880},
    .signStroke = {6810, 4200, 7530, 4200},
    .unitsLength = 1,
    .filter = DigitFilter,
    .randomBackground = false,
    .emptyBox = EmptyBox::ZeroWhenRow1DigitIsZero,
    .keys = {"0047", "0048", "0049", nullptr, nullptr, "0046"},
    .panelLeft = 7800,
    .panelTop = 480,
    .nextLeft = 8160,
    .nextTop = 6120,
};

// One character is enough even after an exchange, which is made when the units of row 1 are the
// smaller: 12 - 7 gives 5, and 18 - 9 gives 9 at most.
const ColumnDesign kForm24 = {
    .operation = Subtraction,
    .regrouping = Either,
    .width = 10890,
    .height = 7365,
    .rowLeft = 120,
    .rowTop = 1260,
    .label3Left = 330,
    .label3Top = 120,
    .tensLeft = 3690,
    .unitsLeft = 5490,
    .row1Top = 3240,
    .row2Top = 4320,
    .answerTop = 5760,
    .columnBoxes = {1005, 1005, 1005},
    .answerBoxes = {1000, 1000, 1000},
    .tensHeading = "Label1",
    .tensHeadingLeft = 4050,
    .unitsHeadingLeft = 5730,
    .headingTop = 2880,
    .underRows = {3330, 5520, 7050, 5520},
    .signStroke = {6690, 3840, 7410, 3840},
    .tileUp = QPointF(3720, 2640),
    // Immediately left of the units box of row 1, touching it rather than covering its edge.
    .tileAt = QPointF(5115, 3240),
    .unitsLength = 1,
    .filter = DigitFilter,
    .randomBackground = false,
    .emptyBox = EmptyBox::ZeroWhenRow1DigitIsZero,
    .keys = {"0058", "0059", "0061", "0060", "0055", "0057"},
    .panelLeft = 8280,
    .panelTop = 480,
    .nextLeft = 8280,
    .nextTop = 5880,
};

// Takes the tiles and boxes of kForm24, so that row must come first here too.
const ColumnDesign kForm24a = [] {
    ColumnDesign design = kForm24;
    design.regrouping = Always;
    design.width = 11070;
    design.height = 7470;
    // Every question has an exchange, so row 2 never leads straight to the units.
    design.keys = {"0052", "0053", nullptr, "0054", "0049", "0051"};
    design.nextLeft = 8970;
    design.nextTop = 6240;
    return design;
}();
