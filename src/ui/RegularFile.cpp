/*
 * Judges a file by its description first and reads it whole only if that judgement is Read. Both
 * versions of the reader, one on Unix descriptors and one on QFile, start with regularFileStatus
 * and hand back its refusal with no bytes. The file can change between that look and the read, so
 * the size bound is tested again on what was really read. Nothing is kept between calls.
 */
#include "ui/RegularFile.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

using Status = RegularFileRead::Status;

Status regularFileStatus(const QString& path, qint64 maxBytes)
{
    const QFileInfo info(path);
    // Links are followed, so a link whose target is gone counts as missing.
    if (!info.exists())
        return Status::Missing;
    if (!info.isFile())
        return Status::NotRegular;
    if (info.size() > maxBytes)
        return Status::TooLarge;
    return info.isReadable() ? Status::Read : Status::Unreadable;
}

#ifdef Q_OS_UNIX

namespace {

// Closes the descriptor however the read ends.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    // A copy would close the same descriptor twice.
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

} // namespace

RegularFileRead readRegularFile(const QString& path, qint64 maxBytes)
{
    const Status looked = regularFileStatus(path, maxBytes);
    if (looked != Status::Read)
        return {looked, {}};
    // Without waiting even if a pipe took the file's place since it was looked at; what was
    // opened is looked at once more.
    const Descriptor file(
        ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    // The look found the file, so ENOENT here means it went away in between.
    if (file.get() < 0)
        return {errno == ENOENT ? Status::Missing : Status::Unreadable, {}};
    struct stat opened = {};
    if (::fstat(file.get(), &opened) != 0)
        return {Status::Unreadable, {}};
    if (!S_ISREG(opened.st_mode))
        return {Status::NotRegular, {}};
    if (opened.st_size > maxBytes)
        return {Status::TooLarge, {}};
    // It may grow while it is read: one byte over the bound tells.
    QByteArray bytes(static_cast<qsizetype>(std::min<qint64>(opened.st_size, maxBytes) + 1),
                     Qt::Uninitialized);
    qsizetype filled = 0;
    // The buffer has free room at each read, so a result of 0 can only be the end of the file.
    while (true) {
        if (filled == bytes.size()) {
            if (filled > maxBytes)
                return {Status::TooLarge, {}};
            // With a bound of 100 and a file of 10 bytes that keeps growing, the buffer goes 11,
            // 22, 44, 88, 101; once 101 bytes are in, the file is too large.
            bytes.resize(std::min<qsizetype>(bytes.size() * 2, maxBytes + 1));
        }
        const ssize_t got = ::read(file.get(), bytes.data() + filled,
                                   static_cast<std::size_t>(bytes.size() - filled));
        // A signal came before any byte was read: filled is unchanged, so the same read is
        // repeated.
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return {Status::Unreadable, {}};
        if (got == 0)
            break;
        filled += got;
    }
    bytes.truncate(filled);
    return {Status::Read, bytes};
}

#else

RegularFileRead readRegularFile(const QString& path, qint64 maxBytes)
{
    const Status looked = regularFileStatus(path, maxBytes);
    if (looked != Status::Read)
        return {looked, {}};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return {Status::Unreadable, {}};
    // The extra byte tells a file of exactly maxBytes from a longer one.
    QByteArray bytes = file.read(maxBytes + 1);
    if (file.error() != QFileDevice::NoError)
        return {Status::Unreadable, {}};
    if (bytes.size() > maxBytes)
        return {Status::TooLarge, {}};
    return {Status::Read, bytes};
}

#endif
