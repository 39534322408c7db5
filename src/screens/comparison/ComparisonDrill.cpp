/*
 * Asks which of three signs belongs between two random numbers and checks the button clicked.
 * NewQuestion draws the numbers and keeps the right sign as a button index in CorrectSign;
 * chooseSign compares the clicked index with it, shows the sign between the numbers and locks the
 * buttons, and clearAnswered undoes both.
 */
#include "screens/comparison/ComparisonDrill.h"

#include "frame/AppState.h"
#include "frame/Feedback.h"
#include "frame/Numerals.h"
#include "frame/Random.h"
#include "ui/ControlText.h"
#include "ui/Controls.h"

namespace {

constexpr int kSignCount = 3;

// The index of a Comando row is the value of its ComparisonSign, so rows, captions and enum have
// to change together. Label3 waits hidden in the gap between the numbers: they end at 240 + 2055 =
// 2295 and resume at 4080, and it spans 2400 to 3855.
const ControlDesign kControls[] = {
    {.kind = ControlKind::Label,
     .name = "EtNumero",
     .index = 0,
     .font = arial(36),
     .place = {240, 2160, 2055, 1095},
     .align = Align::Middle,
     .opaque = true,
     .spoken = SpokenRole::Number},
    {.kind = ControlKind::Label,
     .name = "EtNumero",
     .index = 1,
     .font = arial(36),
     .place = {4080, 2160, 2175, 1095},
     .align = Align::Middle,
     .opaque = true,
     .spoken = SpokenRole::Number},
    {.kind = ControlKind::Label,
     .name = "Label3",
     .caption = "Label3",
     .font = arial(72),
     .place = {2400, 1920, 1455, 1815},
     .align = Align::Middle,
     .hidden = true},
    {.kind = ControlKind::Button,
     .name = "Comando",
     .index = 0,
     .caption = ">",
     .font = arial(72),
     .place = {240, 4080, 1695, 1170},
     .handPointer = true},
    {.kind = ControlKind::Button,
     .name = "Comando",
     .index = 1,
     .caption = "<",
     .font = arial(72),
     .place = {2430, 4080, 1695, 1170},
     .handPointer = true},
    {.kind = ControlKind::Button,
     .name = "Comando",
     .index = 2,
     .caption = "=",
     .font = arial(72),
     .place = {4635, 4080, 1695, 1170},
     .handPointer = true},
};

} // namespace

ComparisonQuestion drawComparison(int maxNumber)
{
    const int left = randomBelow(maxNumber) + 1;
    const int right = randomBelow(maxNumber) + 1;
    return {left, right};
}

ComparisonSign comparisonSign(int left, int right)
{
    if (left > right)
        return ComparisonSign::Greater;
    if (left < right)
        return ComparisonSign::Smaller;
    return ComparisonSign::Equal;
}

FormMM::FormMM(const FrameVariant& variant) : ExerciseFrame(variant, 9735, 6060)
{
    buildAll(kControls);
    buildFrame({.scorePanel = {2520, 240, 5775, 975}, .nextButton = {7440, 4080, 1905, 1095}});
    for (int i = 0; i < kSignCount; ++i) {
        connect(get<ButtonControl>(u"Comando", i), &QPushButton::clicked, this,
                [this, i] { chooseSign(i); });
    }
}

void FormMM::NewQuestion()
{
    // The numbers are drawn before the colour.
    const ComparisonQuestion question = drawComparison(appState().MaxNumber);
    // The fields hold 16 bits, so MaxNumber has to stay within 32767.
    LeftNumber = static_cast<std::int16_t>(question.left);
    RightNumber = static_cast<std::int16_t>(question.right);
    setBackground(RandomBackColour());
    // For 7 and 12 this is Smaller, that is 1, the index of the "<" button.
    CorrectSign = static_cast<std::int16_t>(comparisonSign(LeftNumber, RightNumber));
    setCaption(control(u"EtNumero", 0), GroupedNumeral(LeftNumber));
    setCaption(control(u"EtNumero", 1), GroupedNumeral(RightNumber));
}

void FormMM::chooseSign(int index)
{
    // A wrong sign leaves the numbers and the buttons as they were, so another can be tried.
    if (index != CorrectSign) {
        RejectAnswer();
        return;
    }
    AcceptAnswer();
    auto* sign = get<QWidget>(u"Label3");
    setCaption(sign, caption(control(u"Comando", index)));
    sign->show();
    // With the buttons off, the same question cannot be answered a second time.
    setSignButtonsEnabled(false);
}

void FormMM::clearAnswered()
{
    get<QWidget>(u"Label3")->hide();
    setSignButtonsEnabled(true);
}

void FormMM::setSignButtonsEnabled(bool on)
{
    // Disabling a focused button normally makes Qt pass the focus on, and a further Space would
    // then press whatever received it.
    for (int i = 0; i < kSignCount; ++i)
        setEnabledKeepingFocusOff(get<QWidget>(u"Comando", i), on);
}
