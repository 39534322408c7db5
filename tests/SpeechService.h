#pragma once

#include <QProcess>
#include <QString>
#include <QTemporaryDir>
#include <thread>

// Whether something takes connections on this Unix socket.
bool acceptsConnections(const QString& socketPath);
// The socket of a speech-dispatcher of this user's session that answers; "" when none does.
QString runningSpeechService();

// A speech-dispatcher of the test's own, with espeak-ng, in a folder of its own (and libao's
// null output when the machine has no sound device). It ends with this object, and by itself
// a while after its last client has gone, should the test be killed.
class OwnSpeechService {
public:
    OwnSpeechService() = default;
    OwnSpeechService(const OwnSpeechService&) = delete;
    OwnSpeechService& operator=(const OwnSpeechService&) = delete;
    ~OwnSpeechService() { stop(); }

    // False, saying why, when it cannot be started or does not answer on its socket.
    bool start(QString* why);
    void stop();
    // Ended at once, as by a crash or a kill -9; start() starts it again on the same socket.
    void kill();
    // As a service that hangs: it keeps its socket but answers nothing.
    void pause();
    void resume();

    QString socket() const { return dir_.filePath(QStringLiteral("speechd.sock")); }
    bool running() const { return process_.state() == QProcess::Running; }
    // The service's own log of what it was asked, for a test that wants to see it.
    QString logFolder() const { return dir_.filePath(QStringLiteral("log")); }

private:
    void write(const QString& name, const QByteArray& bytes);

    QTemporaryDir dir_;
    QProcess process_;
};

// A socket that takes connections (the system queues them) and never answers a word, as a
// speech service that has locked up; or, answering nonsense, one that answers every connection
// with a line no service would send and closes it.
class SilentSocket {
public:
    enum class Answer { Nothing, Nonsense };
    explicit SilentSocket(const QString& path, Answer answer = Answer::Nothing);
    ~SilentSocket();
    SilentSocket(const SilentSocket&) = delete;
    SilentSocket& operator=(const SilentSocket&) = delete;
    bool listening() const { return fd_ >= 0; }

private:
    int fd_ = -1;
    std::thread answering_;
};
