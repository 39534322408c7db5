/*
 * Turns language names and codes held in the current language's texts into Qt locales. Each step
 * falls back to a less exact answer when a text names nothing Qt knows.
 */
#include "lang/LanguageLocale.h"

#include "lang/Catalogue.h"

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

QLocale currentLanguageLocale()
{
    const QLocale named = localeOfLanguage(GetText(QStringLiteral("0000")));
    if (named.language() != QLocale::C)
        return named;
    return localeOfLanguage(languageState().CurrentLanguage);
}

QLocale currentVoiceLocale()
{
    const QLocale language = currentLanguageLocale();
    const QLocale named(GetText(QStringLiteral("0090")).trimmed());
    // A code Qt cannot parse gives the C locale, so its language differs and the plain language
    // locale is returned. "en_GB" counts only while the language is English.
    if (language.language() == QLocale::C || named.language() != language.language())
        return language;
    return named;
}
