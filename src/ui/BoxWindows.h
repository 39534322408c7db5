#pragma once

#include <QPointer>

class QDialog;
class QWidget;

// A box of the program is a window of its own, which a desktop's window manager could list in
// its taskbar, let a child minimise, or show its panels over the screen for; then the screen,
// blocked by a box nobody sees, ignores every click and key. Held while a box is shown, this
// keeps the box with its screen: out of taskbars and pagers, without a minimise button, and,
// where the window manager keeps layers a program may ask for (IceWM), with its full-screen
// screen above the panels. Should the box be hidden anyway (minimised by a key of the window
// manager, or behind), a press on its screen brings it back. Only X11 knows these hints;
// elsewhere the box is left as it is.
class BoxOnScreen {
public:
    explicit BoxOnScreen(QDialog& box);
    ~BoxOnScreen();
    BoxOnScreen(const BoxOnScreen&) = delete;
    BoxOnScreen& operator=(const BoxOnScreen&) = delete;

private:
    QPointer<QWidget> raisedScreen_; // kept above the panels until the box closes
};
