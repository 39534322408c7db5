#include "app/Startup.h"

#include "app/DesktopIdentity.h"
#include "app/FormMenu.h"
#include "app/QtTranslations.h"
#include "app/ScreenFactory.h"
#include "app/SingleInstance.h"
#include "frame/AppState.h"
#include "frame/Random.h"
#include "frame/ReadAloud.h"
#include "lang/Catalogue.h"
#include "ui/Dialogs.h"
#include "words/NumberToWords.h"

#include <QApplication>
#include <QDebug>
#include <QFont>
#include <QPixmapCache>
#include <QStyleFactory>
#include <algorithm>
#include <memory>

namespace {

bool anotherCopyIsRunning()
{
    // Kept for the whole run once taken; a refused attempt leaves the running copy's lock alone.
    static std::unique_ptr<SingleInstance> held;
    if (held)
        return false;
    const QString path = SingleInstance::defaultLockPath();
    auto attempt = std::make_unique<SingleInstance>(path);
    if (attempt->heldByAnotherCopy())
        return true;
    if (attempt->isFirst())
        held = std::move(attempt);
    else
        qWarning().noquote()
            << "Quorbella: the lock" << path
            << "cannot be made, so a second copy would not be noticed; starting anyway.";
    return false;
}

} // namespace

QString wordsLanguageFor(const QString& languageName)
{
    const QStringList& names = wordsLanguageNames();
    const QString wanted = languageName.trimmed();
    const auto found = std::find_if(names.begin(), names.end(), [&wanted](const QString& name) {
        return name.compare(wanted, Qt::CaseInsensitive) == 0;
    });
    return QString::number(found == names.end() ? 1 : found - names.begin() + 1);
}

void SelectWordsLanguage()
{
    appState().WordsLanguage = wordsLanguageFor(GetText(QStringLiteral("0000")));
}

void setUpApplication()
{
    QApplication::setApplicationName(QStringLiteral("quorbella"));
    QApplication::setApplicationDisplayName(QStringLiteral("Quorbella"));
    setUpDesktopIdentity();
    if (QStyle* style = QStyleFactory::create(QStringLiteral("Fusion")))
        QApplication::setStyle(style);
    // The style keeps drawn buttons and boxes in the toolkit's pixmap cache, keyed by their size.
    // Every screen and display gives its controls other sizes, so the entries only churn, and the
    // keys of the ones pushed out pile up: memory grew as long as a child played. Drawing those
    // few controls afresh costs less.
    QPixmapCache::setCacheLimit(0);
    QFont::insertSubstitution(QStringLiteral("Comic Sans MS"), QStringLiteral("Comic Neue"));
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
    setDialogs(spokenBoxes(setDialogs(nullptr)));
    registerAllScreens();
}

bool StartProgram()
{
    randomSource().reseed();
    if (anotherCopyIsRunning()) {
        loadQtTranslations(); // the box's own button in the same language
        dialogs().message(
            Dialogs::Icon::Error, QStringLiteral("Error"),
            catalogueTextOr(QStringLiteral("0073"),
                            QStringLiteral("E' già stata avviata una copia di questo programma!")));
        return false;
    }
    AppState& state = appState();
    state.SoundsOn = kTrue;
    readMenuChoices();
    SelectWordsLanguage();
    loadQtTranslations();
    state.MaxNumber = 99;
    openScreen(QStringLiteral("FormAvvio"));
    readCommonTexts();
    return true;
}

void followCurrentLanguage()
{
    SelectWordsLanguage();
    readCommonTexts();
    loadQtTranslations();
}

void readCommonTexts()
{
    for (int key = 1; key <= 6; ++key)
        appState().CommonTexts[static_cast<std::size_t>(key - 1)] =
            GetText(QStringLiteral("%1").arg(key, 4, 10, QLatin1Char('0')));
}
