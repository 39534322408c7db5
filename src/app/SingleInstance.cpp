#include "app/SingleInstance.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QStandardPaths>
#include <QSysInfo>

namespace {

// A copy on another machine sharing the runtime folder cannot be asked whether it still runs;
// after a day its lock is taken for one that machine left behind.
constexpr qint64 kForeignLockLifeSeconds = 24 * 60 * 60;
// Two machines' clocks can disagree, so a lock may seem written a little in the future; no
// clock is a day wrong, so a lock dated further ahead says nothing of a running copy.
constexpr qint64 kLargestClockSkewSeconds = 24 * 60 * 60;

bool isAbandonedElsewhere(const QString& lockPath, const QString& host)
{
    if (host.isEmpty() || host == QSysInfo::machineHostName())
        return false;
    const QDateTime written = QFileInfo(lockPath).lastModified();
    if (!written.isValid())
        return false;
    const qint64 age = written.secsTo(QDateTime::currentDateTime());
    return age > kForeignLockLifeSeconds || age < -kLargestClockSkewSeconds;
}

// Anything but a regular file in the lock's place (a pipe, a link, a device, a folder) is no
// lock a copy wrote, and reading it could wait for ever or never end. It is cleared before the
// lock is tried; false when it is still there.
bool clearNonLock(const QString& lockPath)
{
    const QFileInfo entry(lockPath);
    if (!entry.isSymLink() && (!entry.exists() || entry.isFile()))
        return true;
    return QFile::remove(lockPath);
}

} // namespace

SingleInstance::SingleInstance(const QString& lockPath)
    : lock_(std::make_unique<QLockFile>(lockPath))
{
    // What cannot be cleared (a folder, a pipe another user left in a shared folder) leaves no
    // place for the lock: like a folder that cannot be written, that says nothing about another
    // copy.
    if (!clearNonLock(lockPath))
        return;
    // No time limit: only a lock whose process is gone counts as stale.
    lock_->setStaleLockTime(0);
    first_ = lock_->tryLock(0);
    if (first_ || lock_->error() != QLockFile::LockFailedError)
        return;
    qint64 pid = 0;
    QString host;
    QString application;
    if (lock_->getLockInfo(&pid, &host, &application) && !isAbandonedElsewhere(lockPath, host)) {
        heldByAnother_ = true;
        return;
    }
    // Something no copy wrote stands in the lock's place (a file cut short, a folder), or a
    // lock another machine left long ago: it says nothing about a running copy. Take its place
    // when it can be removed.
    lock_->removeStaleLockFile();
    first_ = lock_->tryLock(0);
}

SingleInstance::~SingleInstance() = default;

bool SingleInstance::isFirst() const
{
    return first_;
}

bool SingleInstance::heldByAnotherCopy() const
{
    return heldByAnother_;
}

QString SingleInstance::defaultLockPath()
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder = QDir::tempPath();
    return folder + QStringLiteral("/quorbella.lock");
}
