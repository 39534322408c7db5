#include "lang/Catalogue.h"

#include "app/AppState.h"
#include "app/ProgramFolder.h"
#include "lang/IniFile.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

enum class SettingUse { Read, Write };

QString& startLanguage()
{
    static QString language;
    return language;
}

// An installed program's folder cannot be written, so the user's choice lives in the user's
// configuration folder; until there is one, the installed setting still applies.
QString languageSettingPath(SettingUse use)
{
    const QString fileName = QStringLiteral("LangSetting.ini");
    const QString own = programFile(fileName);
    const QFileInfo folder(programFolder());
    const QFileInfo file(own);
    if (folder.isDir() && folder.isWritable() && (!file.exists() || file.isWritable()))
        return own;
    const QString userFolder = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    if (userFolder.isEmpty())
        return own;
    const QString user = userFolder + u'/' + fileName;
    if (use == SettingUse::Write) {
        QDir().mkpath(userFolder);
        return user;
    }
    return QFileInfo::exists(user) ? user : own;
}

} // namespace

bool isSafeLanguageName(const QString& name)
{
    // ':' would name a drive or an alternate data stream on Windows.
    return !name.contains(u'/') && !name.contains(u'\\') && !name.contains(u"..") &&
           !name.contains(u':') && !name.contains(QChar::Null);
}

QString languageFilePath()
{
    const QString& language = appState().CurrentLanguage;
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

QString readLanguageSetting()
{
    if (!startLanguage().isEmpty())
        return startLanguage();
    const std::optional<QString> language =
        ReadIniValue(languageSettingPath(SettingUse::Read), QStringLiteral("Language"),
                     QStringLiteral("CurrentLanguage"));
    if (!language || !isSafeLanguageName(*language))
        return {};
    return *language;
}

bool writeLanguageSetting(const QString& language)
{
    if (!isSafeLanguageName(language))
        return false;
    startLanguage().clear();
    return WriteIniValue(languageSettingPath(SettingUse::Write), QStringLiteral("Language"),
                         QStringLiteral("CurrentLanguage"), language);
}

QString GetText(const QString& key)
{
    QString& current = appState().CurrentLanguage;
    if (current.isEmpty())
        current = readLanguageSetting(); // stays "" on failure, so the next call tries again
    const QString path = languageFilePath();
    if (path.isEmpty())
        return {};
    return ReadIniValue(path, QStringLiteral("Strings"), key).value_or(QString());
}
