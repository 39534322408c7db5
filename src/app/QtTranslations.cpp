#include "app/QtTranslations.h"

#include "frame/AppState.h"
#include "lang/Catalogue.h"
#include "ui/Dialogs.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <memory>

QLocale localeOfLanguage(const QString& name)
{
    const QString wanted = name.trimmed();
    for (int code = QLocale::AnyLanguage + 1; code <= QLocale::LastLanguage; ++code) {
        const auto language = static_cast<QLocale::Language>(code);
        if (QLocale::languageToString(language).compare(wanted, Qt::CaseInsensitive) == 0)
            return QLocale(language);
    }
    return QLocale::c();
}

namespace {

void installQtTranslator()
{
    static std::unique_ptr<QTranslator> installed;
    if (installed) {
        QCoreApplication::removeTranslator(installed.get());
        installed.reset();
    }
    QLocale locale = localeOfLanguage(GetText(QStringLiteral("0000")));
    if (locale.language() == QLocale::C)
        locale = localeOfLanguage(languageState().CurrentLanguage);
    if (locale.language() == QLocale::C)
        return;
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return;
    QCoreApplication::installTranslator(translator.get());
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
