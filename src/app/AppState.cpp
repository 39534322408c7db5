/*
 * Holds the one shared AppState, replaced in place on reset, and reads mode numbers strictly: "07"
 * gives 0.
 */
#include "app/AppState.h"

#include "ui/clsResize.h"

AppState& appState()
{
    static AppState state;
    return state;
}

void resetAppState()
{
    appState() = AppState{};
}

int exerciseModeNumber(const QString& mode, int last)
{
    bool ok = false;
    const int number = mode.toInt(&ok);
    return ok && number >= 1 && number <= last && mode == QString::number(number) ? number : 0;
}
