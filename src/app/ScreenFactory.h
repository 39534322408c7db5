#pragma once

#include <QList>
#include <QString>
#include <functional>

class Screen;

// Every screen is opened by name through here: created, translated, given a new Fitter that
// sizes it to 75 % of the display, loaded, shown, then activated.
using ScreenMaker = std::function<Screen*()>;

void registerScreen(const QString& name, ScreenMaker maker);
bool isScreenAvailable(const QString& name);
// The screen made, not yet loaded or shown; nullptr for a name nobody registered.
Screen* createScreen(const QString& name);
// Returns the opened screen; nullptr for a name nobody registered, or while another screen
// is still opening (a double-click).
Screen* openScreen(const QString& name);
// The screens shown now (closed ones may still wait for deletion).
QList<Screen*> openScreens();
// Opens the successor, then closes the screen that opened it.
Screen* replaceScreen(Screen* current, const QString& next);

// The load steps every screen shares: translated from the current language file, then a new
// Fitter bound to it sizes it to 75 % of the display.
void translateAndFit(Screen* screen);
