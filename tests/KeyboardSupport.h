#pragma once

#include <QString>
#include <Qt>

class Screen;
class QWidget;

// Keys as a keyboard sends them: to the screen's window, so they reach whatever has the focus
// there, shortcuts and menus included.
void pressKey(Screen* screen, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
// Each character of the text, accented letters too.
void typeOnKeyboard(Screen* screen, const QString& text);
void pressEnter(Screen* screen);
// Tab pressed until the control has the focus; false when it never comes round.
bool tabTo(Screen* screen, const QWidget* control);
// The control with the keyboard focus, or nullptr.
QWidget* focused();
