/*
 * Runs two typing drills that share one set of controls, placed by a DrillLayout. Each new
 * question passes through showQuestion, which puts the expected number in the application's
 * CurrentNumber, sets the label and empties the box. checkAnswer later reads that number back, so
 * nothing else may change it in between. One drill takes its text and answer from writtenQuestion
 * and expects digits; the other draws a number and expects words.
 */
#include "screens/written/WrittenDrill.h"

#include "frame/AppState.h"
#include "frame/Feedback.h"
#include "frame/Numerals.h"
#include "frame/Random.h"
#include "frame/TypingFilters.h"
#include "lang/Catalogue.h"
#include "screens/written/WrittenQuestions.h"
#include "ui/ControlText.h"
#include "ui/Controls.h"
#include "words/NumberToWords.h"

#include <algorithm>

namespace {

// Both drills show the question above a big answer box with an instruction below it.
struct DrillLayout {
    double answerPoints;
    TwipsRect answerPlace;
    int answerLength;
    const char* instruction;
    TwipsRect instructionPlace;
};

constexpr DrillLayout kScriLayout = {
    36, {2640, 3240, 3135, 1575}, 4, "Scrivi il numero in cifre", {2640, 4920, 3015, 615}};
constexpr DrillLayout kScri2Layout = {
    18, {600, 3120, 6705, 1440}, 20, "Scrivi il numero in lettere", {600, 4680, 3015, 615}};

// The names tie the parts together: showQuestion writes into EtichettaNumero and both constructors
// look up Text1, so a row renamed here must be renamed there too.
void buildDrillControls(Screen* screen, const DrillLayout& layout)
{
    const ControlDesign rows[] = {
        {.kind = ControlKind::Label,
         .name = "EtichettaNumero",
         .caption = "Label3",
         .font = arial(26.25),
         .place = {360, 1800, 8865, 915},
         .spoken = SpokenRole::Question},
        {.kind = ControlKind::TextBox,
         .name = "Text1",
         .font = arial(layout.answerPoints),
         .place = layout.answerPlace,
         .align = Align::Centre,
         .maxLength = layout.answerLength},
        {.kind = ControlKind::Label,
         .name = "Label3",
         .caption = layout.instruction,
         .font = arial(12),
         .place = layout.instructionPlace,
         .spoken = SpokenRole::Instruction},
    };
    screen->buildAll(rows);
}

// Shows a new question: expected answer, text, an empty focused answer box.
void showQuestion(ExerciseFrame* screen, int answer, const QString& caption)
{
    appState().CurrentNumber = static_cast<std::int16_t>(answer);
    setCaption(screen->control(u"EtichettaNumero"), caption);
    screen->clearAnswerBox();
}

} // namespace

// The controls are built first because Text1 must exist before it is looked up for useAnswerBox.
FormScri::FormScri(const FrameVariant& variant) : ExerciseFrame(variant, 9510, 6510)
{
    buildDrillControls(this, kScriLayout);
    buildFrame({.scorePanel = {3120, 120, 5775, 975}, .nextButton = {6240, 5160, 1905, 1095}});
    useAnswerBox(get<TextBoxControl>(u"Text1"), DigitCommaFilter, [this] { checkAnswer(); });
}

// A mode without a question leaves the screen as it was, colour included, since nothing is applied
// until the question exists. In mode "7" with a largest number of 20, a draw of 7 gives the sum 7
// + 1 and the answer 8.
void FormScri::GeneraEsercizio()
{
    const AppState& state = appState();
    // The colour is drawn before the numbers of the question.
    const QColor colour = RandomBackColour();
    const auto question = writtenQuestion(state.ExerciseMode, state.MaxNumber,
                                          wordsLanguageNumber(state.WordsLanguage), GetText);
    if (!question)
        return;
    setBackground(colour);
    showQuestion(this, question->answer, question->caption);
}

void FormScri::checkAnswer()
{
    judgeTyped(appState().CurrentNumber, TypedIn::Digits);
}

FormScri2::FormScri2(const FrameVariant& variant) : ExerciseFrame(variant, 9510, 6510)
{
    buildDrillControls(this, kScri2Layout);
    buildFrame({.scorePanel = {2760, 360, 5775, 975},
                .nextButton = {5760, 5280, 1905, 1095},
                .maxNumberFrame = {3720, 5640, 11355, 7890}});
    auto* box = get<TextBoxControl>(u"Text1");
    useAnswerBox(box, UppercaseKeyFilter, [this] { checkAnswer(); });
    makeRoomForWords(box);
}

void FormScri2::NewQuestion()
{
    setBackground(RandomBackColour());
    // Draws start at 0, so adding 1 gives 1 to MaxNumber: with 20, a draw of 0 shows 1 and a draw
    // of 19 shows 20.
    const int number = randomBelow(appState().MaxNumber) + 1;
    showQuestion(this, number, SpacedNumeral(number));
}

void FormScri2::checkAnswer()
{
    judgeTyped(appState().CurrentNumber, TypedIn::Words);
}
