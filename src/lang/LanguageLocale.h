#pragma once

#include <QLocale>
#include <QString>

// The locale of a language named in English ("Italian", "german"); the C locale when the name
// is no language Qt knows.
QLocale localeOfLanguage(const QString& name);
// The current language's locale: the one its key "0000" names, or else the one its file is
// named after; the C locale when neither is a language.
QLocale currentLanguageLocale();
// The locale whose voice reads the current language aloud: the current language's locale,
// in the country its file names under key "0090" ("en_GB") when that is a country of the same
// language.
QLocale currentVoiceLocale();
