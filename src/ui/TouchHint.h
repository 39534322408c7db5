#pragma once

class QLabel;
class QString;
class QWidget;

// A few words shown above a control after a finger or a pen worked it: what its tooltip says,
// which a finger cannot hover to see, and how a finger works it. A bubble over the screen for
// some seconds that takes no press, so that what lies under it still answers the next tap.
void showTouchHint(QWidget* control, const QString& text);
// The bubble shown now on the control's window, or nullptr.
QLabel* shownTouchHint(const QWidget* window);
