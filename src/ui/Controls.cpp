#include "ui/Controls.h"

#include "ui/ButtonBevels.h"
#include "ui/Pictures.h"

#include <QKeyEvent>
#include <QMetaMethod>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// Pixels between a button's picture and its caption.
constexpr int kPictureGap = 6;
// Smaller than this, a button's picture no longer shows what it is.
constexpr int kSmallestPicture = 16;
// Room left free on each side of a caption, so it does not touch the button's edges.
constexpr int kCaptionMargin = 2;

// A picture made smaller to the size it is drawn at, in the display's own pixels: the files are
// larger than any picture is drawn, so they are never enlarged and their edges stay sharp.
QPixmap shrunk(const QString& fileName, QSize shown, qreal pixelRatio)
{
    const QSize device = shown * pixelRatio;
    QPixmap scaled =
        pictureFor(fileName, device).scaled(device, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    scaled.setDevicePixelRatio(pixelRatio);
    return scaled;
}

// A disabled button's picture: its own shapes in pale grey, so it plainly cannot be pressed.
QPixmap greyed(const QPixmap& pixmap)
{
    QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const int grey = 128 + qGray(line[x]) / 2;
            line[x] = qRgba(grey, grey, grey, qAlpha(line[x]) / 2);
        }
    }
    QPixmap grey = QPixmap::fromImage(image);
    grey.setDevicePixelRatio(pixmap.devicePixelRatio());
    return grey;
}

double luminance(const QColor& colour)
{
    auto channel = [](double c) {
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) +
           0.0722 * channel(colour.blueF());
}

bool isEnterKey(const QKeyEvent& key)
{
    return key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter;
}

// Black or white, whichever stands out more on the background.
QColor textColourOn(const QColor& background)
{
    const double light = luminance(background);
    const double onBlack = (light + 0.05) / 0.05;
    const double onWhite = 1.05 / (light + 0.05);
    return onWhite > onBlack ? QColor(Qt::white) : QColor(Qt::black);
}

// The colour of the background a control stands on.
QColor colourBeneath(const QWidget* control)
{
    return control->parentWidget() ? control->parentWidget()->palette().color(QPalette::Window)
                                   : QColor(Qt::white);
}

// a and b mixed, with share parts of b.
QColor mixed(const QColor& a, const QColor& b, double share)
{
    auto mix = [share](int x, int y) { return qRound(x + (y - x) * share); };
    return QColor(mix(a.red(), b.red()), mix(a.green(), b.green()), mix(a.blue(), b.blue()));
}

// What a disabled flat button shows: its colour gone pale and greyish, its caption faint.
constexpr double kFadedToGrey = 0.65;
constexpr double kFadedCaption = 0.5;
const QColor kFadeGrey(0xC0C0C0);

// A line that stands out is this many times as wide, with an edge of this many pixels.
constexpr int kStandingOutWidth = 3;
constexpr int kStandingOutEdge = 2;

} // namespace

void setBackColour(QWidget* widget, const QColor& colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    palette.setColor(QPalette::Button, colour);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

void setEnabledKeepingFocusOff(QWidget* widget, bool enabled)
{
    if (!enabled && widget->hasFocus())
        widget->clearFocus();
    widget->setEnabled(enabled);
}

QColor backColour(const QWidget* widget)
{
    return widget->palette().color(QPalette::Window);
}

LabelControl::LabelControl(QWidget* parent) : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
}

void LabelControl::setAutoSize(bool on)
{
    autoSize_ = on;
    setWordWrap(!on);
    fitToText();
}

void LabelControl::setCaption(const QString& text)
{
    setText(text);
    fitToText();
}

void LabelControl::fitToText()
{
    if (!autoSize_)
        return;
    TwipsRect rect = twipsGeometry(this);
    const QSize hint = sizeHint();
    // The toolkit gives an empty label the width of a character; an empty caption takes no room,
    // so a row of labels closes up over it.
    rect.width = text().isEmpty() ? 0 : hint.width() * kTwipsPerPixel;
    rect.height = hint.height() * kTwipsPerPixel;
    setTwipsGeometry(this, rect);
}

void LabelControl::changeEvent(QEvent* event)
{
    QLabel::changeEvent(event);
    // Larger type takes more room.
    if (event->type() == QEvent::FontChange)
        fitToText();
}

void LabelControl::setMarked(bool on)
{
    if (marked_ == on)
        return;
    marked_ = on;
    update();
}

void LabelControl::setEdged(bool on)
{
    if (edged_ == on)
        return;
    edged_ = on;
    update();
}

void LabelControl::paintEvent(QPaintEvent* event)
{
    if (!marked_) {
        QLabel::paintEvent(event);
        if (edged_) {
            // As wide as the edge of a line that stands out, wider on a larger label.
            const int edge = std::max(kStandingOutEdge, std::min(width(), height()) / 16);
            QPainter painter(this);
            painter.setPen(QPen(textColourOn(colourBeneath(this)), edge, Qt::SolidLine,
                                Qt::SquareCap, Qt::MiterJoin));
            painter.drawRect(
                QRectF(rect()).adjusted(edge / 2.0, edge / 2.0, -edge / 2.0, -edge / 2.0));
        }
        return;
    }
    // Bright yellow with a black edge: no background colour of the screens is like it, and the
    // label's own text stays on top.
    QPainter(this).fillRect(rect(), QColor(0xFFFF00));
    QLabel::paintEvent(event);
    QPainter painter(this);
    painter.setPen(QPen(Qt::black, 3));
    painter.drawRect(QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5));
}

void LabelControl::mouseReleaseEvent(QMouseEvent* event)
{
    QLabel::mouseReleaseEvent(event);
    if (rect().contains(event->position().toPoint()))
        Q_EMIT clicked();
}

ButtonControl::ButtonControl(QWidget* parent) : QPushButton(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    // Enter on a focused button presses it, so a second Enter after a right answer goes on.
    setAutoDefault(true);
}

void ButtonControl::setCaption(const QString& text)
{
    setText(text);
    // The toolkit takes an "&" of the text for a shortcut; the caption has none.
    setShortcut(QKeySequence());
}

void ButtonControl::setPicture(const QString& fileName)
{
    pictureFile_ = fileName;
    picture_ = picture(fileName);
    shownPicture_ = {};
    update();
}

void ButtonControl::setBackColour(const QColor& colour)
{
    // Kept apart from the palette: a hundred cells repainted per question stay cheap.
    flatColour_ = colour;
    update();
}

void ButtonControl::setKeepsLookWhenDisabled(bool keeps)
{
    keepsLookWhenDisabled_ = keeps;
    update();
}

QColor ButtonControl::backColour() const
{
    return flatColour_.isValid() ? flatColour_ : palette().color(QPalette::Button);
}

QRect ButtonControl::contentsArea() const
{
    QStyleOptionButton option;
    initStyleOption(&option);
    return style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
}

bool ButtonControl::captionFits(const QRect& area) const
{
    const QRect needed =
        fontMetrics().boundingRect(area, Qt::AlignCenter | Qt::TextWordWrap, text());
    return needed.width() <= area.width() && needed.height() <= area.height();
}

// The picture and the caption side by side, centred together.
ButtonControl::Layout ButtonControl::besideLayout(QSize picture) const
{
    const QRect contents = contentsArea();
    const int pictureRoom = picture.isEmpty() ? 0 : picture.width() + kPictureGap;
    const QRect caption = contents.adjusted(pictureRoom + kCaptionMargin, 0, -kCaptionMargin, 0);
    if (picture.isEmpty())
        return {{}, caption, caption};
    const int textWidth =
        text().isEmpty() ? 0
                         : fontMetrics()
                               .boundingRect(caption, Qt::AlignCenter | Qt::TextWordWrap, text())
                               .width();
    const int left = contents.left() + (contents.width() - pictureRoom - textWidth) / 2;
    return {QRect(QPoint(left, caption.center().y() - picture.height() / 2), picture), caption,
            QRect(left + pictureRoom, caption.top(), textWidth, caption.height())};
}

ButtonControl::Layout ButtonControl::layout() const
{
    if (picture_.isNull())
        return besideLayout({});
    // Small pictures are drawn larger on a large display: the picture follows the button.
    const int side = std::max(8, height() * 3 / 5);
    const QSize full = picture_.size().scaled(side, side, Qt::KeepAspectRatio);
    const Layout beside = besideLayout(full);
    if (text().isEmpty() || captionFits(beside.caption))
        return beside;

    const QRect contents = contentsArea();
    const QRect wide = contents.adjusted(kCaptionMargin, 0, -kCaptionMargin, 0);
    const int textHeight =
        fontMetrics().boundingRect(wide, Qt::AlignCenter | Qt::TextWordWrap, text()).height();
    const QSize above = full.boundedTo(
        QSize(wide.width(), contents.height() - textHeight - kPictureGap - 2 * kCaptionMargin));
    const QSize shownAbove = picture_.size().scaled(above, Qt::KeepAspectRatio);
    if (captionFits(wide) &&
        std::min(shownAbove.width(), shownAbove.height()) >= kSmallestPicture) {
        const int top = contents.top() +
                        (contents.height() - shownAbove.height() - kPictureGap - textHeight) / 2;
        const QRect picture(QPoint(contents.center().x() - shownAbove.width() / 2, top),
                            shownAbove);
        const QRect caption(wide.left(), picture.bottom() + 1 + kPictureGap, wide.width(),
                            textHeight);
        return {picture, caption, caption};
    }

    // Too low for the picture above: a smaller one beside the caption, if one still shows.
    for (int smaller = full.height() - 1; smaller >= kSmallestPicture; --smaller) {
        const Layout fitted =
            besideLayout(picture_.size().scaled(smaller, smaller, Qt::KeepAspectRatio));
        if (captionFits(fitted.caption))
            return fitted;
    }
    return besideLayout({});
}

QRect ButtonControl::captionArea() const
{
    return layout().caption;
}

QRect ButtonControl::pictureArea() const
{
    return layout().picture;
}

QRect ButtonControl::captionPlace() const
{
    return layout().text;
}

void ButtonControl::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    const bool faded = flatColour_.isValid() && !isEnabled() && !keepsLookWhenDisabled_;
    const QColor fill = faded ? mixed(flatColour_, kFadeGrey, kFadedToGrey) : flatColour_;
    if (flatColour_.isValid()) {
        // The style would shade the colour into a gradient; a child should see the colour
        // itself.
        painter.fillRect(rect(), isDown() ? fill.darker(115) : fill);
        painter.setPen(QColor(faded ? 0xA0A0A0 : 0x606060));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    } else {
        QStyleOptionButton option;
        initStyleOption(&option);
        option.text.clear();
        option.icon = QIcon();
        painter.drawPixmap(option.rect.topLeft(), buttonBevel(option, this));
    }
    const Layout places = layout();
    if (!places.picture.isEmpty()) {
        if (shownPicture_.size() != places.picture.size() * devicePixelRatioF()) {
            shownPicture_ = shrunk(pictureFile_, places.picture.size(), devicePixelRatioF());
            greyPicture_ = greyed(shownPicture_);
        }
        painter.drawPixmap(places.picture.topLeft(), isEnabled() ? shownPicture_ : greyPicture_);
    }
    // A flat cell's number stays dark when the cell is disabled, so a found cell still reads.
    QPalette colours = palette();
    if (flatColour_.isValid()) {
        const QColor text = textColourOn(fill);
        colours.setColor(QPalette::ButtonText, faded ? mixed(text, fill, kFadedCaption) : text);
    }
    style()->drawItemText(&painter, places.text, Qt::AlignCenter | Qt::TextWordWrap, colours,
                          isEnabled() || flatColour_.isValid(), text(), QPalette::ButtonText);
}

TextBoxControl::TextBoxControl(QWidget* parent) : QLineEdit(parent)
{
    setBoxColours(palette().color(QPalette::Active, QPalette::Base),
                  palette().color(QPalette::Active, QPalette::Text));
}

void TextBoxControl::setBoxColours(const QColor& background, const QColor& text)
{
    QPalette colours = palette();
    for (const QPalette::ColorGroup group :
         {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        colours.setColor(group, QPalette::Base, background);
        colours.setColor(group, QPalette::Text, text);
    }
    setPalette(colours);
}

void TextBoxControl::setKeyFilter(KeyFilter filter)
{
    filter_ = std::move(filter);
    setContextMenuPolicy(Qt::NoContextMenu);
    setAcceptDrops(false);
}

void TextBoxControl::selectForReplacement()
{
    selectAll();
    replaceable_ = true;
}

void TextBoxControl::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    if (replaceable_)
        selectAll();
}

void TextBoxControl::focusOutEvent(QFocusEvent* event)
{
    // The release of an Enter pressed here now goes to another control.
    enterPressedHere_ = false;
    QLineEdit::focusOutEvent(event);
}

void TextBoxControl::mousePressEvent(QMouseEvent* event)
{
    // The child places the cursor: the text is edited, no longer replaced.
    replaceable_ = false;
    QLineEdit::mousePressEvent(event);
}

void TextBoxControl::keyPressEvent(QKeyEvent* event)
{
    if (isEnterKey(*event) && !event->isAutoRepeat())
        enterPressedHere_ = true;
    switch (event->key()) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
        break;
    case Qt::Key_Backspace:
        if (replaceable_ && selectedText() == text()) {
            deselect();
            end(false);
        }
        Q_FALLTHROUGH();
    default:
        replaceable_ = false;
    }
    typeKey(event);
}

void TextBoxControl::typeKey(QKeyEvent* event)
{
    if (!filter_) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    if (event->matches(QKeySequence::Paste))
        return;
    if (event->key() == Qt::Key_Backspace) {
        if (filter_(kBackspaceCode) == kBackspaceCode)
            QLineEdit::keyPressEvent(event);
        return;
    }
    const QString text = event->text();
    if (text.size() != 1 || !text.at(0).isPrint()) {
        // Navigation, Enter and other keys without a character are not typing.
        QLineEdit::keyPressEvent(event);
        return;
    }
    const int code = filter_(text.at(0).unicode());
    if (code == 0)
        return;
    if (code == text.at(0).unicode()) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    QKeyEvent replaced(event->type(), event->key(), event->modifiers(), QString(QChar(code)),
                       event->isAutoRepeat(), event->count());
    QLineEdit::keyPressEvent(&replaced);
}

void TextBoxControl::keyReleaseEvent(QKeyEvent* event)
{
    QLineEdit::keyReleaseEvent(event);
    if (event->isAutoRepeat() || !isEnterKey(*event))
        return;
    if (std::exchange(enterPressedHere_, false))
        Q_EMIT enterReleased();
}

PanelControl::PanelControl(QWidget* parent) : QFrame(parent)
{
    setFrameShape(QFrame::Box);
    ::setBackColour(this, Qt::white);
}

ImageControl::ImageControl(QWidget* parent) : QWidget(parent) {}

void ImageControl::setPicture(const QString& fileName)
{
    pictureFile_ = fileName;
    picture_ = picture(fileName);
    shown_ = {};
    update();
}

QRect ImageControl::pictureArea() const
{
    if (picture_.isNull())
        return {};
    const QSize shown = picture_.size().scaled(size(), Qt::KeepAspectRatio);
    return QRect(QPoint((width() - shown.width()) / 2, (height() - shown.height()) / 2), shown);
}

void ImageControl::paintEvent(QPaintEvent*)
{
    if (picture_.isNull())
        return;
    const QRect area = pictureArea();
    if (shown_.size() != area.size() * devicePixelRatioF())
        shown_ = shrunk(pictureFile_, area.size(), devicePixelRatioF());
    QPainter(this).drawPixmap(area.topLeft(), shown_);
}

ShapeControl::ShapeControl(Shape shape, QWidget* parent) : QWidget(parent), shape_(shape) {}

void ShapeControl::setFillColour(const QColor& colour)
{
    fill_ = colour;
    update();
}

void ShapeControl::setBorder(bool on)
{
    border_ = on;
    update();
}

void ShapeControl::setDivisions(int parts)
{
    divisions_ = parts;
    update();
}

void ShapeControl::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (shape_ == Shape::Rectangle && !border_) {
        // Every pixel of the widget, so rods in a column line up to the pixel.
        painter.fillRect(rect(), fill_);
    } else {
        painter.setRenderHint(QPainter::Antialiasing, shape_ == Shape::Circle);
        painter.setBrush(fill_);
        painter.setPen(border_ ? QPen(Qt::black, 1) : Qt::NoPen);
        // Inside the widget whatever the pen, so every shape is whole.
        const QRectF area = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        if (shape_ == Shape::Circle)
            painter.drawEllipse(area);
        else
            painter.drawRect(area);
    }
    if (shape_ != Shape::Rectangle || divisions_ <= 1)
        return;
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(fill_.darker(170), 1));
    const bool across = width() >= height();
    const int length = across ? width() : height();
    // Inside the border, which stays whole round the shape.
    const int inset = border_ ? 1 : 0;
    for (int i = 1; i < divisions_; ++i) {
        const int at = length * i / divisions_;
        if (across)
            painter.drawLine(at, inset, at, height() - 1 - inset);
        else
            painter.drawLine(inset, at, width() - 1 - inset, at);
    }
}

void ShapeControl::mousePressEvent(QMouseEvent* event)
{
    QWidget::mousePressEvent(event);
    Q_EMIT pressed(event->button());
    // A shape that acts on a press keeps it, so the press does not go on to the background,
    // which would take the focus off the answer box.
    if (isSignalConnected(QMetaMethod::fromSignal(&ShapeControl::pressed)))
        event->accept();
}

LineControl::LineControl(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void LineControl::setEnds(const Ends& ends)
{
    ends_ = ends;
    place();
}

void LineControl::setLineWidth(int pixels)
{
    lineWidth_ = std::max(1, pixels);
    place();
}

void LineControl::setColour(const QColor& colour)
{
    colour_ = colour;
    update();
}

void LineControl::setEdged(bool on)
{
    if (edged_ == on)
        return;
    edged_ = on;
    place();
}

void LineControl::setStandsOut(bool on)
{
    if (standsOut_ == on)
        return;
    standsOut_ = on;
    place();
}

int LineControl::coreWidth() const
{
    return standsOut_ ? kStandingOutWidth * lineWidth_ : lineWidth_;
}

int LineControl::drawnWidth() const
{
    return coreWidth() + (standsOut_ || edged_ ? 2 * kStandingOutEdge : 0);
}

void LineControl::place()
{
    // The widget is the line's bounding box, widened by the pen so the ends are not cut.
    const double pad = drawnWidth() * kTwipsPerPixel;
    const double left = std::min(ends_.x1, ends_.x2) - pad;
    const double top = std::min(ends_.y1, ends_.y2) - pad;
    const double right = std::max(ends_.x1, ends_.x2) + pad;
    const double bottom = std::max(ends_.y1, ends_.y2) + pad;
    setTwipsGeometry(this, {left, top, right - left, bottom - top});
    update();
}

void LineControl::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPointF origin = geometry().topLeft();
    auto toLocal = [&](double x, double y) {
        return QPointF(x / kTwipsPerPixel - origin.x(), y / kTwipsPerPixel - origin.y());
    };
    const QLineF line(toLocal(ends_.x1, ends_.y1), toLocal(ends_.x2, ends_.y2));
    if (drawnWidth() > coreWidth()) {
        painter.setPen(
            QPen(textColourOn(colourBeneath(this)), drawnWidth(), Qt::SolidLine, Qt::SquareCap));
        painter.drawLine(line);
    }
    painter.setPen(QPen(colour_, coreWidth(), Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(line);
}
