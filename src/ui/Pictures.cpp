#include "ui/Pictures.h"

#include <QDir>
#include <QHash>

namespace {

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
    const QPixmap read(path);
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
