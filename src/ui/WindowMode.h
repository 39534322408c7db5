#pragma once

// Screens normally fill the display without a frame, as in a classroom. In windowed mode (for
// a teacher preparing lessons on a laptop) every screen opens as an ordinary window with a
// title bar, at its design size.
bool windowedScreens();
void setWindowedScreens(bool windowed);
