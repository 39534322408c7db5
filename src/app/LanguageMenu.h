#pragma once

#include <QObject>

class QAction;
class QMenu;
class Screen;

// The language menu of the main menu: one item per language file beside the program, the
// current language checked, a choice translating the open screens and remembered for the
// next start.
class LanguageMenu : public QObject {
    Q_OBJECT
public:
    // The menu already holds its design item mnuLanguage(0).
    LanguageMenu(Screen* screen, QMenu* menu);

    void MLSFillMenuLanguages();
    void choose(int index);
    QList<QAction*> items() const;

Q_SIGNALS:
    // CurrentLanguage has changed; the open screens are translated right after.
    void languageChanged();

private:
    QAction* item(int index) const;

    Screen* screen_;
    QMenu* menu_;
};
