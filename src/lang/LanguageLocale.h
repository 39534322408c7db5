#pragma once

#include <QLocale>
#include <QString>

// The locale of a language named in English ("Italian", "german"); the C locale when the name
// is no language Qt knows.
QLocale localeOfLanguage(const QString& name);
// The current language's locale: the one its key "0000" names, or else the one its file is
// named after; the C locale when neither is a language.
QLocale currentLanguageLocale();
