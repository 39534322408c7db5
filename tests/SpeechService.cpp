/*
 * Gives tests a speech service to talk to over a Unix socket: the one already running for the
 * user, a private speech-dispatcher, or a bare socket with no service behind it. OwnSpeechService
 * writes its settings into its own folder, starts the program on them and waits until
 * acceptsConnections() succeeds; after that it can be paused, resumed, stopped or killed. The
 * connection check and SilentSocket both build their addresses with addressOf().
 */
#include "SpeechService.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QStandardPaths>
#include <QTest>
#include <algorithm>
#include <csignal>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// Fails for an empty path or one that leaves no room for the closing zero: with the 108 bytes
// Linux gives sun_path, 107 encoded bytes still fit. The zero itself comes from clearing the
// address first.
bool addressOf(const QString& socketPath, sockaddr_un* address)
{
    const QByteArray path = QFile::encodeName(socketPath);
    *address = {};
    if (path.isEmpty() || static_cast<std::size_t>(path.size()) >= sizeof(address->sun_path))
        return false;
    address->sun_family = AF_UNIX;
    std::copy(path.begin(), path.end(), address->sun_path);
    return true;
}

bool hasSoundDevice()
{
    // Device nodes are neither files nor folders to QDir; the System filter is what lists them.
    return !QDir(QStringLiteral("/dev/snd")).entryList({"pcm*"}, QDir::System).isEmpty();
}

} // namespace

// Success means that a process is listening, not that it answers: the kernel completes a
// connection before accept(), even for a paused service. A socket file left behind by an ended
// process is refused.
bool acceptsConnections(const QString& socketPath)
{
    sockaddr_un address;
    if (!addressOf(socketPath, &address))
        return false;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    if (fd < 0)
        return false;
    const bool connected =
        ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0;
    ::close(fd);
    return connected;
}

QString runningSpeechService()
{
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (runtime.isEmpty())
        return {};
    const QString socket = runtime + QStringLiteral("/speech-dispatcher/speechd.sock");
    return acceptsConnections(socket) ? socket : QString();
}

bool OwnSpeechService::start(QString* why)
{
    const QString program = QStandardPaths::findExecutable(QStringLiteral("speech-dispatcher"));
    if (program.isEmpty() ||
        !QFile::exists(QStringLiteral("/usr/lib/speech-dispatcher-modules/sd_espeak-ng"))) {
        *why = QStringLiteral("speech-dispatcher with espeak-ng is not installed "
                              "(scripts/setup.sh installs it)");
        return false;
    }
    // write() creates no folders, so these come first.
    QDir folder(dir_.path());
    folder.mkpath(QStringLiteral("conf/modules"));
    folder.mkpath(QStringLiteral("home"));
    folder.mkpath(QStringLiteral("log"));
    // Without a sound device the voice goes to libao's null output, which takes it at once.
    write(QStringLiteral("conf/speechd.conf"),
          QByteArray("AudioOutputMethod \"") + (hasSoundDevice() ? "pulse,alsa,libao" : "libao") +
              "\"\n"
              "AddModule \"espeak-ng\" \"sd_espeak-ng\" \"espeak-ng.conf\"\n"
              "DefaultModule espeak-ng\n");
    write(QStringLiteral("conf/modules/espeak-ng.conf"), {});
    write(QStringLiteral("home/.libao"), "default_driver=null\n");
    // Starting from an empty environment keeps the user's own settings out; HOME leads libao to
    // the .libao file written above.
    QProcessEnvironment environment;
    environment.insert(QStringLiteral("PATH"), qEnvironmentVariable("PATH"));
    environment.insert(QStringLiteral("HOME"), folder.filePath(QStringLiteral("home")));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), dir_.path());
    process_.setProcessEnvironment(environment);
    process_.setStandardOutputFile(folder.filePath(QStringLiteral("log/output")));
    process_.setStandardErrorFile(folder.filePath(QStringLiteral("log/output")));
    // Single mode: it stays in the foreground, as this process's child. It ends by itself once
    // no client has spoken to it for the time given: long enough for a client that reads its
    // many voices slowly on a busy machine.
    process_.start(program, {"-s", "-t", "150", "-l", "3", "-C", folder.filePath("conf"), "-L",
                             folder.filePath("log"), "-c", "unix_socket", "-S", socket()});
    if (!process_.waitForStarted(5000)) {
        *why = QStringLiteral("speech-dispatcher does not start: ") + process_.errorString();
        return false;
    }
    QElapsedTimer waited;
    waited.start();
    // A started process may not have opened its socket yet, so connecting is tried about every 50
    // ms for up to 15 s, and given up early when the process ends.
    while (!acceptsConnections(socket())) {
        if (waited.elapsed() > 15000 || process_.state() == QProcess::NotRunning) {
            *why = QStringLiteral("speech-dispatcher does not answer on its socket");
            return false;
        }
        QTest::qWait(50);
    }
    return true;
}

void OwnSpeechService::stop()
{
    if (process_.state() == QProcess::NotRunning)
        return;
    // A paused process acts on SIGTERM only once it is continued.
    resume();
    process_.terminate();
    if (!process_.waitForFinished(3000)) {
        process_.kill();
        process_.waitForFinished(3000);
    }
}

void OwnSpeechService::kill()
{
    if (process_.state() == QProcess::NotRunning)
        return;
    resume();
    process_.kill();
    process_.waitForFinished(3000);
}

void OwnSpeechService::pause()
{
    // Without a process processId() is 0, and a signal sent to 0 would stop the test's own process
    // group.
    if (running())
        ::kill(static_cast<pid_t>(process_.processId()), SIGSTOP);
}

void OwnSpeechService::resume()
{
    if (running())
        ::kill(static_cast<pid_t>(process_.processId()), SIGCONT);
}

void OwnSpeechService::write(const QString& name, const QByteArray& bytes)
{
    QFile file(QDir(dir_.path()).filePath(name));
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
}

SilentSocket::SilentSocket(const QString& path, Answer answer)
{
    sockaddr_un address;
    if (!addressOf(path, &address))
        return;
    fd_ = ::socket(AF_UNIX, SOCK_STREAM, 0);
    if (fd_ < 0)
        return;
    // Listening is enough for a silent service: the kernel queues the clients, and with no
    // accept() they get no reply.
    if (::bind(fd_, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0 ||
        ::listen(fd_, 16) != 0) {
        ::close(fd_);
        fd_ = -1;
        return;
    }
    if (answer == Answer::Nonsense) {
        // Until the socket is shut down: then accept() fails and the thread ends.
        answering_ = std::thread([fd = fd_] {
            for (int client; (client = ::accept(fd, nullptr, nullptr)) >= 0;) {
                // Sent without its closing zero. MSG_NOSIGNAL turns a client that has already gone
                // into a failed send, not a SIGPIPE that ends the tests.
                static constexpr char kNonsense[] = "999-???\r\n\x01\x02 no such answer\r\n";
                (void)::send(client, kNonsense, sizeof kNonsense - 1, MSG_NOSIGNAL);
                ::close(client);
            }
        });
    }
}

SilentSocket::~SilentSocket()
{
    // Shutting down wakes the blocked accept(). Closing waits until after the join, so the thread
    // never uses a descriptor number already given to something else.
    if (fd_ >= 0)
        ::shutdown(fd_, SHUT_RDWR);
    if (answering_.joinable())
        answering_.join();
    if (fd_ >= 0)
        ::close(fd_);
}
