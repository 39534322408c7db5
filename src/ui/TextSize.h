#pragma once

#include <QSizeF>

class QFont;
class QWidget;

// The large-text choice as the ui layer sees it; the assembly passes it down at start-up and at
// every change. Off, every font keeps its design size.
void setLargeText(bool on);

// How much larger than designed type is drawn in a window of the given size, both in pixels:
// with large text on, the smaller of its two shares of the window it has on an 800 x 600
// display, never below 1; always 1 when off.
double textScale(QSizeF window, QSizeF windowAt800x600);
// The same for a box or dialog over the whole display.
double displayTextScale();
// A design font grown by scale (a scale of 1 gives the design font itself).
QFont scaledFont(const QFont& design, double scale);

// Check boxes and option buttons whose tick box or dot is as large as their text, at any size
// of that text.
void useTextSizedIndicator(QWidget* box);
