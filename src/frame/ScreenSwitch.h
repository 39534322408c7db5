#pragma once

#include <QString>
#include <functional>

class Screen;

// Only the program's opener knows every screen, so a screen that hands over to another (an
// exercise left for its menu) asks here, and the opener answers from start-up on.
using ScreenSwitch = std::function<void(Screen* current, const QString& next)>;
void setScreenSwitch(ScreenSwitch change);
// Opens next, then closes current.
void switchScreen(Screen* current, const QString& next);
