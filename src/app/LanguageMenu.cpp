#include "app/LanguageMenu.h"

#include "app/ScreenFactory.h"
#include "frame/AppState.h"
#include "frame/Feedback.h"
#include "lang/Catalogue.h"
#include "lang/TranslateScreen.h"
#include "ui/ControlText.h"
#include "ui/Dialogs.h"
#include "ui/Screen.h"

#include <QMenu>

namespace {

const QString kItemName = QStringLiteral("mnuLanguage");
const QString kItemTag = QStringLiteral("Multi-Language Support");

} // namespace

LanguageMenu::LanguageMenu(Screen* screen, QMenu* menu)
    : QObject(menu), screen_(screen), menu_(menu)
{
    if (QAction* first = item(0)) {
        first->setCheckable(true);
        setTag(first, kItemTag);
        connect(first, &QAction::triggered, this, [this] { choose(0); });
    }
}

QAction* LanguageMenu::item(int index) const
{
    return screen_->get<QAction>(kItemName, index);
}

QList<QAction*> LanguageMenu::items() const
{
    QList<QAction*> found;
    for (int i = 0; QAction* action = item(i); ++i)
        found.append(action);
    return found;
}

void LanguageMenu::MLSFillMenuLanguages()
{
    // Sorted by name: the file system's own order is not stable. A name the program would
    // refuse is not offered.
    const QStringList names = languageNames();
    if (names.isEmpty()) {
        dialogs().message(Dialogs::Icon::None, {},
                          QStringLiteral("Non è presente alcun file di linguaggio!"));
        return;
    }
    for (int n = 0; n < names.size(); ++n) {
        QAction* action = item(n);
        if (!action) {
            action = screen_->addMenuItem(menu_, kItemName, n, {});
            action->setCheckable(true);
            setTag(action, kItemTag);
            connect(action, &QAction::triggered, this, [this, n] { choose(n); });
        }
        action->setVisible(true);
        setCaption(action, names.at(n)); // a name is shown as it stands, "&" included
    }
    languageState().CurrentLanguage = readLanguageSetting();
    bool marked = false;
    for (QAction* action : items()) {
        const bool current = !marked && caption(action) == languageState().CurrentLanguage;
        action->setChecked(current);
        marked = marked || current;
    }
}

void LanguageMenu::choose(int index)
{
    QAction* chosen = item(index);
    if (!chosen)
        return;
    const QString language = caption(chosen);
    // Without a language file there is nothing to choose, and a good setting must stay.
    if (!isUsableLanguage(language))
        return;
    for (QAction* action : items())
        action->setChecked(false);
    chosen->setChecked(true);
    languageState().CurrentLanguage = language;
    Q_EMIT languageChanged();
    for (Screen* screen : openScreens())
        TranslateScreen(screen);
    if (!writeLanguageSetting(language)) {
        // Otherwise the teacher would find the old language at the next start, unwarned.
        dialogs().message(
            Dialogs::Icon::Error, BoxTitle(),
            catalogueTextOr(QStringLiteral("0064"),
                            QStringLiteral("Non è stato possibile salvare la lingua scelta: vale "
                                           "fino alla chiusura del programma, poi tornerà quella "
                                           "di prima.")));
    }
}
