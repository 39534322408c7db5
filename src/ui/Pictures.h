#pragma once

#include <QPixmap>
#include <QString>
#include <functional>

// The pictures of buttons and icons are files of one folder, which the application names.
// Each file is read once and shared by every control that shows it, so opening screen after
// screen does not read and keep the same pictures again.
void setPictureFolder(std::function<QString()> folder);
// An empty picture when the file is missing, unreadable, or no regular file of a sensible size.
QPixmap picture(const QString& fileName);
// The file's picture, or its larger twin in the folder large/ where the file is smaller than
// the device pixels it is to be drawn at (and the twin is there): pictures are only ever made
// smaller, so their edges stay sharp.
QPixmap pictureFor(const QString& fileName, QSize devicePixels);
