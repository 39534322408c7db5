/*
 * Builds and paints one key of the on-screen pad. The kind given to the constructor decides what
 * the key types, its accessible name, its colour and its sign. Each paint starts from the current
 * size and button state: first the rounded body, then the sign in the ink colour, with all
 * measures taken as shares of the shorter side so the key can have any size. The three draw
 * helpers work inside the square they are handed and use the pen already set on the painter.
 */
#include "frame/PadKey.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>

namespace {

const QColor kCharacterKey(0xFFFFFF);
const QColor kBackspaceKey(0xFFC44D); // amber: it takes away
const QColor kEnterKey(0x1E8C3A);     // green: it answers
const QColor kEdge(0x404040);

QColor keyColour(PadKey::Kind kind)
{
    switch (kind) {
    case PadKey::Kind::Backspace:
        return kBackspaceKey;
    case PadKey::Kind::Enter:
        return kEnterKey;
    // Both typing kinds share the white fill. Without a default label, a compiler can warn about a
    // kind added later.
    case PadKey::Kind::Character:
    case PadKey::Kind::Blank:
        break;
    }
    return kCharacterKey;
}

// A square of the given side centred in area.
QRectF centredSquare(const QRectF& area, double side)
{
    return {area.center().x() - side / 2, area.center().y() - side / 2, side, side};
}

} // namespace

// A blank key stores a space whatever character is passed in. The other kinds keep what they are
// given, so Backspace and Enter need a null QChar from the caller to type nothing.
PadKey::PadKey(Kind kind, QChar character, QWidget* parent)
    : QAbstractButton(parent), kind_(kind),
      character_(kind == Kind::Blank ? QChar(u' ') : character)
{
    setObjectName(QStringLiteral("padKey"));
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::PointingHandCursor);
    switch (kind) {
    case Kind::Character:
        setText(QString(character));
        break;
    case Kind::Blank:
        // This key and the next two have their sign drawn and no button text, so a screen reader
        // needs a name for them.
        setAccessibleName(QStringLiteral("blank"));
        break;
    case Kind::Backspace:
        setAccessibleName(QStringLiteral("backspace"));
        break;
    case Kind::Enter:
        setAccessibleName(QStringLiteral("enter"));
        break;
    }
}

// The caption is stored for any kind, but only an Enter key paints it and takes it as its
// accessible name, in place of "enter".
void PadKey::setCaption(const QString& caption)
{
    caption_ = caption;
    if (kind_ == Kind::Enter)
        setAccessibleName(caption);
    update();
}

void PadKey::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The shorter side sets the scale, so a wide key gets no thicker lines than a square one: 240
    // by 120 gives side 120 and edge 5.
    const double side = std::min(width(), height());
    const double edge = std::max(1.0, side / 24);
    QColor fill = keyColour(kind_);
    if (isDown())
        fill = fill.darker(125);
    // A key that cannot be pressed now (the box is locked) is drawn faded.
    painter.setOpacity(isEnabled() ? 1.0 : 0.4);
    // A pen is centred on its path, so the body is drawn in by half the edge; otherwise the outer
    // half of the outline would be cut off.
    const QRectF body = QRectF(rect()).adjusted(edge / 2, edge / 2, -edge / 2, -edge / 2);
    painter.setPen(QPen(kEdge, edge));
    painter.setBrush(fill);
    painter.drawRoundedRect(body, side / 8, side / 8);

    const QColor ink = kind_ == Kind::Enter ? QColor(Qt::white) : QColor(Qt::black);
    painter.setPen(QPen(ink, std::max(2.0, side / 14), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    // On a 100 by 100 key the character is 55 pixels high, the blank sign gets a square of 60 and
    // the backspace sign one of 70.
    switch (kind_) {
    case Kind::Character: {
        QFont font(QStringLiteral("Arial"));
        font.setBold(true);
        font.setPixelSize(std::max(8, static_cast<int>(side * 0.55)));
        painter.setFont(font);
        painter.drawText(rect(), Qt::AlignCenter, text());
        break;
    }
    case Kind::Blank:
        drawBlank(painter, centredSquare(rect(), side * 0.6));
        break;
    case Kind::Backspace:
        drawBackspace(painter, centredSquare(rect(), side * 0.7));
        break;
    case Kind::Enter: {
        // The tick, and under it (or beside it, on a wide key) the key's name.
        const bool wide = width() >= 1.8 * height();
        QFont font(QStringLiteral("Arial"));
        font.setBold(true);
        font.setPixelSize(std::max(7, static_cast<int>(side * (wide ? 0.3 : 0.2))));
        painter.setFont(font);
        const QRectF room = QRectF(rect()).adjusted(edge * 2, edge * 2, -edge * 2, -edge * 2);
        QRectF tick;
        QRectF words;
        if (wide) {
            // On a 240 by 120 key the room is 220 by 100. The tick gets a square of 80 from x 20
            // to 100, and the words run from 110 to 230.
            tick = centredSquare(QRectF(room.left(), room.top(), room.height(), room.height()),
                                 room.height() * 0.8);
            words = QRectF(tick.right() + edge * 2, room.top(),
                           room.right() - tick.right() - edge * 2, room.height());
        } else {
            // Without a caption no height is set aside, and the tick is centred in the whole room.
            const double textHeight = caption_.isEmpty() ? 0 : painter.fontMetrics().height();
            tick = centredSquare(
                QRectF(room.left(), room.top(), room.width(), room.height() - textHeight),
                std::min(room.width(), room.height() - textHeight) * 0.8);
            words = QRectF(room.left(), room.bottom() - textHeight, room.width(), textHeight);
        }
        drawTick(painter, tick);
        if (!caption_.isEmpty()) {
            // drawTick leaves its thicker pen on the painter, so the plain ink is set again for
            // the words.
            painter.setPen(ink);
            // A name too long for its space ends in an ellipsis instead of running over the key's
            // edge.
            const QString shown = painter.fontMetrics().elidedText(caption_, Qt::ElideRight,
                                                                   static_cast<int>(words.width()));
            painter.drawText(words, (wide ? Qt::AlignLeft : Qt::AlignHCenter) | Qt::AlignVCenter,
                             shown);
        }
        break;
    }
    }
}

void PadKey::drawBackspace(QPainter& painter, const QRectF& a) const
{
    // An arrow-headed tag pointing left with a cross in it: the sign of the key on keyboards.
    QPainterPath tag;
    tag.moveTo(a.left(), a.center().y());
    tag.lineTo(a.left() + a.width() * 0.3, a.top() + a.height() * 0.22);
    tag.lineTo(a.right(), a.top() + a.height() * 0.22);
    tag.lineTo(a.right(), a.bottom() - a.height() * 0.22);
    tag.lineTo(a.left() + a.width() * 0.3, a.bottom() - a.height() * 0.22);
    tag.closeSubpath();
    painter.drawPath(tag);
    // The cross sits right of the middle, at 0.62 of the width, because the arrow head takes up
    // the left 0.3.
    const QPointF centre(a.left() + a.width() * 0.62, a.center().y());
    const double arm = a.height() * 0.13;
    painter.drawLine(centre + QPointF(-arm, -arm), centre + QPointF(arm, arm));
    painter.drawLine(centre + QPointF(-arm, arm), centre + QPointF(arm, -arm));
}

void PadKey::drawBlank(QPainter& painter, const QRectF& a) const
{
    // The open bracket under the line that keyboards print on their space bar.
    QPainterPath bracket;
    bracket.moveTo(a.left(), a.top() + a.height() * 0.45);
    bracket.lineTo(a.left(), a.top() + a.height() * 0.7);
    bracket.lineTo(a.right(), a.top() + a.height() * 0.7);
    bracket.lineTo(a.right(), a.top() + a.height() * 0.45);
    painter.drawPath(bracket);
}

void PadKey::drawTick(QPainter& painter, const QRectF& a) const
{
    QPen pen = painter.pen();
    // Changes only the width, so the colour and round ends chosen in paintEvent stay. The floor of
    // 3 keeps the tick bold on small keys.
    pen.setWidthF(std::max(3.0, a.height() / 7));
    painter.setPen(pen);
    QPainterPath tick;
    tick.moveTo(a.left() + a.width() * 0.12, a.top() + a.height() * 0.55);
    tick.lineTo(a.left() + a.width() * 0.4, a.top() + a.height() * 0.82);
    tick.lineTo(a.left() + a.width() * 0.9, a.top() + a.height() * 0.2);
    painter.drawPath(tick);
}
