#pragma once

#include <QRect>

// Screens normally fill the display without a frame, as in a classroom. In windowed mode (for
// a teacher preparing lessons on a laptop) every screen opens as an ordinary window with a
// title bar, at its design size; once the teacher has moved or sized one, the next screens open
// where that one was, as large.
bool windowedScreens();
void setWindowedScreens(bool windowed);

// Where the last windowed screen stood (its inner area on the desktop, without the frame a
// window manager adds) and whether it was maximised. An invalid geometry until a windowed
// screen has been placed.
struct WindowPlace {
    QRect geometry;
    bool maximised = false;
};
WindowPlace keptWindowPlace();
void keepWindowPlace(const WindowPlace& place);
