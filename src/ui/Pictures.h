#pragma once

#include <QPixmap>
#include <QString>
#include <functional>

// The pictures of buttons and icons are files of one folder, which the application names.
// Each file is read once and shared by every control that shows it, so opening screen after
// screen does not read and keep the same pictures again.
void setPictureFolder(std::function<QString()> folder);
// An empty picture when the file is missing or unreadable.
QPixmap picture(const QString& fileName);
