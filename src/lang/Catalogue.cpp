#include "lang/Catalogue.h"

#include "lang/IniFile.h"
#include "lang/ProgramFolder.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QLocale>
#include <QStandardPaths>
#include <algorithm>

namespace {

enum class SettingUse { Read, Write };

QString& startLanguage()
{
    static QString language;
    return language;
}

QHash<QString, bool>& startChoices()
{
    static QHash<QString, bool> choices;
    return choices;
}

const QString kSettingFileName = QStringLiteral("LangSetting.ini");
const QString kLanguageSection = QStringLiteral("Language");
const QString kLanguageKey = QStringLiteral("CurrentLanguage");
const QString kChoicesSection = QStringLiteral("Choices");

struct SettingFile {
    QString path;
    bool installedDefault = false; // the setting shipped with an installed program
};

// An installed program's folder cannot be written, so the user's choice lives in the user's
// configuration folder; until there is one, the installed setting still applies.
SettingFile languageSettingFile(SettingUse use)
{
    const QString& fileName = kSettingFileName;
    const QString own = programFile(fileName);
    const QFileInfo file(own);
    if (isProgramFolderWritable() && (!file.exists() || file.isWritable()))
        return {own};
    const QString userFolder = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    if (userFolder.isEmpty())
        return {own};
    const QString user = userFolder + u'/' + fileName;
    if (use == SettingUse::Write) {
        QDir().mkpath(userFolder);
        return {user};
    }
    if (QFileInfo::exists(user))
        return {user};
    return {own, true};
}

struct StoredValue {
    QString value;
    bool installedDefault = false; // read from the setting shipped with an installed program
};

// What the setting holds for the key. The user's file may hold a menu choice before any
// language, and a value it lacks is still the installed setting's.
StoredValue storedValue(const QString& section, const QString& key)
{
    const SettingFile file = languageSettingFile(SettingUse::Read);
    const QString value = ReadIniValue(file.path, section, key).value_or(QString());
    const QString own = programFile(kSettingFileName);
    if (!value.isEmpty() || file.path == own)
        return {value, file.installedDefault};
    return {ReadIniValue(own, section, key).value_or(QString()), true};
}

QString systemLanguage()
{
    return QLocale::languageToString(QLocale().language());
}

} // namespace

LanguageState& languageState()
{
    static LanguageState state;
    return state;
}

bool isSafeLanguageName(const QString& name)
{
    // ':' would name a drive or an alternate data stream on Windows.
    return !name.contains(u'/') && !name.contains(u'\\') && !name.contains(u"..") &&
           !name.contains(u':') && !name.contains(QChar::Null);
}

QStringList languageNames()
{
    const QStringList files =
        QDir(programFolder())
            .entryList({QStringLiteral("*.lng")}, QDir::Files, QDir::Name | QDir::IgnoreCase);
    QStringList names;
    for (const QString& file : files) {
        const QString name = file.chopped(4);
        if (isSafeLanguageName(name) && IniFile::isReadable(programFile(file)))
            names.append(name);
    }
    return names;
}

bool isUsableLanguage(const QString& name)
{
    if (name.isEmpty() || !isSafeLanguageName(name))
        return false;
    // The usual case needs no list of every language: the file spelt as the name is.
    if (IniFile::isReadable(programFile(name + QStringLiteral(".lng"))))
        return true;
    return languageNames().contains(name);
}

QString fallbackLanguage()
{
    const QStringList names = languageNames();
    for (const QString& wanted : {systemLanguage(), QStringLiteral("Italian")}) {
        if (names.contains(wanted))
            return wanted;
    }
    return names.value(0);
}

QString languageFilePath()
{
    const QString& language = languageState().CurrentLanguage;
    if (!isSafeLanguageName(language))
        return {};
    const QString path = programFile(language + QStringLiteral(".lng"));
    if (QFileInfo::exists(path))
        return path;
    // The language menu also lists files whose extension is written in capitals.
    const QStringList files =
        QDir(programFolder()).entryList({QStringLiteral("*.lng")}, QDir::Files, QDir::Name);
    for (const QString& file : files) {
        if (file.chopped(4) == language)
            return programFile(file);
    }
    return path;
}

void setStartLanguage(const QString& language)
{
    startLanguage() = language;
}

QString storedLanguageSetting()
{
    return storedValue(kLanguageSection, kLanguageKey).value;
}

QString readLanguageSetting()
{
    if (!startLanguage().isEmpty())
        return startLanguage();
    // The first start of an installed program speaks the user's language when it is shipped;
    // the shipped setting only names the default for everyone else.
    const StoredValue stored = storedValue(kLanguageSection, kLanguageKey);
    if (stored.installedDefault && isUsableLanguage(systemLanguage()))
        return systemLanguage();
    const QString& language = stored.value;
    // A screen or a question box must never come up without its text.
    return isUsableLanguage(language) ? language : fallbackLanguage();
}

bool writeLanguageSetting(const QString& language)
{
    if (!isSafeLanguageName(language))
        return false;
    startLanguage().clear();
    return WriteIniValue(languageSettingFile(SettingUse::Write).path, kLanguageSection,
                         kLanguageKey, language);
}

void setStartChoice(const QString& key, bool on)
{
    startChoices().insert(key, on);
}

void clearStartChoices()
{
    startChoices().clear();
}

std::optional<bool> readChoiceSetting(const QString& key)
{
    if (const auto start = startChoices().constFind(key); start != startChoices().constEnd())
        return *start;
    const QString value = storedValue(kChoicesSection, key).value.trimmed();
    if (value == u'1')
        return true;
    if (value == u'0')
        return false;
    return std::nullopt;
}

bool writeChoiceSetting(const QString& key, bool on)
{
    startChoices().remove(key);
    return WriteIniValue(languageSettingFile(SettingUse::Write).path, kChoicesSection, key,
                         on ? QStringLiteral("1") : QStringLiteral("0"));
}

namespace {

// The name a save of the setting gives its temporary: the setting's name, a dot and six letters
// or digits. Told apart by hand: a regular expression engine would be loaded for this alone.
bool isSettingTemporary(const QString& name)
{
    constexpr qsizetype kSuffixLength = 6;
    const QString prefix = kSettingFileName + u'.';
    if (name.size() != prefix.size() + kSuffixLength || !name.startsWith(prefix))
        return false;
    return std::all_of(name.begin() + prefix.size(), name.end(),
                       [](QChar c) { return c.unicode() < 128 && (c.isLetter() || c.isDigit()); });
}

} // namespace

void removeLeftoverSettingTemporaries()
{
    constexpr qint64 kSaveSeconds = 60;
    QStringList folders{QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation)};
    if (isProgramFolderWritable())
        folders.prepend(programFolder());
    const QDateTime now = QDateTime::currentDateTime();
    for (const QString& folder : folders) {
        if (folder.isEmpty())
            continue;
        // Every file, told apart below: a name filter would be matched by a regular expression.
        const QFileInfoList files = QDir(folder).entryInfoList(QDir::Files | QDir::Hidden);
        for (const QFileInfo& file : files) {
            if (isSettingTemporary(file.fileName()) &&
                file.lastModified().secsTo(now) > kSaveSeconds)
                QFile::remove(file.filePath());
        }
    }
}

QString GetText(const QString& key)
{
    QString& current = languageState().CurrentLanguage;
    if (current.isEmpty())
        current = readLanguageSetting(); // stays "" without any language file: tried again later
    const QString path = languageFilePath();
    if (path.isEmpty())
        return {};
    return ReadIniValue(path, QStringLiteral("Strings"), key).value_or(QString());
}

QString catalogueTextOr(const QString& key, const QString& fallback)
{
    const QString text = GetText(key);
    return text.isEmpty() ? fallback : text;
}
