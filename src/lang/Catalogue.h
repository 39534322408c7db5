#pragma once

#include <QString>

// The text of a key in section [Strings] of the current language file; "" when it cannot be
// had. Reads the file on every call: only CurrentLanguage is remembered.
QString GetText(const QString& key);
// Program folder + CurrentLanguage + ".lng" (or the listed file with the extension in capitals);
// empty when CurrentLanguage is not a safe name.
QString languageFilePath();
// CurrentLanguage of [Language] in LangSetting.ini; "" when missing, unreadable or unsafe.
// While a start language is set, that language instead.
QString readLanguageSetting();
// Also ends the start language: the user's own choice wins from then on.
bool writeLanguageSetting(const QString& language);
// A language for this run only (from the command line): read as the setting until a language
// is written, while LangSetting.ini keeps the saved choice. "" ends it.
void setStartLanguage(const QString& language);
// A language name is only ever a file name in the program folder.
bool isSafeLanguageName(const QString& name);
