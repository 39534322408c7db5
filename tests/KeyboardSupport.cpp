#include "KeyboardSupport.h"

#include "ui/Screen.h"

#include <QApplication>
#include <QTest>
#include <QWindow>

namespace {

// On a real display the window manager or the X server gives a new window the keyboard a
// moment after it is shown.
QWindow* keyboardWindow(Screen* screen)
{
    if (!screen->isActiveWindow())
        (void)QTest::qWaitForWindowActive(screen->windowHandle(), 2000);
    return screen->windowHandle();
}

} // namespace

void pressKey(Screen* screen, Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QTest::keyClick(keyboardWindow(screen), key, modifiers);
}

void typeOnKeyboard(Screen* screen, const QString& text)
{
    keyboardWindow(screen);
    for (const QChar ch : text) {
        const auto key = Qt::Key(ch.isLetter() ? ch.toUpper().unicode() : ch.unicode());
        QTest::sendKeyEvent(QTest::Click, screen->windowHandle(), key, QString(ch), Qt::NoModifier);
    }
}

void pressEnter(Screen* screen)
{
    pressKey(screen, Qt::Key_Return);
}

bool tabTo(Screen* screen, const QWidget* control)
{
    // Every control of the largest screen, twice over.
    for (int presses = 0; presses < 300; ++presses) {
        if (focused() == control)
            return true;
        pressKey(screen, Qt::Key_Tab);
    }
    return focused() == control;
}

QWidget* focused()
{
    return QApplication::focusWidget();
}
