#pragma once

#include <QString>
#include <optional>

// The language in use, by the name of its file without ".lng"; "" until the first lookup reads
// it from the setting. The language menu changes it.
struct LanguageState {
    QString CurrentLanguage;
};
LanguageState& languageState();

// The text of a key in section [Strings] of the current language file; "" when it cannot be
// had. Reads the file on every call: only CurrentLanguage is remembered.
QString GetText(const QString& key);
// GetText, or the fallback where the language file gives no text for the key.
QString catalogueTextOr(const QString& key, const QString& fallback);
// Program folder + CurrentLanguage + ".lng" (or the listed file with the extension in capitals);
// empty when CurrentLanguage is not a safe name.
QString languageFilePath();
// CurrentLanguage of [Language] in LangSetting.ini when it names a language that can be used;
// otherwise (no setting, an empty or refused name, a name with no file) fallbackLanguage().
// While a start language is set, that language instead.
QString readLanguageSetting();
// The name the setting holds, whatever it is; "" when there is none.
QString storedLanguageSetting();
// Also ends the start language: the user's own choice wins from then on.
bool writeLanguageSetting(const QString& language);
// A language for this run only (from the command line): read as the setting until a language
// is written, while LangSetting.ini keeps the saved choice. "" ends it.
void setStartLanguage(const QString& language);
// The main menu's choices (large text, read aloud), kept beside the language in section
// [Choices] of LangSetting.ini as "1" or "0"; nullopt when the setting holds neither. A start
// choice (from the command line) is read instead for this run, until the choice is written.
std::optional<bool> readChoiceSetting(const QString& key);
bool writeChoiceSetting(const QString& key, bool on);
void setStartChoice(const QString& key, bool on);
void clearStartChoices();
// A language name is only ever a file name in the program folder.
bool isSafeLanguageName(const QString& name);
// The languages that can be chosen: the language files beside the program whose names are
// safe and that can be read, by name (without ".lng"), sorted without regard to case.
QStringList languageNames();
bool isUsableLanguage(const QString& name);
// The language of the system's locale when its file is there, else Italian, else the first
// language by name; "" when there is no language file at all.
QString fallbackLanguage();
