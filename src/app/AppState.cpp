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
