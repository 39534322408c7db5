/*
 * Runs three subtraction screens from one class, each set out by a constant design row.
 * NewQuestion empties the drawing, draws numbers by the row's exchange rule and shows the
 * operation. The add buttons reveal hidden shapes, a click hides one, and exchange swaps a rod for
 * the ten units of the strip; each completed change ends in recount, whose two totals limit
 * further adding. checkAnswer compares the typed answer with the stored question and never looks
 * at the drawing, so a child may answer without building anything.
 */
#include "screens/rods/RodsSubtractions.h"

#include "frame/AppState.h"
#include "frame/Feedback.h"
#include "frame/TypingFilters.h"
#include "screens/rods/RodsOperation.h"
#include "ui/Controls.h"
#include "ui/Keyboard.h"

// A row per screen. Rods stand five to a column, units two to a row, rows 360 apart.
struct SubtractionDesign {
    double width, height;
    ExchangeRule rule; // Always and Either have "Cambio" and the strip of ten units
    TwipsRect area;
    double divider;           // y of the line above the strip; 0: none
    double rodLeft, unitLeft; // the first of the two columns of each
    double operationLeft, boxLeft;
    double buttonLeft; // "Decine", "Unità" and "Cambio"
    TwipsRect restartButton;
    bool restartClearsAnswer;
    ExerciseFrame::EmptyAnswer emptyAnswer;
    TwipsRect scorePanel;
    TwipsRect nextButton;
};

namespace {

using enum ExerciseFrame::EmptyAnswer;

// size; draws; area; dividing line; the first rod and unit columns; EtNumero and
// Risultato; the add buttons' left; Ricomincia; whether it empties the answer box; Enter in an
// empty box; score panel; avanti
// clang-format off
const SubtractionDesign kMeno1 = {10920, 7110, ExchangeRule::Never,
                                  {480, 2400, 6000, 2040}, 0, 600, 5640, 720, 3960, 6600,
                                  {8640, 4200, 1905, 1110}, true, Judged,
                                  {8400, 240, 2295, 2175}, {8640, 5880, 1935, 975}};
const SubtractionDesign kMeno = {11040, 8070, ExchangeRule::Always,
                                 {600, 2400, 6000, 2640}, 4440, 840, 5880, 840, 4080, 6720,
                                 {8760, 3960, 1905, 1110}, false, Ignored,
                                 {8520, 240, 2295, 2175}, {8760, 6840, 1935, 975}};
const SubtractionDesign kMeno2 = {11040, 7110, ExchangeRule::Either,
                                  {600, 2400, 6000, 2640}, 4440, 840, 5880, 840, 4080, 6720,
                                  {8760, 3960, 1905, 1110}, false, Ignored,
                                  {8520, 240, 2295, 2175}, {8760, 5640, 1935, 975}};
// clang-format on

constexpr double kFirstRow = 2520;
constexpr double kRowStep = 360;

// The steps leave room for two columns of each shape inside the area. With rodLeft 840 the second
// rod column starts at 840 + 2520 = 3360 and ends at 3360 + 2415 = 5775, just short of the units
// at 5880. A change to one of these sizes needs the same sum for each design row.
RodsLayout drawingLayout(const SubtractionDesign& design)
{
    return {.rodName = "Decina1",
            .unitName = "Unita1",
            .rodWidth = 2415,
            .rodHeight = 255,
            .unitSide = 255,
            .rodLeft = design.rodLeft,
            .rodColumnStep = 2520,
            .rodTop = kFirstRow,
            .rodsPerColumn = 5,
            .unitLeft = design.unitLeft,
            .unitColumnStep = 360,
            .unitTop = kFirstRow,
            .unitColumns = 2,
            .rowStep = kRowStep,
            .handPointer = true};
}

// Ten units in one row under the dividing line.
constexpr RodsLayout kStrip = {.unitName = "Unita2",
                               .units = 10,
                               .unitSide = 255,
                               .unitLeft = 960,
                               .unitColumnStep = 480,
                               .unitTop = 4680,
                               .unitColumns = 10,
                               .handPointer = true};

bool hasExchange(const SubtractionDesign& design)
{
    return design.rule != ExchangeRule::Never;
}

ButtonControl* buildButton(Screen& screen, const ControlDesign& row)
{
    return qobject_cast<ButtonControl*>(screen.build(row));
}

} // namespace

RodsSubtractions::RodsSubtractions(const FrameVariant& variant, const SubtractionDesign& design)
    : ExerciseFrame(variant, design.width, design.height), design_(design),
      drawing_(*this, drawingLayout(design))
{
    // The strip exists only where exchanges do, so other methods test strip_ first; exchange needs
    // no test because its button is built under the same condition.
    if (hasExchange(design))
        strip_.emplace(*this, kStrip);
    buildAreaFrame(*this, "Riquadro1", design.area);
    if (design.divider > 0)
        buildLine(QStringLiteral("Divisore"), -1,
                  {design.area.left, design.divider, design.area.left + design.area.width,
                   design.divider},
                  2);
    buildOperation(*this, design.operationLeft, 480, design.boxLeft);
    const auto smallButton = [&design](const char* name, const char* caption, double top,
                                       double width, double height, int colour) {
        return ControlDesign{.kind = ControlKind::Button,
                             .name = name,
                             .caption = caption,
                             .font = arial(9.75),
                             .place = {design.buttonLeft, top, width, height},
                             .handPointer = true,
                             .clickKeepsFocus = true,
                             .colour = colour};
    };
    connect(buildButton(*this, smallButton("BotDecine1", "Decine", 2520, 1300, 600, kTensColour)),
            &QPushButton::clicked, this, &RodsSubtractions::addRod);
    connect(buildButton(*this, smallButton("BotUnita1", "Unità", 3480, 1300, 600, kUnitsColour)),
            &QPushButton::clicked, this, &RodsSubtractions::addUnit);
    if (hasExchange(design))
        connect(buildButton(*this, smallButton("Cambio", "Cambio", 4440, 1335, 615, kTensColour)),
                &QPushButton::clicked, this, &RodsSubtractions::exchange);
    connect(buildButton(*this, {.kind = ControlKind::Button,
                                .name = "BottoneRicomincia",
                                .caption = "Ricomincia",
                                .font = arial(14.25),
                                .place = design.restartButton,
                                .handPointer = true,
                                .clickKeepsFocus = true}),
            &QPushButton::clicked, this, &RodsSubtractions::restart);
    std::vector<ShapeControl*> shapes = drawing_.rods();
    shapes.insert(shapes.end(), drawing_.units().begin(), drawing_.units().end());
    if (strip_)
        shapes.insert(shapes.end(), strip_->units().begin(), strip_->units().end());
    // The keyboard reaches the drawing as one: the arrows choose a rod or a unit, Space takes it.
    auto* drawing = new FocusGroup(
        this, 1, [this](QWidget* shape) { takeAway(static_cast<ShapeControl*>(shape)); });
    for (ShapeControl* shape : shapes) {
        // shape is captured by value, since the loop variable is gone by the time a press arrives.
        connect(shape, &ShapeControl::pressed, this, [this, shape](Qt::MouseButton button) {
            if (button == Qt::LeftButton)
                takeAway(shape);
        });
        drawing->add(shape);
    }
    // The operation and its answer come first, then the drawing, then the buttons beside it.
    std::vector<QWidget*> order = {get<QWidget>(u"Risultato")};
    order.insert(order.end(), shapes.begin(), shapes.end());
    // The screen without exchanges has no "Cambio", so its lookup gives null and the name is
    // skipped.
    for (const char16_t* name : {u"BotDecine1", u"BotUnita1", u"Cambio", u"BottoneRicomincia"}) {
        if (auto* button = get<QWidget>(name))
            order.push_back(button);
    }
    chainTabOrder(order);
    buildFrame(
        {.scorePanel = design.scorePanel, .nextButton = design.nextButton, .nextHidden = true});
    useAnswerBox(
        get<TextBoxControl>(u"Risultato"), DigitCommaPeriodFilter, [this] { checkAnswer(); },
        design.emptyAnswer);
}

void RodsSubtractions::afterResize()
{
    drawing_.squareUnits();
    if (strip_)
        strip_->squareUnits();
    placeAnswerAfterOperation(*this, true);
}

// Undoes what the last question left behind: a right answer disabled "Ricomincia" and an exchange
// disabled "Cambio", so both are enabled again before the new numbers appear.
void RodsSubtractions::NewQuestion()
{
    setBackground(RandomBackColour());
    get<QWidget>(u"BottoneRicomincia")->setEnabled(true);
    if (auto* cambio = get<QWidget>(u"Cambio"))
        cambio->setEnabled(true);
    answerBox()->clear();
    hideDrawing();
    question_ = rods::drawOperation(design_.rule);
    storeOperation(question_.whole, question_.part);
    showOperation(*this, question_.whole, '-', question_.part, true);
    clearAnswerBox();
}

// Counts the visible shapes afresh instead of adding or subtracting one, so the totals stay right
// whichever shape was hidden. Strip units count as units: 2 loose ones and 10 in the strip make
// UnitsShown 12. It must follow each change to the shapes, because addRod and addUnit rely on
// these totals.
void RodsSubtractions::recount()
{
    TensShown = static_cast<std::int16_t>(drawing_.shownRods());
    UnitsShown =
        static_cast<std::int16_t>(drawing_.shownUnits() + (strip_ ? strip_->shownUnits() : 0));
}

void RodsSubtractions::hideDrawing()
{
    drawing_.hideAll();
    if (strip_)
        strip_->hideAll();
    recount();
}

// Stops at nine rods, the most tens a two-digit number has. With rods 0 to 3 visible and rod 1
// clicked away, the next "Decine" brings back 1 rather than showing 4.
void RodsSubtractions::addRod()
{
    if (TensShown >= 9)
        return;
    if (const auto k = drawing_.firstHiddenRod())
        drawing_.rods()[static_cast<std::size_t>(*k)]->show();
    recount();
}

// The limit includes the strip. After an exchange with 3 loose units the total is 13, so "Unità"
// does nothing until five are taken away and 8 remain.
void RodsSubtractions::addUnit()
{
    if (UnitsShown >= 9)
        return;
    if (const auto k = drawing_.firstHiddenUnit())
        drawing_.units()[static_cast<std::size_t>(*k)]->show();
    recount();
}

// Serves rods, loose units and strip units alike. The shape is only hidden: the add buttons can
// bring back a rod or a loose unit, while a strip unit returns only through exchange.
void RodsSubtractions::takeAway(ShapeControl* shape)
{
    shape->hide();
    recount();
}

// Starts the same question again: question_ and the operation stay as they are, and only the
// drawing, the exchange and, where the design row says so, the typed answer are reset.
void RodsSubtractions::restart()
{
    hideDrawing();
    if (auto* cambio = get<QWidget>(u"Cambio"))
        cambio->setEnabled(true);
    if (design_.restartClearsAnswer)
        answerBox()->clear();
}

// Trades one ten for ten units without changing the value drawn: 4 rods and 2 units, 42, become 3
// rods and 12 units, still 42. With no rod to trade it signals an error and changes nothing. The
// button is disabled at the end because there is only one strip of ten, and restart or NewQuestion
// enables it again.
void RodsSubtractions::exchange()
{
    const std::optional<int> last = drawing_.lastShownRod();
    if (!last) {
        signalWrong();
        return;
    }
    ShapeControl* rod = drawing_.rods()[static_cast<std::size_t>(*last)];
    Animation animation(this);
    const auto pause = [&animation] { return animation.pause(); };
    // The rod blinks and goes, then the ten units blink and stay.
    if (!blink({rod}, 9, pause))
        return;
    rod->hide();
    if (!blink(strip_->units(), 9, pause))
        return;
    strip_->show(0, 10);
    recount();
    setEnabledKeepingFocusOff(get<QWidget>(u"Cambio"), false);
}

// The expected answer is what is left of the whole, whatever shapes are on show. Once judgeTyped
// returns true, "Ricomincia" is disabled until NewQuestion enables it.
void RodsSubtractions::checkAnswer()
{
    if (judgeTyped(question_.rest(), TypedIn::Digits))
        setEnabledKeepingFocusOff(get<QWidget>(u"BottoneRicomincia"), false);
}

// The base class keeps a reference to the design row, not a copy; the row is a constant at file
// scope, so it outlives the screen.
FormGrafMeno1::FormGrafMeno1(const FrameVariant& variant) : RodsSubtractions(variant, kMeno1) {}

FormGrafMeno::FormGrafMeno(const FrameVariant& variant) : RodsSubtractions(variant, kMeno) {}

FormGrafMeno2::FormGrafMeno2(const FrameVariant& variant) : RodsSubtractions(variant, kMeno2) {}
