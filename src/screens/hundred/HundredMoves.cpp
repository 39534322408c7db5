/*
 * Sets sums and differences to be solved by clicking the result in the hundred table. NewQuestion
 * turns a drawn move into a green start cell and a caption, and cellClicked checks clicks against
 * ExpectedCell and completes the caption. StartCell and ExpectedCell also tell the next
 * NewQuestion which cells to restore, so they may be overwritten only after that.
 */
#include "screens/hundred/HundredMoves.h"

#include "frame/AppState.h"
#include "frame/Feedback.h"
#include "screens/hundred/HundredQuestions.h"
#include "ui/ControlText.h"
#include "ui/Controls.h"

#include <optional>

// Label3 is 2520 x 315, EtichettaNumero 615 high, "avanti" 1905 x 1095, the score panel
// 2295 x 2175; a row gives the screen's size, the places and the width of EtichettaNumero.
struct MoveDesign {
    // The rows below are filled by position and nearly all fields are doubles, so a swapped or
    // inserted field shifts the values after it without a compiler error.
    double width, height, gridLeft, gridTop;
    double label3Left, label3Top;
    double numberLeft, numberTop, numberWidth;
    double nextLeft, nextTop;
    double panelLeft, panelTop;
    std::optional<MoveKind> kind; // none: the take-away kind of ExerciseMode
};

namespace {

// clang-format off
// size; cell 0; Label3; EtichettaNumero left, top, width; avanti; score panel; kind
const MoveDesign kForm100  = {10950, 7605, 240, 120, 8100, 3255, 7680, 3960, 3015, 8640, 6360, 7920, 120, MoveKind::AddAny};
// Ten large cells span 9 * 720 + 700 = 7180 twips, so this table, starting at 120, ends at 7300,
// left of EtichettaNumero at 7560.
const MoveDesign kForm100a = {11175, 7710, 120, 120, 8100, 3135, 7560, 3720, 3375, 8400, 6600, 8040, 240, MoveKind::AddUnits};
const MoveDesign kForm100b = {11220, 7680, 120, 120, 8220, 3975, 7560, 4440, 3495, 8640, 6360, 8160, 240, MoveKind::AddTens};
const MoveDesign kForm100c = {11460, 7845, 240, 240, 8100, 3375, 7680, 4080, 2895, 8160, 6360, 7920, 360, std::nullopt};
const MoveDesign kForm100d = {11625, 7620, 120, 120, 8100, 4215, 7800, 4800, 3495, 8880, 6360, 8040, 240, MoveKind::AddUnitsOrTens};
// clang-format on

} // namespace

HundredMoves::HundredMoves(const FrameVariant& variant, const MoveDesign& design)
    : ExerciseFrame(variant, design.width, design.height), design_(design),
      grid_(*this,
            {.size = HundredGrid::CellSize::Large,
             .left = design.gridLeft,
             .top = design.gridTop,
             .handPointer = true},
            [this](int k) { cellClicked(k); })
{
    build({.kind = ControlKind::Label,
           .name = "Label3",
           .caption = "clicca sul numero",
           .font = arial(13.5),
           .place = {design.label3Left, design.label3Top, 2520, 315},
           .spoken = SpokenRole::Instruction});
    build({.kind = ControlKind::Label,
           .name = "EtichettaNumero",
           .caption = "Label4",
           .font = arial(18),
           .place = {design.numberLeft, design.numberTop, design.numberWidth, 615},
           .align = Align::Centre,
           .opaque = true,
           .border = true,
           .spoken = SpokenRole::Question});
    buildFrame({.scorePanel = {design.panelLeft, design.panelTop, 2295, 2175},
                .nextButton = {design.nextLeft, design.nextTop, 1905, 1095}});
    // White, whatever the system's window colour.
    ::setBackColour(get<QWidget>(u"EtichettaNumero"), Qt::white);
}

void HundredMoves::prepareActivation()
{
    grid_.copyPointer();
    showZeroCounts();
    RiempiTabella();
}

void HundredMoves::RiempiTabella()
{
    // The table must be fully numbered, as cellClicked copies the result's text from its cell.
    grid_.label(TableLevel::Easy);
}

void HundredMoves::NewQuestion()
{
    const std::optional<MoveKind> kind =
        design_.kind ? design_.kind : takeAwayKind(appState().ExerciseMode);
    // Left before anything is touched, so cells, colour and caption stay as they are.
    if (!kind)
        return;
    // The cells of the finished question get back their normal look.
    for (int k : {StartCell, ExpectedCell}) {
        // Before the first question both indices are -1, for which the grid does nothing. When 0
        // was added they are the same cell, and restoring it twice does no harm.
        grid_.paint(k, CellColour::Normal);
        grid_.setCellEnabled(k, true);
    }
    setEnabledKeepingFocusOff(nextButton(), false);
    setBackground(RandomBackColour());
    const TableMove move = drawTableMove(*kind);
    AppState& state = appState();
    state.Whole = move.whole;
    state.FirstPart = move.firstPart;
    state.SecondPart = move.secondPart;
    // From here on the old cells can no longer be found; they were restored above.
    StartCell = move.start;
    ExpectedCell = move.result;
    grid_.paint(StartCell, CellColour::Green);
    setCaption(control(u"EtichettaNumero"), move.caption);
}

void HundredMoves::cellClicked(int k)
{
    if (k != ExpectedCell) {
        RejectAnswer();
        return;
    }
    AcceptAnswer();
    // If 0 was added, this turns the green start cell itself red.
    grid_.paint(k, CellColour::Red);
    // Until "avanti" the result cannot be clicked again; other cells still count as wrong.
    grid_.setCellEnabled(k, false);
    QObject* label = control(u"EtichettaNumero");
    // Adds the number of the cell to the end of the written operation. It happens once per
    // question, since the cell has just been disabled.
    setCaption(label, caption(label) + caption(grid_.cell(k)));
}

Form100::Form100(const FrameVariant& variant) : HundredMoves(variant, kForm100) {}

Form100a::Form100a(const FrameVariant& variant) : HundredMoves(variant, kForm100a) {}

Form100b::Form100b(const FrameVariant& variant) : HundredMoves(variant, kForm100b) {}

// The row of this screen has no kind, so NewQuestion reads ExerciseMode afresh for each question.
Form100c::Form100c(const FrameVariant& variant) : HundredMoves(variant, kForm100c) {}

Form100d::Form100d(const FrameVariant& variant) : HundredMoves(variant, kForm100d) {}
