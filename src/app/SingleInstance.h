#pragma once

#include <QString>
#include <memory>

class QLockFile;

// Holds the lock that tells a second copy of the program that one is running. A lock left
// by a copy that crashed is recognised and taken over, and so is one written on another machine
// (a shared runtime folder) over a day ago or dated over a day ahead, since that copy cannot be
// asked. Whatever stands in the lock's place and is no regular file is never read.
class SingleInstance {
public:
    explicit SingleInstance(const QString& lockPath);
    ~SingleInstance();
    bool isFirst() const;
    // Not first because a running copy holds the lock; any other failure (a folder that cannot
    // be written) says nothing about another copy.
    bool heldByAnotherCopy() const;

    // The lock of the program, in the user's runtime folder.
    static QString defaultLockPath();

private:
    std::unique_ptr<QLockFile> lock_;
    bool first_ = false;
    bool heldByAnother_ = false;
};
