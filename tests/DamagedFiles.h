#pragma once

#include <QByteArray>
#include <QMetaType>
#include <QString>
#include <condition_variable>
#include <mutex>
#include <thread>

// Files that are not what their names say, as found on school computers: pipes, links to
// endless devices, headers that claim more than the file holds.
enum class Damage {
    Pipe,       // a FIFO: a plain open() for reading waits for a writer for ever
    LinkToZero, // a link to /dev/zero: reading never ends
    Folder,     // a folder of that name
};
Q_DECLARE_METATYPE(Damage)
// Puts the damage in place of path (whatever was there goes); false when it cannot be made.
bool putDamage(const QString& path, Damage damage);
// A WAVE header whose RIFF and data sizes claim about 2 GB, in a file of a few bytes.
QByteArray waveClaimingTwoGigabytes();
// Copies every entry of from (folders walked, pipes made afresh, links copied as links) over
// the entries of the same names in to; false when one cannot be copied.
bool copyEntriesOver(const QString& from, const QString& to);

class TestEnvironment;
// Copies a shipped folder of data/ ("pictures", "suoni"), with its subfolders, into the
// program folder; a file that cannot be copied fails the test.
void copyShippedFolder(TestEnvironment& env, const QString& folder);
// The program folder of a random child made of the shipped pictures and sounds, with the
// entries of a folder of damaged files copied over them, and the sounds played by the real
// player (its alert silent). False, saying why, when the folder cannot be copied.
bool playOnDamagedFiles(TestEnvironment& env, const QString& damaged, QString& why);

// A time limit for a step that could hang in a system call, where no event loop could notice:
// when the object is not gone within the time, the process ends at once with a line saying
// what did not answer.
class Deadline {
public:
    Deadline(int seconds, QString what);
    ~Deadline();
    Deadline(const Deadline&) = delete;
    Deadline& operator=(const Deadline&) = delete;

private:
    std::mutex mutex_;
    std::condition_variable over_;
    bool done_ = false;
    std::thread watch_;
};
