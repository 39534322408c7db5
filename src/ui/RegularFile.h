#pragma once

#include <QByteArray>
#include <QString>

// The files the program reads (settings, pictures, sounds, a style sheet) can be replaced by
// anything: a pipe would block the reader for ever, a device (a link to /dev/zero) would never
// end. So they are read only when they are regular files (links followed) of at most a bound,
// and never opened in a way that could wait.
struct RegularFileRead {
    enum class Status { Read, Missing, NotRegular, TooLarge, Unreadable };
    Status status = Status::Missing;
    QByteArray bytes; // the whole file when Read

    bool ok() const { return status == Status::Read; }
};

RegularFileRead readRegularFile(const QString& path, qint64 maxBytes);
// The same judgement without reading: what readRegularFile would answer, as far as the file's
// description tells (Read for a regular file within the bound).
RegularFileRead::Status regularFileStatus(const QString& path, qint64 maxBytes);
