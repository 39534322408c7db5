/*
 * Keeps one table from screen name to maker; opening looks the maker up, runs it and takes the new
 * screen through load, show and activate, in that order.
 */
#include "ui/ScreenFactory.h"

#include "ui/Screen.h"

#include <QApplication>
#include <QHash>

namespace {

// Built on first use, so even static initialisers can register screens.
QHash<QString, ScreenMaker>& makers()
{
    static QHash<QString, ScreenMaker> table;
    return table;
}

} // namespace

void registerScreen(const QString& name, ScreenMaker maker)
{
    // A second maker under the same name replaces the first.
    makers().insert(name, std::move(maker));
}

bool isScreenAvailable(const QString& name)
{
    return makers().contains(name);
}

Screen* openScreen(const QString& name)
{
    const auto found = makers().constFind(name);
    if (found == makers().constEnd())
        return nullptr;
    Screen* screen = (*found)();
    screen->load();
    screen->show();
    screen->activate();
    return screen;
}

QList<Screen*> openScreens()
{
    QList<Screen*> screens;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* screen = qobject_cast<Screen*>(widget); screen && screen->isVisible())
            screens.append(screen);
    }
    return screens;
}

Screen* replaceScreen(Screen* current, const QString& next)
{
    Screen* opened = openScreen(next);
    // With an unregistered name the current screen stays open.
    if (opened && current)
        current->close();
    return opened;
}
