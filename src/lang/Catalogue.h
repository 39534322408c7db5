#pragma once

#include <QString>

// The text of a key in section [Strings] of the current language file; "" when it cannot be
// had. Reads the file on every call: only CurrentLanguage is remembered.
QString GetText(const QString& key);
// Program folder + CurrentLanguage + ".lng" (or the listed file with the extension in capitals);
// empty when CurrentLanguage is not a safe name.
QString languageFilePath();
// CurrentLanguage of [Language] in LangSetting.ini; "" when missing, unreadable or unsafe.
QString readLanguageSetting();
bool writeLanguageSetting(const QString& language);
// A language name is only ever a file name in the program folder.
bool isSafeLanguageName(const QString& name);
