#pragma once

class QWidget;

// A double tap or a double click on an entry opens one screen only: the second press of the pair
// would land on the screen the first one opened and act on whatever it met there. So a screen
// opened by a press ignores the presses of the same hand (mouse, finger or pen) that come at the
// same place within the desktop's double-click interval of that press; a press elsewhere acts.

// Follows the program's presses and keys from now on; more calls change nothing.
void watchPresses();
// The screen was just opened by the input last made, which may have been a press.
void ignoreSecondPress(QWidget* screen);
// Whether the press that opened the screen was a finger's or a pen's: that child has no mouse.
bool openedByFingerOrPen(const QWidget* screen);
