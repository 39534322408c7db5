/*
 * Runs three screens on one class: a design row decides whether the child builds a number from
 * rods and units or types the number of a ready drawing. NewNumber draws the number into the
 * shared CurrentNumber, and both ways of answering are judged against it, confirm() from the two
 * counters and checkTyped() from the answer box. TensShown and UnitsShown must match the shapes on
 * show, so the code that hides the shapes also sets the counters anew. The number label, its menu
 * and the building buttons exist on one screen only, so code shared by all three tests the answer
 * kind or the pointer before using them.
 */
#include "screens/rods/RodsRepresentation.h"

#include "frame/AppState.h"
#include "frame/Feedback.h"
#include "frame/Numerals.h"
#include "frame/TypingFilters.h"
#include "screens/rods/RodsQuestions.h"
#include "ui/ControlText.h"
#include "ui/Controls.h"
#include "words/NumberToWords.h"

#include <QAction>
#include <QMenu>
#include <span>

// How the child answers: by building the number, or by typing the drawing in digits or words.
enum class RodsAnswer { Built, Digits, Words };

// A row per screen: its size, how it is answered, where the drawing stands, its own controls
// and the frame's places.
struct RepresentationDesign {
    double width, height;
    RodsAnswer answer;
    RodsLayout drawing;
    // A span owns nothing: the array it points to must live as long as the row.
    std::span<const ControlDesign> controls;
    // nullptr on the building screen, which has no answer box.
    int (*filter)(int); // of the answer box
    TwipsRect scorePanel;
    TwipsRect nextButton;
};

namespace {

// Rod k and unit k share row k, the units in one column right of the rods.
constexpr RodsLayout drawingAt(double rodLeft, double unitLeft, double firstRow)
{
    // The default layout gives nine rows in a single column each. From a first row at 735 the last
    // shape ends at 735 + 8 x 630 + 540 = 6315, inside the 7050 height of that screen.
    return {.rodName = "Decine",
            .unitName = "Unita",
            .rodWidth = 4845,
            .rodHeight = 540,
            .unitSide = 540,
            .rodLeft = rodLeft,
            .rodTop = firstRow,
            .unitLeft = unitLeft,
            .unitTop = firstRow,
            .rowStep = 630};
}

constexpr ControlDesign button(const char* name, const char* caption, double top, int colour,
                               bool buildsPicture = true)
{
    // On for the three buttons that change the drawing, off for "Conferma".
    return {.kind = ControlKind::Button,
            .name = name,
            .caption = caption,
            .font = arial(14.25),
            .place = {6510, top, 1905, 750},
            .handPointer = true,
            .clickKeepsFocus = buildsPicture,
            .colour = colour};
}

// The constructor and the methods below find these controls by name, so a name changed here must
// be changed there too.
constexpr ControlDesign kBuildControls[] = {
    {.kind = ControlKind::Label,
     .name = "EtichettaNumero",
     .caption = "Forma il numero",
     .font = {"MS Sans Serif", 12, true},
     .place = {120, 105, 4935, 375},
     .spoken = SpokenRole::Question},
    button("BottoneUnita", "Unità", 2475, kUnitsColour),
    button("BottoneDecine", "Decine", 3315, kTensColour),
    button("BottoneRicomincia", "Ricomincia", 4200, -1),
    button("BottoneConferma", "Conferma", 5040, -1, false),
};

// The instruction above the answer box of a drawing to read.
constexpr ControlDesign instruction(const char* caption)
{
    return {.kind = ControlKind::Label,
            .name = "Label3",
            .caption = caption,
            .font = arial(12),
            .place = {6090, 2835, 3405, 375},
            .spoken = SpokenRole::Instruction};
}

constexpr ControlDesign answerBoxRow(double points, double top, int maxLength)
{
    return {.kind = ControlKind::TextBox,
            .name = "Text1",
            .font = arial(points),
            .place = {5880, top, 3615, 1035},
            .align = Align::Centre,
            .maxLength = maxLength};
}

constexpr ControlDesign kDigitsControls[] = {instruction("Scrivi il numero in cifre"),
                                             answerBoxRow(26.25, 3240, 4)};
constexpr ControlDesign kWordsControls[] = {instruction("Scrivi il numero in lettere"),
                                            answerBoxRow(12, 3255, 20)};

// size; answer; drawing's rods, units and first row; controls; answer box filter;
// score panel; avanti
// clang-format off
const RepresentationDesign k999x = {8880, 7050, RodsAnswer::Built, drawingAt(210, 5250, 735),
                                    kBuildControls, nullptr, {6315, 120, 2295, 2175}, {6480, 6000, 1905, 735}};
const RepresentationDesign k999y = {9720, 6210, RodsAnswer::Digits, drawingAt(105, 5145, 315),
                                    kDigitsControls, DigitCommaFilter, {6540, 240, 2295, 2175}, {6360, 4800, 1905, 1095}};
const RepresentationDesign k999z = {9720, 6210, RodsAnswer::Words, drawingAt(105, 5145, 315),
                                    kWordsControls, UppercaseKeyFilter, {6540, 240, 2295, 2175}, {6480, 4800, 1905, 1095}};
// clang-format on

// The number to build is the one thing the child must read: it is drawn as large as its label
// allows on one line, smaller than designed for long words, larger on a large display.
constexpr double kSmallestPoints = 6;

// The text is measured without wrapping, and the rectangle returned may be larger than the room
// given, which is how a size that is too big shows up.
bool fitsOnOneLine(const QFont& font, const QRect& room, const QString& text)
{
    const QRect needed = QFontMetrics(font).boundingRect(room, Qt::AlignLeft | Qt::AlignTop, text);
    return needed.width() <= room.width() && needed.height() <= room.height();
}

void fitOnOneLine(QLabel* label)
{
    const QRect room = label->contentsRect();
    QFont font = label->font();
    // Half points between the smallest size and one as tall as the label.
    int low = static_cast<int>(2 * kSmallestPoints);
    // At 96 dots per inch a pixel is 0.75 points: a label 40 pixels high gives 60 half points, or
    // 30 points. The maximum keeps the range valid when the label has little or no height.
    int high = std::max(low, static_cast<int>(2 * 0.75 * room.height()));
    while (low < high) {
        // Rounding up makes the search end: with low 12 and high 13, rounding down would try 12
        // again and again. The smallest size is never tested, so it is used even when the text
        // does not fit.
        const int middle = (low + high + 1) / 2;
        font.setPointSizeF(middle / 2.0);
        if (fitsOnOneLine(font, room, label->text()))
            low = middle;
        else
            high = middle - 1;
    }
    // The font still holds the last size tried, which may have been one that failed.
    font.setPointSizeF(low / 2.0);
    label->setFont(font);
}

} // namespace

// The shapes of drawing_ are built on this screen, which works because the base class is complete
// before the members. The design is kept by reference, so its row must outlive the screen; the
// rows above last for the whole program.
RodsRepresentation::RodsRepresentation(const FrameVariant& variant,
                                       const RepresentationDesign& design)
    : ExerciseFrame(variant, design.width, design.height), design_(design),
      drawing_(*this, design.drawing)
{
    buildAll(design.controls);
    buildFrame({.scorePanel = design.scorePanel,
                .nextButton = design.nextButton,
                .maxNumberFrame = {0, 0, 11355, 7890}},
               [this] {
                   if (design_.answer == RodsAnswer::Built)
                       buildNumberMenu();
               });
    if (design.answer == RodsAnswer::Built) {
        auto* number = get<QLabel>(u"EtichettaNumero");
        // fitOnOneLine measures unwrapped text, so the label must not wrap either.
        number->setWordWrap(false);
        const auto onClick = [this](QStringView name, void (RodsRepresentation::*action)()) {
            connect(get<ButtonControl>(name), &QPushButton::clicked, this, action);
        };
        onClick(u"BottoneDecine", &RodsRepresentation::addRod);
        onClick(u"BottoneUnita", &RodsRepresentation::addUnit);
        onClick(u"BottoneRicomincia", &RodsRepresentation::restart);
        onClick(u"BottoneConferma", &RodsRepresentation::confirm);
        // This screen has no Text1, so the answer box set-up below must not be reached.
        return;
    }
    auto* box = get<TextBoxControl>(u"Text1");
    useAnswerBox(box, design.filter, [this] { checkTyped(); });
    if (design.answer == RodsAnswer::Words)
        makeRoomForWords(box);
}

void RodsRepresentation::buildNumberMenu()
{
    QMenu* menu = addMenu(QStringLiteral("MenuNumero"), QStringLiteral("Numero in        "));
    QAction* words = addMenuItem(menu, QStringLiteral("MenuParola"), -1, QStringLiteral("Parola"));
    QAction* digits = addMenuItem(menu, QStringLiteral("MenuCifre"), -1, QStringLiteral("Cifre"));
    for (QAction* item : {words, digits})
        item->setCheckable(true);
    words->setChecked(true);
    // triggered comes from choosing the item, not from setChecked, so showNumberAs can set both
    // marks without calling itself.
    connect(words, &QAction::triggered, this, [this] { showNumberAs(true); });
    connect(digits, &QAction::triggered, this, [this] { showNumberAs(false); });
}

void RodsRepresentation::showNumberAs(bool words)
{
    // The two items are not in an exclusive group, so both marks are set by hand. This also puts
    // back the mark that Qt removes when the item already checked is chosen again.
    get<QAction>(u"MenuParola")->setChecked(words);
    get<QAction>(u"MenuCifre")->setChecked(!words);
    // Changing the form draws a new number instead of rewriting the current one.
    NewNumber();
}

void RodsRepresentation::load()
{
    // NewNumber reads MaxNumber, so the maximum is chosen before the base class loads.
    chooseCurrentMaxNumber();
    ExerciseFrame::load();
}

void RodsRepresentation::NewNumber()
{
    setBackground(RandomBackColour());
    clearAnswerBox();
    drawing_.hideAll();
    AppState& state = appState();
    state.CurrentNumber = static_cast<std::int16_t>(drawNumberToBuild(state.MaxNumber));
    if (design_.answer != RodsAnswer::Built) {
        // 47 shows 4 rods and 7 units. With nine shapes of each kind, 99 is the largest number
        // that can be shown in full.
        TensShown = static_cast<std::int16_t>(state.CurrentNumber / 10);
        UnitsShown = static_cast<std::int16_t>(state.CurrentNumber % 10);
        drawing_.show(TensShown, UnitsShown);
        return;
    }
    // The child starts from an empty drawing, so the counters go back to 0 together with the
    // hideAll() above.
    TensShown = 0;
    UnitsShown = 0;
    const bool words = get<QAction>(u"MenuParola")->isChecked();
    setCaption(control(u"EtichettaNumero"),
               words ? NumberInCapitals(state.CurrentNumber, currentWordsLanguage())
                     : GroupedNumeral(state.CurrentNumber));
    fitNumberCaption();
}

void RodsRepresentation::fitNumberCaption()
{
    // The two typing screens have no such label, yet afterResize() calls this on all three.
    if (auto* number = get<QLabel>(u"EtichettaNumero"))
        fitOnOneLine(number);
}

void RodsRepresentation::afterResize()
{
    // A rescale can stretch the units and changes the label's room, so both are adjusted again.
    drawing_.squareUnits();
    fitNumberCaption();
}

void RodsRepresentation::clearAnswered()
{
    // Undoes the disabling done by confirm(); the other screens have no such button.
    if (design_.answer == RodsAnswer::Built)
        get<QWidget>(u"BottoneConferma")->setEnabled(true);
}

void RodsRepresentation::addRod()
{
    // The counter is passed by reference and moves with the shape shown; a tenth click changes
    // nothing.
    addCounted(drawing_.rods(), TensShown);
}

void RodsRepresentation::addUnit()
{
    addCounted(drawing_.units(), UnitsShown);
}

void RodsRepresentation::restart()
{
    // Shapes and counters are cleared together, or the next rod would appear at the old index. The
    // number to build stays the same.
    drawing_.hideAll();
    TensShown = 0;
    UnitsShown = 0;
}

void RodsRepresentation::confirm()
{
    // 4 rods and 7 units count as 47. The button is disabled only when judge() returns true;
    // otherwise the child can correct the drawing and confirm again.
    if (judge(10 * TensShown + UnitsShown == appState().CurrentNumber))
        setEnabledKeepingFocusOff(get<QWidget>(u"BottoneConferma"), false);
}

void RodsRepresentation::checkTyped()
{
    // Both typing screens are judged against the same number; the design only decides whether the
    // text is read as words or as digits.
    judgeTyped(appState().CurrentNumber,
               design_.answer == RodsAnswer::Words ? TypedIn::Words : TypedIn::Digits);
}

Form999x::Form999x(const FrameVariant& variant) : RodsRepresentation(variant, k999x) {}

Form999y::Form999y(const FrameVariant& variant) : RodsRepresentation(variant, k999y) {}

Form999z::Form999z(const FrameVariant& variant) : RodsRepresentation(variant, k999z) {}
