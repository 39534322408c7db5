#include "app/DesktopIdentity.h"

#include "lang/ProgramFolder.h"
#include "ui/RegularFile.h"

#include <QApplication>
#include <QDir>

namespace {

const QString kAppId = QStringLiteral(QUORBELLA_APP_ID);
constexpr int kIconSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};
constexpr qint64 kLargestIconBytes = 4 * 1024 * 1024;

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
            // Read when first drawn, with no further look: a pipe there would stop the program.
            if (regularFileStatus(path, kLargestIconBytes) == RegularFileRead::Status::Read)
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
