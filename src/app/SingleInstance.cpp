#include "app/SingleInstance.h"

#include <QDir>
#include <QLockFile>
#include <QStandardPaths>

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
    if (lock_->getLockInfo(&pid, &host, &application)) {
        heldByAnother_ = true;
        return;
    }
    // Something no copy wrote stands in the lock's place (a file cut short, a folder): it says
    // nothing about another copy. Take its place when it can be removed.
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
