#pragma once

#include <QString>
#include <memory>

class QLockFile;

// Holds the lock that tells a second copy of the program that one is running. A lock left
// by a copy that crashed is recognised and taken over.
class SingleInstance {
public:
    explicit SingleInstance(const QString& lockPath);
    ~SingleInstance();
    bool isFirst() const;

    // The lock of the program, in the user's runtime folder.
    static QString defaultLockPath();

private:
    std::unique_ptr<QLockFile> lock_;
    bool first_ = false;
};
