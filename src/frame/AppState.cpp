/*
 * Keeps the program-wide state in one function-local static, built on first use, and puts it back
 * together with the language state and start choices.
 */
#include "frame/AppState.h"

#include "lang/Catalogue.h"
#include "ui/clsResize.h"

AppState& appState()
{
    static AppState state;
    return state;
}

void resetAppState()
{
    appState() = AppState{};
    languageState() = LanguageState{};
    clearStartChoices();
}

void storeOperation(int whole, int part)
{
    AppState& state = appState();
    state.Whole = static_cast<std::int16_t>(whole);
    state.SecondPart = static_cast<std::int16_t>(part);
    // Derived, so the two parts add up to the whole: 12 and 5 leave 7.
    state.FirstPart = static_cast<std::int16_t>(whole - part);
}

int exerciseModeNumber(const QString& mode, int last)
{
    bool ok = false;
    const int number = mode.toInt(&ok);
    return ok && number >= 1 && number <= last && mode == QString::number(number) ? number : 0;
}
