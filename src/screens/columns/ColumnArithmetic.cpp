#include "screens/columns/ColumnArithmetic.h"

#include "screens/columns/ColumnDesigns.h"

#include "frame/Feedback.h"
#include "frame/Numerals.h"
#include "frame/TypingFilters.h"
#include "lang/Catalogue.h"
#include "screens/PlaceColours.h"
#include "ui/ControlText.h"
#include "ui/Controls.h"
#include "ui/Dragging.h"
#include "ui/Keyboard.h"

namespace {

// The text of Label3 once the question is solved, the same on every column screen.
constexpr const char* kSolvedKey = "0074";

using enum ColumnOperation;

constexpr double kTileWidth = 375;
constexpr double kTileHeight = 615;
constexpr double kHeadingHeight = 255;
constexpr int kLineWidth = 2;
constexpr int kMagenta = 0xFF00FF;

// A heading centred on a point: as wide on each side of it as from its design left, so it
// stays there at every scale.
TwipsRect headingOn(double left, double top, double centre)
{
    return {left, top, 2 * (centre - left), kHeadingHeight};
}

// The middle of the tens box, or of the part of it that a tile standing above it leaves free,
// so the heading never touches the tile.
double tensHeadingCentre(const ColumnDesign& d)
{
    double left = d.tensLeft;
    const double right = d.tensLeft + d.columnBoxes.tensWidth;
    for (const std::optional<QPointF>& tile : {d.tileUp, d.tileAt}) {
        if (tile && tile->y() < d.row1Top && tile->x() < right && tile->x() + kTileWidth > left)
            left = tile->x() + kTileWidth;
    }
    return (left + right) / 2;
}

void setTextColour(QWidget* widget, const QColor& colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    widget->setPalette(palette);
}

} // namespace

ColumnArithmetic::ColumnArithmetic(const FrameVariant& variant, const ColumnDesign& design)
    : ExerciseFrame(variant, design.width, design.height), design_(design)
{
    buildWorkArea();
    buildFrame({.scorePanel = {design.panelLeft, design.panelTop, 2295, 2175},
                .nextButton = {design.nextLeft, design.nextTop, 1905, 1095}});

    dragging_ = new LabelDragging(
        canvas(), [this](QWidget* box, LabelControl* label) { dropped(box, label); });
    for (LabelControl* digit : digits_)
        dragging_->addSource(digit);
    for (LabelControl* box : boxes_)
        dragging_->addTarget(box);
    if (tileUp_) {
        dragging_->addSource(tileUp_);
        dragging_->addTarget(tileAt_);
        dragging_->setDraggable(tileUp_, true);
    }
    // The tiles stand between the boxes they go with.
    std::vector<QWidget*> order(digits_.begin(), digits_.end());
    order.insert(order.end(), boxes_.begin(), boxes_.end());
    order.insert(order.end(), {tensBox_, unitsBox_});
    if (tileUp_)
        order.insert(order.end(), {tileUp_, tileAt_});
    setReadingTabOrder(order);
}

void ColumnArithmetic::buildWorkArea()
{
    const ColumnDesign& d = design_;
    build({.kind = ControlKind::Label,
           .name = "Label3",
           .font = arial(12),
           .place = {d.label3Left, d.label3Top, 5055, 855},
           .align = Align::Middle,
           .border = true,
           .colour = 0xFFFFFF,
           .spoken = SpokenRole::Instruction});

    static constexpr const char* rowNames[] = {"Lda1", "Lu1",    "Label6", "Lda2",
                                               "Lu2",  "Label7", "Lris"};
    const char* sign = d.operation == Addition ? " + " : " - ";
    for (std::size_t i = 0; i < row_.size(); ++i) {
        const char* caption = i == 2 ? sign : i == 5 ? " = " : "";
        auto* label = qobject_cast<LabelControl*>(build({.kind = ControlKind::Label,
                                                         .name = rowNames[i],
                                                         .caption = caption,
                                                         .font = arial(48),
                                                         .place = {d.rowLeft, d.rowTop, 0, 0},
                                                         .spoken = SpokenRole::Question}));
        label->setAutoSize(true);
        row_[i] = label;
    }
    digits_ = {row_[0], row_[1], row_[3], row_[4]};

    const BoxSizes& column = d.columnBoxes;
    build({.kind = ControlKind::Label,
           .name = d.tensHeading,
           .caption = "da",
           .font = arial(9.75),
           .place = headingOn(d.tensHeadingLeft, d.headingTop, tensHeadingCentre(d)),
           .align = Align::Centre});
    build(
        {.kind = ControlKind::Label,
         .name = "Label5",
         .caption = "u",
         .font = arial(9.75),
         .place = headingOn(d.unitsHeadingLeft, d.headingTop, d.unitsLeft + column.unitsWidth / 2),
         .align = Align::Centre});

    static constexpr const char* boxNames[] = {"Eda1", "Eu1", "Eda2", "Eu2"};
    for (std::size_t i = 0; i < boxes_.size(); ++i) {
        const bool tens = i % 2 == 0;
        const double top = i < 2 ? d.row1Top : d.row2Top;
        QWidget* box = build({.kind = ControlKind::Label,
                              .name = boxNames[i],
                              .font = arial(36),
                              .place = {tens ? d.tensLeft : d.unitsLeft, top,
                                        tens ? column.tensWidth : column.unitsWidth, column.height},
                              .align = Align::Middle,
                              .border = true,
                              .colour = tens ? kTensColour : kUnitsColour});
        // White digits read on the red and the blue alike.
        setTextColour(box, Qt::white);
        boxes_[i] = qobject_cast<LabelControl*>(box);
    }

    buildLine(QStringLiteral("Line1"), 0, d.underRows, kLineWidth);
    buildLine(QStringLiteral("Line2"), 0, d.signStroke, kLineWidth);
    if (d.plusStroke)
        buildLine(QStringLiteral("Line3"), -1, *d.plusStroke, kLineWidth);

    buildAnswerBox("Edar", d.tensLeft, d.answerBoxes.tensWidth, 1, kTensColour);
    buildAnswerBox("Eur", d.unitsLeft, d.answerBoxes.unitsWidth, d.unitsLength, kUnitsColour);
    tensBox_ = get<TextBoxControl>(u"Edar");
    unitsBox_ = get<TextBoxControl>(u"Eur");
    checkOnEnter(
        unitsBox_, [this] { return emptyBoxReadsAsZero(Question.UnitsAnswer, Question.Row1Units); },
        [this] { unitsTyped(); });
    checkOnEnter(
        tensBox_, [this] { return emptyBoxReadsAsZero(Question.TensAnswer, Question.Row1Tens); },
        [this] { tensTyped(); });

    if (!d.tileUp)
        return;
    auto tile = [this](const char* name, QPointF at) {
        return qobject_cast<LabelControl*>(
            build({.kind = ControlKind::Label,
                   .name = name,
                   .font = arial(13.5),
                   .place = {at.x(), at.y(), kTileWidth, kTileHeight},
                   .align = Align::Middle,
                   .hidden = true,
                   .border = true,
                   .colour = kMagenta}));
    };
    tileUp_ = tile("CambioUp", *d.tileUp);
    tileAt_ = tile("CambioUa", *d.tileAt);
    // Magenta tiles on a magenta background are seen by their edge.
    tileUp_->setEdged(true);
    tileAt_->setEdged(true);
}

void ColumnArithmetic::buildAnswerBox(const char* name, double left, double width, int length,
                                      int colour)
{
    auto* box = qobject_cast<TextBoxControl*>(
        build({.kind = ControlKind::TextBox,
               .name = name,
               .font = arial(36),
               .place = {left, design_.answerTop, width, design_.answerBoxes.height},
               .align = Align::Centre,
               .disabled = true,
               .maxLength = length}));
    // White on the red and the blue, also once the box is locked with the child's answer.
    box->setBoxColours(QColor(static_cast<QRgb>(colour)), Qt::white);
    if (design_.filter)
        box->setKeyFilter(design_.filter);
}

void ColumnArithmetic::afterResize()
{
    layOutRow();
}

void ColumnArithmetic::layOutRow()
{
    // Resize events can arrive while the screen is still being built.
    if (!row_.back())
        return;
    // Each label sized to its caption, the next one starting at its right edge: an empty tens
    // label takes no room, so " 5 + 2 3" closes up.
    for (std::size_t i = 1; i < row_.size(); ++i)
        placeRightAfter(row_[i], row_[i - 1]);
}

void ColumnArithmetic::NewQuestion()
{
    dragging_->cancel();
    if (design_.randomBackground)
        setBackground(RandomBackColour());
    setEnabledKeepingFocusOff(unitsBox_, false);
    setEnabledKeepingFocusOff(tensBox_, false);
    if (tileUp_) {
        tileUp_->hide();
        tileAt_->hide();
    }
    setCaption(row_.back(), QString());
    for (LabelControl* box : boxes_)
        setCaption(box, QString());
    unitsBox_->clear();
    tensBox_->clear();

    Question = drawColumnQuestion(design_.operation, design_.regrouping);
    Row1Pending = Question.Row1Tens != 0 ? 2 : 1;
    Row2Pending = Question.Row2Tens != 0 ? 2 : 1;
    // A units digit 0 is shown; a tens digit 0 is not, so no number starts with 0.
    auto tensCaption = [](int tens) { return tens >= 1 ? SpacedNumeral(tens) : QString(); };
    setCaption(digits_[0], tensCaption(Question.Row1Tens));
    setCaption(digits_[1], SpacedNumeral(Question.Row1Units));
    setCaption(digits_[2], tensCaption(Question.Row2Tens));
    setCaption(digits_[3], SpacedNumeral(Question.Row2Units));
    dragging_->setDraggable(digits_[0], Question.Row1Tens >= 1);
    dragging_->setDraggable(digits_[1], true);
    dragging_->setDraggable(digits_[2], false);
    dragging_->setDraggable(digits_[3], false);
    layOutRow();
    showStep(design_.keys.newQuestion);
}

void ColumnArithmetic::dropped(QWidget* box, LabelControl* label)
{
    if (box == tileAt_) {
        moveTile(label);
        return;
    }
    for (std::size_t k = 0; k < boxes_.size(); ++k) {
        if (boxes_[k] == box)
            dropDigit(k, label);
    }
}

void ColumnArithmetic::dropDigit(std::size_t box, const LabelControl* label)
{
    // A box takes a label showing the digit of its own place (that digit's label, or another
    // showing the same digit), and only while that digit is still to be dropped: a filled box,
    // a box of row 2 before row 1 is complete and the box of a missing tens digit take nothing.
    LabelControl* source = digits_[box];
    if (!dragging_->isDraggable(source) || label->text() != source->text())
        return;
    // Dragging copies: the written row keeps its digits.
    setCaption(boxes_[box], source->text());
    dragging_->setDraggable(source, false);
    if (box < 2) {
        --Row1Pending;
        Controlla1();
    } else {
        --Row2Pending;
        Controlla2();
    }
}

void ColumnArithmetic::Controlla1()
{
    if (Row1Pending != 0)
        return;
    dragging_->setDraggable(digits_[2], Question.Row2Tens >= 1);
    dragging_->setDraggable(digits_[3], true);
    showStep(design_.keys.row1Done);
}

void ColumnArithmetic::Controlla2()
{
    if (Row2Pending != 0)
        return;
    if (design_.operation == Subtraction && tileUp_)
        ControllaSeCambio();
    else
        openUnits(design_.keys.row2Done);
}

void ColumnArithmetic::ControllaSeCambio()
{
    if (Question.Row1Units >= Question.Row2Units) {
        TogliUnita();
        return;
    }
    showTiles(QString());
    showStep(design_.keys.tileToMove);
}

void ColumnArithmetic::TogliUnita()
{
    openUnits(design_.keys.row2Done);
}

void ColumnArithmetic::showTiles(const QString& carried)
{
    setCaption(tileUp_, carried);
    setCaption(tileAt_, QString());
    for (QWidget* tile : {tileUp_, tileAt_}) {
        tile->show();
        tile->raise();
    }
    // The tile is what the child moves next.
    tileUp_->setFocus(Qt::OtherFocusReason);
}

void ColumnArithmetic::moveTile(const LabelControl* label)
{
    // The carried "1" moves once; the exchange is made once, while the tile is still empty.
    const bool addition = design_.operation == Addition;
    if (label != tileUp_ || tileUp_->text() != (addition ? QStringLiteral("1") : QString()))
        return;
    setCaption(tileAt_, QStringLiteral("1"));
    if (addition) {
        setCaption(tileUp_, QString());
        ++Question.TensAnswer;
        openTens(design_.keys.tileMoved);
    } else {
        // Ten more units before the units of row 1, one ten less above its tens.
        setCaption(tileUp_, QStringLiteral("-1"));
        Question.Row1Units = static_cast<std::int16_t>(Question.Row1Units + 10);
        openUnits(design_.keys.tileMoved);
    }
}

void ColumnArithmetic::openUnits(const char* key)
{
    showStep(key);
    unitsBox_->setEnabled(true);
    unitsBox_->clear();
    unitsBox_->setFocus();
}

void ColumnArithmetic::openTens(const char* key)
{
    showStep(key);
    tensBox_->setEnabled(true);
    tensBox_->setFocus();
}

void ColumnArithmetic::showStep(const char* key)
{
    if (key)
        showInstruction(get<QObject>(u"Label3"), GetText(QString::fromLatin1(key)));
}

QString ColumnArithmetic::questionText() const
{
    // The row shows each digit in a label of its own, " 4" " 7": read as the number 47.
    auto number = [](const LabelControl* tens, const LabelControl* units) {
        return tens->text().trimmed() + units->text().trimmed();
    };
    return number(row_[0], row_[1]) + row_[2]->text() + number(row_[3], row_[4]) + row_[5]->text() +
           row_[6]->text();
}

bool ColumnArithmetic::emptyBoxReadsAsZero(int answer, int row1Digit) const
{
    return design_.emptyBox == EmptyBox::ZeroWhenAnswerIsZero ? answer == 0 : row1Digit == 0;
}

void ColumnArithmetic::unitsTyped()
{
    if (!typedAnswerGives(unitsBox_->text(), Question.UnitsAnswer, TypedIn::Digits)) {
        RejectAnswer();
        keepForCorrection(unitsBox_);
        return;
    }
    setEnabledKeepingFocusOff(unitsBox_, false);
    if (design_.operation == Addition && tileUp_ && Question.UnitsAnswer >= 10) {
        // The sum of the units is typed whole; the box keeps its units, the ten is carried.
        showTiles(QStringLiteral("1"));
        Question.UnitsAnswer = static_cast<std::int16_t>(Question.UnitsAnswer - 10);
        unitsBox_->setText(SpacedNumeral(Question.UnitsAnswer));
        showStep(design_.keys.tileToMove);
        return;
    }
    openTens(design_.keys.unitsRight);
}

void ColumnArithmetic::tensTyped()
{
    if (!typedAnswerGives(tensBox_->text(), Question.TensAnswer, TypedIn::Digits)) {
        RejectAnswer();
        keepForCorrection(tensBox_);
        return;
    }
    setEnabledKeepingFocusOff(tensBox_, false);
    setCaption(row_.back(), SpacedNumeral(10 * Question.TensAnswer + Question.UnitsAnswer));
    AcceptAnswer();
    // The last step's text would still ask for the tens: the child is told to go on.
    showStep(kSolvedKey);
}

FormCol1::FormCol1(const FrameVariant& variant) : ColumnArithmetic(variant, kFormCol1) {}

FormCol2::FormCol2(const FrameVariant& variant) : ColumnArithmetic(variant, kFormCol2) {}

FormCol3::FormCol3(const FrameVariant& variant) : ColumnArithmetic(variant, kFormCol3) {}

Form23::Form23(const FrameVariant& variant) : ColumnArithmetic(variant, kForm23) {}

Form24::Form24(const FrameVariant& variant) : ColumnArithmetic(variant, kForm24) {}

Form24a::Form24a(const FrameVariant& variant) : ColumnArithmetic(variant, kForm24a) {}
