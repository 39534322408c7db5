/*
 * Runs the screens that ask for one number at a time, either set out in beads from a written
 * number or read off the beads and typed. A design row decides which controls a screen gets: the
 * constructor makes the abacus before the wire buttons or the answer box, and the frame with its
 * menus last. NewQuestion() leaves the number in appState().CurrentNumber, and both confirm() and
 * checkTyped() judge against that value. A right answer on the building screen locks its confirm
 * button, and clearAnswered() frees it again.
 */
#include "screens/abacus/AbacusNumbers.h"

#include "frame/AppState.h"
#include "frame/Feedback.h"
#include "frame/Numerals.h"
#include "frame/TypingFilters.h"
#include "screens/abacus/AbacusQuestions.h"
#include "ui/ControlText.h"
#include "ui/Controls.h"
#include "ui/Keyboard.h"
#include "words/NumberToWords.h"

#include <QAction>
#include <QMenu>
#include <algorithm>

enum class AbacusTask { Build, ReadDigits, ReadWords };

// Fields that a task does not use stay empty: answerBox and answerLength have no values for Build,
// as buildAnswerBox() is not called there.
struct AbacusNumbersDesign {
    double width, height;
    AbacusTask task;
    AbacusDesign abacus;
    TwipsRect answerBox; // TestoNumero of the reading screens
    int answerLength;
    const char* instruction; // Label3
    TwipsRect instructionPlace;
    TwipsRect nextButton;
    TwipsRect scorePanel;
};

namespace {

using enum AbacusDesign::Layout;

// The tens wire is 6015 - 1575 = 4440 twips long, so at design size each of its nine beads is
// floor(4440 / 9) = 493 twips high. The unit beads take the heights worked out from the tens wire,
// so the units wire standing 15 twips higher does not shift them.
const AbacusNumbersDesign kForm99a = {
    .width = 9480,
    .height = 7665,
    .task = AbacusTask::Build,
    .abacus = {.layout = FillWire,
               .tensX = 2565,
               .tensTop = 1575,
               .tensBottom = 6015,
               .unitsX = 4305,
               .unitsTop = 1560,
               .unitsBottom = 6000,
               .markLeft = 1440,
               .markRight = 5520},
    .answerBox = {},
    .answerLength = 0,
    .instruction = "Click sinistro per inserire le palline, click destro per toglierle.",
    .instructionPlace = {240, 7080, 9000, 375},
    .nextButton = {6600, 6000, 1905, 1095},
    .scorePanel = {6360, 240, 2295, 2175},
};

// Both reading screens have the same wires; just the ends of the five mark differ. unitBeads keeps
// its default of nine.
constexpr AbacusDesign kReadingAbacus(double markLeft, double markRight)
{
    return {.layout = FillWire,
            .tensX = 2685,
            .tensTop = 315,
            .tensBottom = 4755,
            .unitsX = 4425,
            .unitsTop = 315,
            .unitsBottom = 4755,
            .markLeft = markLeft,
            .markRight = markRight};
}

const AbacusNumbersDesign kForm99b = {
    .width = 9510,
    .height = 6525,
    .task = AbacusTask::ReadDigits,
    .abacus = kReadingAbacus(1680, 5760),
    .answerBox = {1890, 5040, 3525, 1095},
    .answerLength = 4,
    .instruction = "scrivi il numero in cifre",
    .instructionPlace = {120, 5040, 1680, 1095},
    .nextButton = {6120, 5160, 1905, 1095},
    .scorePanel = {6000, 480, 2295, 2175},
};

// The answer is a word here, so the box takes twenty characters instead of four: 47 in Italian,
// QUARANTASETTE, already needs 13.
const AbacusNumbersDesign kForm99b1 = {
    .width = 9510,
    .height = 6525,
    .task = AbacusTask::ReadWords,
    .abacus = kReadingAbacus(1920, 6000),
    .answerBox = {1920, 5040, 3525, 1095},
    .answerLength = 20,
    .instruction = "scrivi il numero in lettere",
    .instructionPlace = {120, 5040, 1710, 1095},
    .nextButton = {6360, 5160, 1905, 1095},
    .scorePanel = {6240, 480, 2295, 2175},
};

} // namespace

// The design is kept by reference, so the row must outlive the screen, as the constants above do.
// abacus_ has to exist before buildWireControls() runs, because that hands it the buttons.
AbacusNumbers::AbacusNumbers(const FrameVariant& variant, const AbacusNumbersDesign& design)
    : ExerciseFrame(variant, design.width, design.height), design_(design)
{
    if (design.task == AbacusTask::Build)
        build({.kind = ControlKind::Label,
               .name = "EtichettaNumero",
               .caption = "Forma il numero",
               .font = {"MS Sans Serif", 18, true},
               .place = {240, 240, 6135, 615},
               .spoken = SpokenRole::Question});
    abacus_ = std::make_unique<AbacusDrawing>(*this, design.abacus);
    if (design.task == AbacusTask::Build)
        buildWireControls();
    else
        buildAnswerBox();
    build({.kind = ControlKind::Label,
           .name = "Label3",
           .caption = design.instruction,
           .font = arial(12),
           .place = design.instructionPlace,
           .spoken = SpokenRole::Instruction});

    const auto ownMenus = [this] {
        QMenu* numbers = addMenu(QStringLiteral("MenuNumero"), QStringLiteral("Numeri        "));
        connect(addMenuItem(numbers, QStringLiteral("MenuParole"), -1, QStringLiteral("in parole")),
                &QAction::triggered, this, [this] { chooseDigits(false); });
        connect(addMenuItem(numbers, QStringLiteral("MenuCifre"), -1, QStringLiteral("in cifre")),
                &QAction::triggered, this, [this] { chooseDigits(true); });
    };
    // A lambda and nullptr have no common type for the conditional, hence the explicit
    // std::function; the reading screens pass an empty one and so get no menu of their own here.
    buildFrame({.scorePanel = design.scorePanel, .nextButton = design.nextButton},
               design.task == AbacusTask::Build ? std::function<void()>(ownMenus) : nullptr,
               OwnMenus::BeforeMaxNumber);
}

void AbacusNumbers::buildWireControls()
{
    const ControlDesign rows[] = {
        {.kind = ControlKind::Button,
         .name = "Bot_da",
         .caption = "da",
         .font = arial(24),
         .place = {2100, 6120, 975, 735},
         .clickKeepsFocus = true},
        {.kind = ControlKind::Button,
         .name = "Bot_u",
         .caption = "u",
         .font = arial(24),
         .place = {3780, 6075, 975, 735},
         .clickKeepsFocus = true},
        {.kind = ControlKind::Button,
         .name = "BottoneConferma",
         .caption = "Conferma",
         .font = arial(14.25),
         .place = {6600, 4200, 1905, 1095},
         .picture = "conferma.png"},
        {.kind = ControlKind::Button,
         .name = "Bot_ricomincia",
         .caption = "Ricomincia",
         .font = arial(14.25),
         .place = {6600, 3000, 1905, 1095},
         .picture = "ricomincia.png",
         .clickKeepsFocus = true},
    };
    // The controls must be built before get() can find them by name below.
    buildAll(rows);
    // No clicked signal is connected for the two wire buttons: their event filter acts on the
    // press itself, and a click handler beside it would count the same bead twice.
    abacus_->attachWireButton(get<QWidget>(u"Bot_da"), Wire::Tens);
    abacus_->attachWireButton(get<QWidget>(u"Bot_u"), Wire::Units);
    abacus_->takeOffPressedBeads();
    // The wire buttons, then down the other side: "Ricomincia" above "Conferma".
    chainTabOrder({get<QWidget>(u"Bot_ricomincia"), get<QWidget>(u"BottoneConferma")});
    connect(get<ButtonControl>(u"BottoneConferma"), &QPushButton::clicked, this,
            &AbacusNumbers::confirm);
    // This empties the wires but leaves CurrentNumber and the caption alone, so the child starts
    // again on the same number.
    connect(get<ButtonControl>(u"Bot_ricomincia"), &QPushButton::clicked, this,
            [this] { abacus_->clear(); });
}

void AbacusNumbers::buildAnswerBox()
{
    auto* box = qobject_cast<TextBoxControl*>(build({.kind = ControlKind::TextBox,
                                                     .name = "TestoNumero",
                                                     .font = arial(18),
                                                     .place = design_.answerBox,
                                                     .align = Align::Centre,
                                                     .maxLength = design_.answerLength}));
    // checkTyped() makes the same test to choose how to judge; the two must agree, or the filter
    // would let in keys for one kind of answer while the other is expected.
    const bool words = design_.task == AbacusTask::ReadWords;
    useAnswerBox(box, words ? UppercaseKeyFilter : DigitCommaFilter, [this] { checkTyped(); });
    if (words)
        makeRoomForWords(box);
}

void AbacusNumbers::afterResize()
{
    // Resize events come while the screen is still being built.
    if (abacus_)
        abacus_->LayOutBeads();
}

// There is no test of abacus_ here, unlike in afterResize(), so this must not run before the
// constructor has made the drawing.
void AbacusNumbers::prepareActivation()
{
    abacus_->LayOutBeads();
}

void AbacusNumbers::clearAnswered()
{
    // The reading screens do not build this button, so it may be looked up for Build only.
    if (design_.task == AbacusTask::Build)
        get<QWidget>(u"BottoneConferma")->setEnabled(true);
}

void AbacusNumbers::NewQuestion()
{
    setBackground(RandomBackColour());
    AppState& state = appState();
    if (design_.task == AbacusTask::Build) {
        abacus_->clear();
        const int number = drawNumberToBuild(state.MaxNumber);
        state.CurrentNumber = static_cast<std::int16_t>(number);
        // ShowInDigits starts false, so the number is written in words until the menu changes
        // that.
        setCaption(control(u"EtichettaNumero"),
                   ShowInDigits ? QStringLiteral("    ") + SpacedNumeral(number)
                                : NumberInCapitals(number, currentWordsLanguage()));
        return;
    }
    // The name before :: is looked up among namespaces and types only, so the member function
    // abacus() does not hide the namespace.
    const int number = abacus::drawNumberToRead(state.MaxNumber);
    state.CurrentNumber = static_cast<std::int16_t>(number);
    // 47 gives 4 tens and 7 units. show() clamps each wire to its nine beads, so the beads match
    // CurrentNumber only up to 99, which means a MaxNumber of at most 100.
    abacus_->show(number / 10, number % 10);
    clearAnswerBox();
}

// The caption is written in NewQuestion(), so changing the form draws a new number and clears the
// beads instead of rewriting the number on show.
void AbacusNumbers::chooseDigits(bool digits)
{
    ShowInDigits = digits;
    NewQuestion();
}

// Four tens and seven units count as 47, whatever order the beads went on. After a right answer
// the button goes off, so the same question is not confirmed twice.
void AbacusNumbers::confirm()
{
    // A wrong abacus keeps its beads, so the child can mend them.
    if (judge(abacus_->value() == appState().CurrentNumber))
        setEnabledKeepingFocusOff(get<QWidget>(u"BottoneConferma"), false);
}

void AbacusNumbers::checkTyped()
{
    judgeTyped(appState().CurrentNumber,
               design_.task == AbacusTask::ReadWords ? TypedIn::Words : TypedIn::Digits);
}

Form99a::Form99a(const FrameVariant& variant) : AbacusNumbers(variant, kForm99a) {}

Form99b::Form99b(const FrameVariant& variant) : AbacusNumbers(variant, kForm99b) {}

Form99b1::Form99b1(const FrameVariant& variant) : AbacusNumbers(variant, kForm99b1) {}
