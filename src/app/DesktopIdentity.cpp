#include "app/DesktopIdentity.h"

#include "lang/ProgramFolder.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>

namespace {

const QString kAppId = QStringLiteral(QUORBELLA_APP_ID);
constexpr int kIconSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};

} // namespace

QIcon programIcon()
{
    const QStringList themeFolders = {programFile(QStringLiteral("icons")),
                                      QDir::cleanPath(programFile(QStringLiteral("../icons")))};
    for (const QString& folder : themeFolders) {
        QIcon icon;
        for (const int size : kIconSizes) {
            const QString path = QStringLiteral("%1/hicolor/%2x%2/apps/%3.png")
                                     .arg(folder, QString::number(size), kAppId);
            if (QFileInfo::exists(path))
                icon.addFile(path, QSize(size, size));
        }
        if (!icon.isNull())
            return icon;
    }
    return QIcon::fromTheme(kAppId);
}

void setUpDesktopIdentity()
{
    // Lets the desktop match the windows with their menu entry, so they show its icon and name.
    QGuiApplication::setDesktopFileName(kAppId);
}

void setUpProgramIcon()
{
    QApplication::setWindowIcon(programIcon());
}
