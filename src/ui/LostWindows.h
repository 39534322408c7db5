#pragma once

#include <functional>

// Another program can destroy a window of the program behind the toolkit's back (a window
// manager's or a script's "close window", xdotool windowclose): the toolkit then keeps a window
// that nobody sees, and the program would run on with nothing on the display. This watches the
// display for it: a lost box is closed as if cancelled, and when no screen of the program is
// left on the display, the boxes open over it are closed the same way and allGone runs (once
// the event that told of it, and the boxes' answers, have been handled).
// Installing it again replaces the handler. Only X11 tells of such a loss; elsewhere it never
// runs.
void watchForLostWindows(std::function<void()> allGone);
