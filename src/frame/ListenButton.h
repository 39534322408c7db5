#pragma once

#include <functional>

class QMainWindow;
class QPushButton;

// The "listen" button of an exercise screen while reading aloud is on: a loudspeaker at the
// right end of the menu bar, where it covers nothing of the design at any display size, as
// tall as the screen's "avanti" is drawn (its design height, designShare of the screen's
// design height, scaled to the window's height). A press runs listen; it takes no focus, so
// the answer box keeps it.
QPushButton* addListenButton(QMainWindow* screen, double designShare, std::function<void()> listen);
