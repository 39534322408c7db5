#pragma once

#include <QList>
#include <QString>
#include <functional>

class Screen;

// Every screen is opened by name through here: created, loaded, shown, then activated.
using ScreenMaker = std::function<Screen*()>;

void registerScreen(const QString& name, ScreenMaker maker);
bool isScreenAvailable(const QString& name);
// Returns the opened screen; nullptr for a name nobody registered, or while another screen
// is still opening (a double-click).
Screen* openScreen(const QString& name);
// The screens shown now (closed ones may still wait for deletion).
QList<Screen*> openScreens();
// Opens the successor, then closes the screen that opened it.
Screen* replaceScreen(Screen* current, const QString& next);
