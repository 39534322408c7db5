/*
 * Makes broken files for tests and sets up a program folder that contains them.
 * playOnDamagedFiles() copies the shipped pictures and sounds first and lays the damaged entries
 * over them with copyEntriesOver(), which makes pipes anew through putDamage(). Deadline guards
 * steps that may block in the kernel: its own thread ends the whole process unless the destructor
 * calls it off in time.
 */
#include "DamagedFiles.h"

#include "TestSupport.h"

#include "frame/Sound.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <sys/stat.h>

bool putDamage(const QString& path, Damage damage)
{
    const QFileInfo there(path);
    // Only a real folder is emptied; a link to one is removed as a link, so what it points to
    // stays.
    if (there.isDir() && !there.isSymLink())
        QDir(path).removeRecursively();
    else
        QFile::remove(path);
    switch (damage) {
    case Damage::Pipe:
        return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
    case Damage::LinkToZero:
        return QFile::link(QStringLiteral("/dev/zero"), path);
    case Damage::Folder:
        return QDir().mkpath(path);
    }
    return false;
}

QByteArray waveClaimingTwoGigabytes()
{
    // Lengths are given because the bytes contain zeros, which would end a plain C string. The
    // RIFF size, 0x80000024 in little-endian order, is the claimed data size 0x80000000 plus the
    // 36 header bytes after that field.
    QByteArray bytes("RIFF\x24\x00\x00\x80WAVEfmt ", 16);
    // 16-bit mono PCM at 22050 Hz, as the shipped sounds.
    bytes.append("\x10\x00\x00\x00\x01\x00\x01\x00\x22\x56\x00\x00\x44\xAC\x00\x00\x02\x00\x10\x00",
                 20);
    bytes.append("data\x00\x00\x00\x80", 8);
    bytes.append(QByteArray(64, '\0'));
    return bytes;
}

bool copyEntriesOver(const QString& from, const QString& to)
{
    const QFileInfoList entries = QDir(from).entryInfoList(QDir::AllEntries | QDir::Hidden |
                                                           QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo& entry : entries) {
        const QString target = to + u'/' + entry.fileName();
        // Links are tested first, since isDir() and isFile() look at what a link points to.
        if (entry.isSymLink()) {
            QFile::remove(target);
            if (!QFile::link(entry.symLinkTarget(), target))
                return false;
        } else if (entry.isDir()) {
            if (!QDir().mkpath(target) || !copyEntriesOver(entry.filePath(), target))
                return false;
        } else if (!entry.isFile()) {
            if (!putDamage(target, Damage::Pipe))
                return false;
        } else {
            // QFile::copy() does not replace an existing file.
            QFile::remove(target);
            if (!QFile::copy(entry.filePath(), target))
                return false;
        }
    }
    return true;
}

void copyShippedFolder(TestEnvironment& env, const QString& folder)
{
    const QDir shipped(QStringLiteral(QUORBELLA_SOURCE_DATA_DIR "/") + folder);
    QDirIterator files(shipped.path(), QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString name = shipped.relativeFilePath(files.next());
        QDir(env.folder()).mkpath(QFileInfo(folder + u'/' + name).path());
        env.copyShipped(folder + u'/' + name);
    }
}

bool playOnDamagedFiles(TestEnvironment& env, const QString& damaged, QString& why)
{
    if (!QFileInfo(damaged).isDir()) {
        why = QStringLiteral("no folder %1").arg(damaged);
        return false;
    }
    copyShippedFolder(env, QStringLiteral("pictures"));
    copyShippedFolder(env, QStringLiteral("suoni"));
    if (!copyEntriesOver(damaged, env.folder())) {
        why = QStringLiteral("%1 cannot be copied over the program folder").arg(damaged);
        return false;
    }
    setSoundPlayer(makeSystemSoundPlayer());
    setAlertSound([] {});
    return true;
}

// watch_ is the last member declared, so the mutex, condition and flag exist before its thread
// starts.
Deadline::Deadline(int seconds, QString what)
    : watch_([this, seconds, what = std::move(what)] {
          std::unique_lock<std::mutex> lock(mutex_);
          if (over_.wait_for(lock, std::chrono::seconds(seconds), [this] { return done_; }))
              return;
          std::fprintf(stderr, "FAIL! %s did not answer within %d s\n", qPrintable(what), seconds);
          std::fflush(stderr);
          // _Exit() runs no destructors or exit handlers, which could wait for the very step that
          // hangs.
          std::_Exit(1);
      })
{
}

Deadline::~Deadline()
{
    {
        // done_ changes under the lock, so the watcher cannot miss it between checking the flag
        // and falling asleep.
        const std::lock_guard<std::mutex> lock(mutex_);
        done_ = true;
    }
    over_.notify_one();
    watch_.join();
}
