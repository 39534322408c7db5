#pragma once

#include <QRect>

class QScreen;
class QWidget;

// With a second monitor or a projector, the screens fill the monitor the program is on: until
// a screen has been shown there, the one under the pointer (or else the primary one); from then
// on, the one the last screen shown is on, also after it was moved to another.
QScreen* programMonitor();
// The program's monitor on the desktop, in logical pixels; 800 x 600 at 0,0 without any.
QRect programMonitorGeometry();
// A screen has been placed on, or moved to, a monitor: the next screens open there.
void followMonitorOf(const QWidget* window);
// As at start, before any screen was shown (tests).
void forgetProgramMonitor();
