/*
 * Keeps the one function that changes screens and passes requests to it; until it is set,
 * switchScreen() does nothing.
 */
#include "frame/ScreenSwitch.h"

namespace {

ScreenSwitch& installed()
{
    static ScreenSwitch change;
    return change;
}

} // namespace

void setScreenSwitch(ScreenSwitch change)
{
    installed() = std::move(change);
}

void switchScreen(Screen* current, const QString& next)
{
    if (const ScreenSwitch& change = installed())
        change(current, next);
}
