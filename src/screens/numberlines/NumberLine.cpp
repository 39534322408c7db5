/*
 * Runs a number line on which the child types the number belonging to a red tick. NewQuestion()
 * blackens the ticks, draws the start of the line, labels its first ticks and hands over to
 * ColoraLinea(), which picks a tick that is not yet red. checkAnswer() then asks another tick of
 * the same line or, at the fifth right answer, finishes it. The colour of the ticks is the shared
 * record of which are used, so the reset has to come before the labelled ticks are painted, and
 * these before the draw.
 */
#include "screens/numberlines/NumberLine.h"

#include "frame/AppState.h"
#include "frame/Feedback.h"
#include "frame/LeadingNumber.h"
#include "frame/Numerals.h"
#include "frame/TypingFilters.h"
#include "ui/ControlText.h"

namespace {

constexpr double kDesignWidth = 9450;
constexpr double kDesignHeight = 6510;
constexpr double kAxisLeft = 525;
constexpr double kAxisRight = 8925;
constexpr double kAxisY = 3885;
// Twenty steps of 420 from 525 end at 8925, so the last of the 21 ticks falls on kAxisRight; a
// change to one of these values must keep that sum.
constexpr double kTickStep = 420;
constexpr double kTickTop = 3570;
constexpr int kLineWidth = 3;
constexpr int kTicksPerLine = 5;
const QColor kBackground(0xC000C0);
const QColor kBlack(Qt::black);
const QColor kRed(0xFF0000);

bool isTen(int tick)
{
    return tick % 10 == 0;
}

} // namespace

// What differs between the two screens. NumberLine keeps only a reference to its row, so a row has
// to outlive the screen, as the constants below do.
struct NumberLineDesign {
    LineKind kind;
    double tensTickTop;
    FontDesign tensFont;
    double tensLabelTop;
    FontDesign otherFont;
    double otherLabelTop;
    TwipsRect answerBox;
    TwipsRect nextButton;
    TwipsRect scorePanel;
};

namespace {

const NumberLineDesign kGradi20 = {
    .kind = LineKind::FixedTens,
    .tensTickTop = 3360,
    .tensFont = arial(18),
    .tensLabelTop = 2835,
    .otherFont = arial(12),
    .otherLabelTop = 3255,
    .answerBox = {3255, 4620, 2955, 1065},
    .nextButton = {6960, 4680, 1905, 975},
    .scorePanel = {2280, 360, 5775, 975},
};

// The tens entries go by tick, not by number: with a line starting at 37, tick 10 stands for 47.
// Tick top and font are therefore the same for both sorts here.
const NumberLineDesign kGradi20bis = {
    .kind = LineKind::FreeStart,
    .tensTickTop = kTickTop,
    .tensFont = arial(15.75),
    .tensLabelTop = 3150,
    .otherFont = arial(15.75),
    .otherLabelTop = 3255,
    .answerBox = {2055, 4740, 2955, 1065},
    .nextButton = {5760, 4800, 1905, 975},
    .scorePanel = {1080, 480, 5775, 975},
};

} // namespace

NumberLine::NumberLine(const FrameVariant& variant, const NumberLineDesign& design)
    : ExerciseFrame(variant, kDesignWidth, kDesignHeight), design_(design)
{
    buildLine(QStringLiteral("Line1"), -1, {kAxisLeft, kAxisY, kAxisRight, kAxisY}, kLineWidth);
    for (int k = 0; k < kTickCount; ++k) {
        const double x = kAxisLeft + kTickStep * k;
        ticks_[static_cast<std::size_t>(k)] =
            buildLine(QStringLiteral("Line2"), k,
                      {x, isTen(k) ? design.tensTickTop : kTickTop, x, kAxisY}, kLineWidth);
    }

    // Built after the ticks, because centreLabel() reads the place of the tick; the left given
    // here is replaced by it at once.
    for (int k = 0; k < kTickCount; ++k) {
        auto* label = qobject_cast<LabelControl*>(build({
            .kind = ControlKind::Label,
            .name = "Label3",
            .index = k,
            .font = isTen(k) ? design.tensFont : design.otherFont,
            .place = {kAxisLeft + kTickStep * k,
                      isTen(k) ? design.tensLabelTop : design.otherLabelTop, 0, 0},
            .align = Align::Centre,
            .hidden = true,
            .spoken = SpokenRole::Number,
        }));
        label->setAutoSize(true);
        // The fitter moves positions but keeps fonts, so a label scaled from its design left
        // would drift off its tick; it only scales the top, and the label is centred over the
        // tick after every rescale and every change of its text.
        setTag(label, QStringLiteral("@T"));
        labels_[static_cast<std::size_t>(k)] = label;
        centreLabel(k);
    }

    build({.kind = ControlKind::TextBox,
           .name = "Text1",
           .caption = "Text1",
           .font = arial(24),
           .place = design.answerBox,
           .align = Align::Centre,
           .maxLength = 4});
    buildFrame({.scorePanel = design.scorePanel, .nextButton = design.nextButton});
    useAnswerBox(get<TextBoxControl>(u"Text1"), DigitCommaFilter, [this] { checkAnswer(); });
    setBackground(kBackground);
}

void NumberLine::afterResize()
{
    for (int k = 0; k < kTickCount; ++k)
        centreLabel(k);
}

void NumberLine::NewQuestion()
{
    TextBoxControl* box = answerBox();
    TicksFound = 0;
    box->clear();
    for (int k = 0; k < kTickCount; ++k) {
        ticks_[static_cast<std::size_t>(k)]->setColour(kBlack);
        ticks_[static_cast<std::size_t>(k)]->setEdged(false);
        ticks_[static_cast<std::size_t>(k)]->setStandsOut(false);
        labels_[static_cast<std::size_t>(k)]->hide();
    }
    const NumberLineStart line = drawNumberLine(design_.kind, appState().MaxNumber);
    LineStart = static_cast<std::int16_t>(line.lineStart);
    for (const int k : line.labelled) {
        paintRed(k);
        showLabel(k);
    }
    box->clear();
    ColoraLinea();
}

// Also called after a right answer, without a reset, so ticks asked before stay red and cannot be
// drawn again. With ticks 0, 10 and 20 labelled the first draw has 18 ticks to choose from, the
// next 17.
void NumberLine::ColoraLinea()
{
    std::array<bool, kTickCount> red{};
    for (int k = 0; k < kTickCount; ++k)
        red[static_cast<std::size_t>(k)] = isRed(k);
    AskedTick = static_cast<std::int16_t>(drawAskedTick(red));
    // The same red as the labelled ticks, drawn so that it cannot be missed.
    paintRed(AskedTick);
    ticks_[static_cast<std::size_t>(AskedTick)]->setStandsOut(true);
    clearAnswerBox();
}

void NumberLine::paintRed(int tick)
{
    LineControl* line = ticks_[static_cast<std::size_t>(tick)];
    line->setColour(kRed);
    // Red on the magenta of the line reads at 1.3 : 1 alone.
    line->setEdged(true);
}

bool NumberLine::isRed(int tick) const
{
    return ticks_[static_cast<std::size_t>(tick)]->colour() == kRed;
}

void NumberLine::showLabel(int tick)
{
    LabelControl* label = labels_[static_cast<std::size_t>(tick)];
    setCaption(label, SpacedNumeral(LineStart + tick));
    centreLabel(tick);
    label->show();
}

void NumberLine::centreLabel(int tick)
{
    LabelControl* label = labels_[static_cast<std::size_t>(tick)];
    const LineControl* line = ticks_[static_cast<std::size_t>(tick)];
    // Resize events can arrive while the screen is still being built.
    if (!label || !line)
        return;
    TwipsRect rect = twipsGeometry(label);
    // Tick 3 stands at 525 + 3 * 420 = 1785, so a label 600 wide starts at 1485.
    rect.left = line->ends().x1 - rect.width / 2;
    setTwipsGeometry(label, rect);
}

void NumberLine::checkAnswer()
{
    // With a LineStart of 30 and tick 4 asked, only 34 passes. AskedTick and TicksFound are left
    // as they are after a wrong answer, so the same tick stays asked.
    if (LeadingNumber(answerBox()->text()) != LineStart + AskedTick) {
        RejectAnswer();
        return;
    }
    showLabel(AskedTick);
    // The tick stays red, which keeps it out of later draws, and loses only its emphasis, so that
    // the next one asked is the one that stands out.
    ticks_[static_cast<std::size_t>(AskedTick)]->setStandsOut(false);
    // Only the fifth right answer of a line lets the child go on.
    if (++TicksFound >= kTicksPerLine) {
        AcceptAnswer();
    } else {
        signalRight();
        ColoraLinea();
    }
}

FormGradi20::FormGradi20(const FrameVariant& variant) : NumberLine(variant, kGradi20) {}

FormGradi20bis::FormGradi20bis(const FrameVariant& variant) : NumberLine(variant, kGradi20bis) {}
