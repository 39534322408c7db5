#include "ui/WindowMode.h"

namespace {

bool& windowed()
{
    static bool value = false;
    return value;
}

} // namespace

bool windowedScreens()
{
    return windowed();
}

void setWindowedScreens(bool on)
{
    windowed() = on;
}
