/*
 * Holds the windowed mode and the last window place for the whole program.
 */
#include "ui/WindowMode.h"

namespace {

bool& windowed()
{
    static bool value = false;
    return value;
}

WindowPlace& kept()
{
    static WindowPlace place;
    return place;
}

} // namespace

bool windowedScreens()
{
    return windowed();
}

void setWindowedScreens(bool on)
{
    windowed() = on;
    // Setting the mode, even to the same value, forgets the kept place.
    kept() = {};
}

WindowPlace keptWindowPlace()
{
    return kept();
}

void keepWindowPlace(const WindowPlace& place)
{
    kept() = place;
}
