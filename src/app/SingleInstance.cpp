#include "app/SingleInstance.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QStandardPaths>
#include <QSysInfo>

namespace {

// A copy on another machine sharing the runtime folder cannot be asked whether it still runs;
// after a day its lock is taken for one that machine left behind.
constexpr qint64 kForeignLockLifeSeconds = 24 * 60 * 60;

bool isAbandonedElsewhere(const QString& lockPath, const QString& host)
{
    if (host.isEmpty() || host == QSysInfo::machineHostName())
        return false;
    const QDateTime written = QFileInfo(lockPath).lastModified();
    return written.isValid() &&
           written.secsTo(QDateTime::currentDateTime()) > kForeignLockLifeSeconds;
}

} // namespace

SingleInstance::SingleInstance(const QString& lockPath)
    : lock_(std::make_unique<QLockFile>(lockPath))
{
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
