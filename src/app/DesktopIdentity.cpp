#include "app/DesktopIdentity.h"

#include "lang/ProgramFolder.h"
#include "ui/RegularFile.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QImageReader>
#include <QPixmap>

namespace {

const QString kAppId = QStringLiteral(QUORBELLA_APP_ID);
// The sizes window managers draw a window's icon at (title bar, taskbar, window list), twice
// as large on a display of scale 2. Larger ones serve launchers and menus, which take them
// from the installed icon theme through the menu entry: in the window they only cost memory,
// held as pictures and sent again to the display.
constexpr int kIconSizes[] = {16, 22, 24, 32, 48, 64, 128};
constexpr qint64 kLargestIconBytes = 4 * 1024 * 1024;

// A PNG file as a picture, read as PNG: telling its format by its bytes would load every
// image plugin. Only a regular file of a sensible size is read: a pipe there would stop the
// program.
QPixmap pngFile(const QString& path)
{
    RegularFileRead file = readRegularFile(path, kLargestIconBytes);
    if (!file.ok())
        return {};
    QBuffer bytes(&file.bytes);
    QImageReader reader(&bytes, "png");
    reader.setAutoDetectImageFormat(false);
    return QPixmap::fromImage(reader.read());
}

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
            if (const QPixmap picture = pngFile(path); !picture.isNull())
                icon.addPixmap(picture);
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
