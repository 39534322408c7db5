/*
 * Picks the folder that data files are looked up in, builds paths inside it and tells whether it
 * can be written. A folder or answer set by a caller comes before the real one on each call;
 * without one, the folder detected on first need is used.
 */
#include "lang/ProgramFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {

QString& overridden()
{
    static QString folder;
    return folder;
}

QString detectFolder()
{
    const QString own = QCoreApplication::applicationDirPath();
    if (QFileInfo::exists(own + "/LangSetting.ini") || !QDir(own).entryList({"*.lng"}).isEmpty())
        return own;
    const QString installed = QStringLiteral(QUORBELLA_DATA_INSTALL_DIR);
    // A program in /opt/x/bin gets /opt/x/share/quorbella here, which wins over the path fixed at
    // build time.
    const QString relative = QDir::cleanPath(own + "/../share/quorbella");
    if (QFileInfo::exists(relative))
        return relative;
    if (QFileInfo::exists(installed))
        return installed;
    return own;
}

} // namespace

QString programFolder()
{
    if (!overridden().isEmpty())
        return overridden();
    // Detection runs once and asks Qt for the program's directory, so the first call without an
    // override must come after the application object is built.
    static const QString detected = detectFolder();
    return detected;
}

void setProgramFolder(const QString& folder)
{
    overridden() = folder;
}

namespace {

std::optional<bool>& writableAnswer()
{
    static std::optional<bool> answer;
    return answer;
}

} // namespace

bool isProgramFolderWritable()
{
    if (writableAnswer())
        return *writableAnswer();
    const QFileInfo folder(programFolder());
    return folder.isDir() && folder.isWritable();
}

void setProgramFolderWritable(std::optional<bool> writable)
{
    writableAnswer() = writable;
}

QString programFile(const QString& fileName)
{
    QString folder = programFolder();
    if (!folder.endsWith('/') && !folder.endsWith('\\'))
        folder += '/';
    return folder + fileName;
}
