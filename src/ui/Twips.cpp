/*
 * Converts between design twips and pixels and keeps a widget's fractional geometry in a property
 * on the widget itself. Setting stores the exact rectangle and then rounds it to pixels. Reading
 * prefers the stored one, so repeated calculations lose nothing to rounding.
 */
#include "ui/Twips.h"

#include "ui/Monitor.h"

#include <QVariant>
#include <QWidget>
#include <cmath>

namespace {

QSizeF& fixedDisplay()
{
    static QSizeF size;
    return size;
}

constexpr const char* kTwipsProperty = "twipsGeometry";

} // namespace

QSizeF displaySizeTwips()
{
    if (!fixedDisplay().isEmpty())
        return fixedDisplay();
    return QSizeF(programMonitorGeometry().size()) * kTwipsPerPixel;
}

QPointF displayOriginTwips()
{
    return QPointF(programMonitorGeometry().topLeft()) * kTwipsPerPixel;
}

void setDisplaySizeTwips(QSizeF size)
{
    fixedDisplay() = size;
}

int twipsToPixels(double twips)
{
    // Halves round away from zero: 22.5 twips are 1.5 pixels and give 2.
    return static_cast<int>(std::lround(twips / kTwipsPerPixel));
}

TwipsRect twipsGeometry(const QWidget* widget)
{
    const QVariant stored = widget->property(kTwipsProperty);
    // The stored rectangle wins even after a plain setGeometry, which leaves the property
    // untouched.
    if (stored.isValid()) {
        const QRectF r = stored.toRectF();
        return {r.x(), r.y(), r.width(), r.height()};
    }
    const QRect g = widget->geometry();
    return {g.x() * kTwipsPerPixel, g.y() * kTwipsPerPixel, g.width() * kTwipsPerPixel,
            g.height() * kTwipsPerPixel};
}

void placeRightAfter(QWidget* follower, const QWidget* leader)
{
    const TwipsRect before = twipsGeometry(leader);
    TwipsRect place = twipsGeometry(follower);
    place.left = before.left + before.width;
    setTwipsGeometry(follower, place);
}

void setTwipsGeometry(QWidget* widget, const TwipsRect& rect)
{
    widget->setProperty(kTwipsProperty, QRectF(rect.left, rect.top, rect.width, rect.height));
    // Round the edges, not the size, so neighbouring controls keep touching.
    const int left = twipsToPixels(rect.left);
    const int top = twipsToPixels(rect.top);
    // A left of 7 and a width of 16 end at 23 twips: pixels 0 to 2, just where a neighbour
    // starting at 23 begins.
    const int right = twipsToPixels(rect.left + rect.width);
    const int bottom = twipsToPixels(rect.top + rect.height);
    widget->setGeometry(left, top, std::max(0, right - left), std::max(0, bottom - top));
}
