/*
 * Swaps the toolkit's own texts to the current language, then gives the boxes their button texts
 * from the language file. It can run again at each change of language, since the previous
 * translator goes first.
 */
#include "app/QtTranslations.h"

#include "lang/Catalogue.h"
#include "lang/LanguageLocale.h"
#include "ui/Dialogs.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <memory>

namespace {

void installQtTranslator()
{
    static std::unique_ptr<QTranslator> installed;
    if (installed) {
        // Removed before the early returns below, so a language without texts leaves no old ones
        // showing.
        QCoreApplication::removeTranslator(installed.get());
        installed.reset();
    }
    const QLocale locale = currentLanguageLocale();
    if (locale.language() == QLocale::C)
        return;
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return;
    QCoreApplication::installTranslator(translator.get());
    // The application does not own its translators, so this static keeps it alive.
    installed = std::move(translator);
}

} // namespace

void loadQtTranslations()
{
    installQtTranslator();
    // Qt has no texts for some languages (Albanian); the language file has.
    setBoxButtonTexts({GetText(QStringLiteral("0069")), GetText(QStringLiteral("0070")),
                       GetText(QStringLiteral("0071")), GetText(QStringLiteral("0072"))});
}
