#include "ui/Controls.h"

#include "app/ProgramFolder.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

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

QString picturePath(const QString& fileName)
{
    return programFile("pictures/" + fileName);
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
    rect.width = hint.width() * kTwipsPerPixel;
    rect.height = hint.height() * kTwipsPerPixel;
    setTwipsGeometry(this, rect);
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

void ButtonControl::setPicture(const QString& path)
{
    setIcon(QIcon(path));
    fitPicture();
}

void ButtonControl::setBackColour(const QColor& colour)
{
    // Kept apart from the palette: a hundred cells repainted per question stay cheap.
    flatColour_ = colour;
    update();
}

void ButtonControl::paintEvent(QPaintEvent* event)
{
    if (!flatColour_.isValid()) {
        QPushButton::paintEvent(event);
        return;
    }
    // The style would shade the colour into a gradient; a child should see the colour itself.
    // The text stays dark when the button is disabled, so a found cell's number still reads.
    QPainter painter(this);
    painter.fillRect(rect(), isDown() ? flatColour_.darker(115) : flatColour_);
    painter.setPen(QColor(0x606060));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    painter.setPen(palette().color(QPalette::Active, QPalette::ButtonText));
    painter.drawText(rect(), Qt::AlignCenter, text());
}

QColor ButtonControl::backColour() const
{
    return flatColour_.isValid() ? flatColour_ : palette().color(QPalette::Button);
}

void ButtonControl::resizeEvent(QResizeEvent* event)
{
    QPushButton::resizeEvent(event);
    fitPicture();
}

void ButtonControl::fitPicture()
{
    if (!icon().isNull()) {
        const int side = std::max(8, height() * 3 / 5);
        setIconSize(QSize(side, side));
    }
}

TextBoxControl::TextBoxControl(QWidget* parent) : QLineEdit(parent) {}

void TextBoxControl::setKeyFilter(KeyFilter filter)
{
    filter_ = std::move(filter);
    setContextMenuPolicy(Qt::NoContextMenu);
    setAcceptDrops(false);
}

void TextBoxControl::keyPressEvent(QKeyEvent* event)
{
    if (!filter_) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    if (event->matches(QKeySequence::Paste))
        return;
    if (event->key() == Qt::Key_Backspace) {
        if (filter_(8) == 8)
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
    if (event->isAutoRepeat())
        return;
    const int key = event->key();
    Q_EMIT keyReleased(key == Qt::Key_Return || key == Qt::Key_Enter ? 13 : key);
}

PanelControl::PanelControl(QWidget* parent) : QFrame(parent)
{
    setFrameShape(QFrame::Box);
    ::setBackColour(this, Qt::white);
}

ImageControl::ImageControl(QWidget* parent) : QLabel(parent)
{
    setScaledContents(true);
}

void ImageControl::setPicture(const QString& path)
{
    setPixmap(QPixmap(path));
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

void LineControl::place()
{
    // The widget is the line's bounding box, widened by the pen so the ends are not cut.
    const double pad = lineWidth_ * kTwipsPerPixel;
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
    painter.setPen(QPen(colour_, lineWidth_, Qt::SolidLine, Qt::FlatCap));
    const QPointF origin = geometry().topLeft();
    auto toLocal = [&](double x, double y) {
        return QPointF(x / kTwipsPerPixel - origin.x(), y / kTwipsPerPixel - origin.y());
    };
    painter.drawLine(toLocal(ends_.x1, ends_.y1), toLocal(ends_.x2, ends_.y2));
}
