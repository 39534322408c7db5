/*
 * Runs additions worked out with drawn tens rods and unit squares, each screen set up by one
 * design row. NewQuestion() clears the drawing, draws a question under the exchange rule of the
 * row and shows it; the four add buttons then uncover shapes and keep count of them. exchange()
 * trades ten units for a carried rod and sets CarryDone; hint() reads the counts, CarryDone and
 * the typed text to choose a message. Only the typed sum is judged, whatever has been drawn.
 * Controls are looked up by name, so the names used in building and in lookups must agree.
 */
#include "screens/rods/RodsAdditions.h"

#include "frame/AppState.h"
#include "frame/Feedback.h"
#include "frame/LeadingNumber.h"
#include "lang/Catalogue.h"
#include "screens/rods/RodsHints.h"
#include "screens/rods/RodsOperation.h"
#include "ui/Controls.h"
#include "ui/Dialogs.h"

#include <span>

// A row per screen. Rods stand five to a column, units two to a row, rows 360 apart.
struct AdditionDesign {
    double width, height;
    // Goes to drawOperation() for each question. Never also means that the carried rod and the
    // "Cambio" button are not built at all.
    ExchangeRule rule;
    bool keepsNumbersInAppState; // sum in Whole, left in SecondPart, right in FirstPart
    TwipsRect upperArea, lowerArea;
    double rodLeft, unitLeft;            // the first of the two columns of each
    double lowerRodsBelowTop;            // the lower area's first row of rods under its top
    double addButtonTops[4];             // "Decine" and "Unità" of the upper, then the lower area
    // hint() takes one of these two lists by CarryExercise, question by question, so a row with
    // the rule Either needs both filled.
    std::span<const HintRow> carryHints; // when the question needs an exchange
    std::span<const HintRow> plainHints; // when it needs none
    // kGraf1 ignores Enter in an empty box, while the two rows with an exchange have it judged as
    // an answer.
    ExerciseFrame::EmptyAnswer emptyAnswer;
    TwipsRect scorePanel;
    TwipsRect nextButton;
};

namespace {

using enum HintCheck;

// clang-format off
constexpr HintRow kGrafCarryHints[] = {
    {LeftDrawnOrExchanged, "0018"}, {RightDrawnOrExchanged, "0019"}, {ExchangeMade, "0023"},
    {TotalDrawn, "0024"}, {SumTyped, "0025"}};
constexpr HintRow kGraf2CarryHints[] = {
    {LeftDrawnOrExchanged, "0038"}, {RightDrawnOrExchanged, "0039"}, {ExchangeMade, "0043"},
    {TotalDrawn, "0044"}, {SumTyped, "0045"}};
constexpr HintRow kGraf1PlainHints[] = {{LeftDrawn, "0018"}, {RightDrawn, "0019"}, {SumTyped, "0025"}};
constexpr HintRow kGraf2PlainHints[] = {{LeftDrawn, "0038"}, {RightDrawn, "0039"}, {SumTyped, "0040"}};

// size; draws; numbers in AppState; upper and lower area; the first rod and unit
// columns; the lower rods under the area's top; the add buttons' tops; hints with and without
// an exchange; Enter in an empty box; score panel; avanti

const AdditionDesign kGraf1 = {11160, 7215, ExchangeRule::Never, false,
                               {240, 1920, 6000, 2040}, {240, 4800, 6000, 2160}, 360, 5400, 240,
                               {2280, 3120, 5160, 6000}, {}, kGraf1PlainHints,
                               ExerciseFrame::EmptyAnswer::Ignored, {8640, 240, 2295, 2175}, {9000, 5880, 1935, 975}};
const AdditionDesign kGraf = {11160, 8055, ExchangeRule::Always, true,
                              {120, 2160, 6000, 2040}, {120, 4680, 6000, 2040}, 240, 5280, 120,
                              {2400, 3240, 5040, 5880}, kGrafCarryHints, {},
                              ExerciseFrame::EmptyAnswer::Judged, {8040, 120, 2295, 2175}, {9000, 6720, 1935, 975}};
const AdditionDesign kGraf2 = {11160, 8055, ExchangeRule::Either, true,
                               {120, 2160, 6000, 2040}, {120, 4680, 6000, 2040}, 240, 5280, 120,
                               {2400, 3240, 5040, 5880}, kGraf2CarryHints, kGraf2PlainHints,
                               ExerciseFrame::EmptyAnswer::Judged, {8160, 240, 2295, 2175}, {9000, 6720, 1935, 975}};
// clang-format on

constexpr double kRodWidth = 2415;
constexpr double kRodHeight = 255;
constexpr double kUnitSide = 255;
constexpr double kFirstRowBelowTop = 120;
constexpr double kRowStep = 360;
// Under the left rod column of the lower area.
constexpr TwipsRect kCarriedRod = {120, 7320, kRodWidth, kRodHeight};

// Area 1 is the upper one, any other value the lower. Rods and units can start at different
// heights: in the lower area of kGraf1, with its top at 4800, the rods begin at 4800 + 240 = 5040
// and the units at 4800 + 120 = 4920.
RodsLayout areaLayout(const AdditionDesign& design, int area)
{
    const TwipsRect& box = area == 1 ? design.upperArea : design.lowerArea;
    const double rodsBelowTop = area == 1 ? kFirstRowBelowTop : design.lowerRodsBelowTop;
    return {.rodName = area == 1 ? "Decina1" : "Decina2",
            .unitName = area == 1 ? "Unita1" : "Unita2",
            .rodWidth = kRodWidth,
            .rodHeight = kRodHeight,
            .unitSide = kUnitSide,
            .rodLeft = design.rodLeft,
            .rodColumnStep = 2520,
            .rodTop = box.top + rodsBelowTop,
            .rodsPerColumn = 5,
            .unitLeft = design.unitLeft,
            .unitColumnStep = 360,
            .unitTop = box.top + kFirstRowBelowTop,
            .unitColumns = 2,
            .rowStep = kRowStep};
}

// Decides what the constructor builds, not whether the current question needs an exchange; that is
// CarryExercise, which can differ from one question to the next.
bool hasExchange(const AdditionDesign& design)
{
    return design.rule != ExchangeRule::Never;
}

} // namespace

RodsAdditions::RodsAdditions(const FrameVariant& variant, const AdditionDesign& design)
    : ExerciseFrame(variant, design.width, design.height), design_(design),
      upper_(*this, areaLayout(design, 1)), lower_(*this, areaLayout(design, 2))
{
    buildAreaFrame(*this, "Riquadro1", design.upperArea);
    buildAreaFrame(*this, "Riquadro2", design.lowerArea);
    buildOperation(*this, 360, 240, 3600);
    const char* addNames[] = {"BotDecine1", "BotUnita1", "BotDecine2", "BotUnita2"};
    for (int i = 0; i < 4; ++i) {
        // Even places are tens and odd ones units; the first two belong to the upper area, the
        // last two to the lower. Place 2 is therefore "BotDecine2", which adds rods below and
        // counts in TensShown2.
        const bool rod = i % 2 == 0;
        auto* add =
            qobject_cast<ButtonControl*>(build({.kind = ControlKind::Button,
                                                .name = addNames[i],
                                                .caption = rod ? "Decine" : "Unità",
                                                .font = arial(9.75),
                                                .place = {6360, design.addButtonTops[i], 1300, 600},
                                                .handPointer = true,
                                                .clickKeepsFocus = true,
                                                .colour = rod ? kTensColour : kUnitsColour}));
        RodsDrawing& drawing = i < 2 ? upper_ : lower_;
        std::int16_t& count =
            i < 2 ? (rod ? TensShown1 : UnitsShown1) : (rod ? TensShown2 : UnitsShown2);
        const auto& shapes = rod ? drawing.rods() : drawing.units();
        // The click handler holds references to the shape list and to the counter, so both must
        // stay in place as long as the screen lives. hideDrawings() can reset the counters
        // directly, since the handler reads the same members.
        connect(add, &QPushButton::clicked, this, [&shapes, &count] { addCounted(shapes, count); });
    }
    if (hasExchange(design)) {
        build({.kind = ControlKind::Rectangle,
               .name = "DecinaCambio",
               .place = kCarriedRod,
               .hidden = true,
               .border = true,
               .colour = kTensColour});
        get<ShapeControl>(u"DecinaCambio")->setDivisions(10);
        build({.kind = ControlKind::Button,
               .name = "Cambio",
               .caption = "Cambio",
               .font = arial(9.75),
               .place = {6360, 7200, 1300, 600},
               .handPointer = true,
               .clickKeepsFocus = true,
               .colour = kUnitsColour});
        connect(get<ButtonControl>(u"Cambio"), &QPushButton::clicked, this,
                &RodsAdditions::exchange);
    }
    const ControlDesign buttons[] = {
        {.kind = ControlKind::Button,
         .name = "BottoneRicomincia",
         .caption = "Ricomincia",
         .font = arial(14.25),
         .place = {9000, 3240, 1905, 1110},
         .handPointer = true,
         .clickKeepsFocus = true},
        {.kind = ControlKind::Button,
         .name = "Command3D1",
         .caption = "Aiuto",
         .font = arial(14.25),
         .place = {9000, 4680, 1875, 960},
         .handPointer = true,
         .clickKeepsFocus = true},
    };
    buildAll(buttons);
    connect(get<ButtonControl>(u"BottoneRicomincia"), &QPushButton::clicked, this,
            &RodsAdditions::restart);
    connect(get<ButtonControl>(u"Command3D1"), &QPushButton::clicked, this, &RodsAdditions::hint);
    buildFrame(
        {.scorePanel = design.scorePanel, .nextButton = design.nextButton, .nextHidden = true});
    // "Risultato" is looked up by name here, so buildOperation() has to run earlier.
    useAnswerBox(
        get<TextBoxControl>(u"Risultato"), nullptr, [this] { checkAnswer(); }, design.emptyAnswer);
}

void RodsAdditions::afterResize()
{
    upper_.squareUnits();
    lower_.squareUnits();
    placeAnswerAfterOperation(*this, false);
}

void RodsAdditions::NewQuestion()
{
    // On a screen without exchanges there is no such button and the step is skipped. Elsewhere an
    // exchange made in the last question has left it disabled.
    if (auto* cambio = get<QWidget>(u"Cambio"))
        cambio->setEnabled(true);
    answerBox()->setEnabled(true);
    setEnabledKeepingFocusOff(nextButton(), false);
    setBackground(RandomBackColour());
    hideDrawings();
    question_ = rods::drawOperation(design_.rule);
    // Settles which list of hints applies until the next question.
    CarryExercise = question_.crossesTen();
    if (design_.keepsNumbersInAppState)
        storeOperation(question_.whole, question_.part);
    // The addends are part and rest(), and whole is the sum to type: for a whole of 42 and a part
    // of 17 the child sees 17 + 25.
    showOperation(*this, question_.part, '+', question_.rest(), false);
    clearAnswerBox();
}

// Counters, shapes and CarryDone are reset together, because hint() and exchange() trust the
// counters to tell what is on the screen.
void RodsAdditions::hideDrawings()
{
    TensShown1 = UnitsShown1 = TensShown2 = UnitsShown2 = 0;
    upper_.hideAll();
    lower_.hideAll();
    if (auto* carried = get<QWidget>(u"DecinaCambio"))
        carried->hide();
    CarryDone = false;
}

// Clears the drawing only: the question and the typed text stay, and the exchange can be made
// again.
void RodsAdditions::restart()
{
    if (auto* cambio = get<QWidget>(u"Cambio"))
        cambio->setEnabled(true);
    hideDrawings();
}

// Needs ten units in both areas together. With 7 above and 5 below it takes all 7 and the first 3
// below, leaving 2 to be seen. The counters keep their values, so hint() still gets the two
// numbers as they were drawn.
void RodsAdditions::exchange()
{
    if (UnitsShown1 + UnitsShown2 < 10) {
        signalWrong();
        return;
    }
    // Disabled before the animation starts, so that a click cannot begin a second exchange of the
    // same units; NewQuestion() and restart() enable it again.
    setEnabledKeepingFocusOff(get<QWidget>(u"Cambio"), false);
    // All the units above and as many below as make ten.
    std::vector<ShapeControl*> ten(upper_.units().begin(), upper_.units().begin() + UnitsShown1);
    ten.insert(ten.end(), lower_.units().begin(), lower_.units().begin() + (10 - UnitsShown1));
    auto* carried = get<ShapeControl>(u"DecinaCambio");
    Animation animation(this);
    const auto pause = [&animation] { return animation.pause(); };
    // Hidden, then shown and hidden five times; the carried rod shown and hidden three times.
    setShown(ten, false);
    // A false result ends the method at once: the carried rod is not put up for good and CarryDone
    // is not set, so the exchange does not count as made.
    if (!pause() || !blink(ten, 10, pause) || !blink({carried}, 6, pause))
        return;
    // The blinking ends with the rod hidden, so it has to be shown once more to stay.
    carried->show();
    CarryDone = true;
}

void RodsAdditions::hint()
{
    // Each side is worth what its shapes show: 3 rods and 4 units above give a drawnLeft of 34. A
    // number drawn with too few or too many shapes thus differs from the one asked.
    const HintState state = {.drawnLeft = 10 * TensShown1 + UnitsShown1,
                             .drawnRight = 10 * TensShown2 + UnitsShown2,
                             .exchangeMade = CarryDone,
                             .typed = LeadingNumber(answerBox()->text())};
    const auto key =
        hintKey(CarryExercise ? design_.carryHints : design_.plainHints, question_, state);
    // Without a key no message appears.
    if (key)
        dialogs().message(Dialogs::Icon::Information, BoxTitle(),
                          GetText(QString::fromLatin1(*key)));
}

void RodsAdditions::checkAnswer()
{
    judgeTyped(question_.whole, TypedIn::Digits);
}

FormGraf1::FormGraf1(const FrameVariant& variant) : RodsAdditions(variant, kGraf1) {}

FormGraf::FormGraf(const FrameVariant& variant) : RodsAdditions(variant, kGraf) {}

FormGraf2::FormGraf2(const FrameVariant& variant) : RodsAdditions(variant, kGraf2) {}
