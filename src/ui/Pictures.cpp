#include "ui/Pictures.h"

#include "ui/RegularFile.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QImageReader>

namespace {

// Far more than any button's picture, even drawn on the largest display.
constexpr qint64 kLargestPictureBytes = 16 * 1024 * 1024;

std::function<QString()>& pictureFolder()
{
    static std::function<QString()> folder = [] { return QDir::currentPath(); };
    return folder;
}

} // namespace

void setPictureFolder(std::function<QString()> folder)
{
    pictureFolder() = std::move(folder);
}

QPixmap picture(const QString& fileName)
{
    static QHash<QString, QPixmap> loaded;
    const QString path = QDir(pictureFolder()()).filePath(fileName);
    const auto found = loaded.constFind(path);
    if (found != loaded.constEnd())
        return *found;
    // The format its name gives: guessing it would load every image plugin, at the start too.
    RegularFileRead file = readRegularFile(path, kLargestPictureBytes);
    QPixmap read;
    if (file.ok()) {
        QBuffer bytes(&file.bytes);
        QImageReader reader(&bytes, QFileInfo(fileName).suffix().toLatin1());
        reader.setAutoDetectImageFormat(false);
        read = QPixmap::fromImage(reader.read());
    }
    loaded.insert(path, read);
    return read;
}

QPixmap pictureFor(const QString& fileName, QSize devicePixels)
{
    const QPixmap usual = picture(fileName);
    if (usual.width() >= devicePixels.width() && usual.height() >= devicePixels.height())
        return usual;
    const QPixmap large = picture(QStringLiteral("large/") + fileName);
    return large.isNull() ? usual : large;
}
