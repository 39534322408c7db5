#pragma once

#include <QPointF>
#include <QSize>
#include <QSizeF>

class QWidget;

// Design geometry is in twips: 15 twips make one logical pixel at 96 dpi.
constexpr double kTwipsPerPixel = 15.0;

struct TwipsRect {
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;
};

// The smallest display the screens are made for, in logical pixels: every caption fits there.
inline constexpr QSize kSmallestDisplay{800, 600};

// The display's logical size in twips: the monitor the program is on (see Monitor.h). Tests can
// fix it; an empty size restores the real one.
QSizeF displaySizeTwips();
void setDisplaySizeTwips(QSizeF size);
// Where that monitor's top left corner is on the desktop, in twips.
QPointF displayOriginTwips();

// A control's geometry in twips, as last set through setTwipsGeometry (so fractional values
// survive), or read from its pixel geometry when never set that way.
TwipsRect twipsGeometry(const QWidget* widget);
void setTwipsGeometry(QWidget* widget, const TwipsRect& rect);
int twipsToPixels(double twips);
// Moves follower so that its left edge is leader's right edge (a box after a written
// operation, the next label of a written row); its top and size stay.
void placeRightAfter(QWidget* follower, const QWidget* leader);
