// The system's speaker against a real speech service: the one already running, or else a
// speech-dispatcher started here with espeak-ng (and an audio sink of its own when the machine
// has no sound device). Every wait is bounded, and a service that stops answering makes no one
// wait.

#include "frame/Speech.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

constexpr int kVoicesTimeoutMs = 60000; // listing espeak-ng's voices takes seconds
constexpr int kSpeakingTimeoutMs = 30000;
constexpr qint64 kNoWaitMs = 100; // what a request may cost the screens' thread at most

bool acceptsConnections(const QString& socketPath)
{
    const QByteArray path = QFile::encodeName(socketPath);
    sockaddr_un address{};
    if (path.isEmpty() || static_cast<std::size_t>(path.size()) >= sizeof(address.sun_path))
        return false;
    address.sun_family = AF_UNIX;
    std::copy(path.begin(), path.end(), address.sun_path);
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    if (fd < 0)
        return false;
    const bool connected =
        ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0;
    ::close(fd);
    return connected;
}

// The socket of a speech-dispatcher of this user's session that answers; "" when none does.
QString runningService()
{
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (runtime.isEmpty())
        return {};
    const QString socket = runtime + QStringLiteral("/speech-dispatcher/speechd.sock");
    return acceptsConnections(socket) ? socket : QString();
}

bool hasSoundDevice()
{
    return !QDir(QStringLiteral("/dev/snd")).entryList({"pcm*"}, QDir::System).isEmpty();
}

// A speech-dispatcher of the test's own, with espeak-ng, in a folder of its own.
class OwnService {
public:
    bool start(QString* why)
    {
        const QString program = QStandardPaths::findExecutable(QStringLiteral("speech-dispatcher"));
        if (program.isEmpty() ||
            !QFile::exists(QStringLiteral("/usr/lib/speech-dispatcher-modules/sd_espeak-ng"))) {
            *why = QStringLiteral("speech-dispatcher with espeak-ng is not installed "
                                  "(scripts/setup.sh installs it)");
            return false;
        }
        QDir folder(dir_.path());
        folder.mkpath(QStringLiteral("conf/modules"));
        folder.mkpath(QStringLiteral("home"));
        folder.mkpath(QStringLiteral("log"));
        // Without a sound device the voice goes to libao's null output, which takes it at once.
        write(QStringLiteral("conf/speechd.conf"),
              QByteArray("AudioOutputMethod \"") +
                  (hasSoundDevice() ? "pulse,alsa,libao" : "libao") +
                  "\"\n"
                  "AddModule \"espeak-ng\" \"sd_espeak-ng\" \"espeak-ng.conf\"\n"
                  "DefaultModule espeak-ng\n");
        write(QStringLiteral("conf/modules/espeak-ng.conf"), {});
        write(QStringLiteral("home/.libao"), "default_driver=null\n");
        QProcessEnvironment environment;
        environment.insert(QStringLiteral("PATH"), qEnvironmentVariable("PATH"));
        environment.insert(QStringLiteral("HOME"), folder.filePath(QStringLiteral("home")));
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), dir_.path());
        process_.setProcessEnvironment(environment);
        process_.setStandardOutputFile(folder.filePath(QStringLiteral("log/output")));
        process_.setStandardErrorFile(folder.filePath(QStringLiteral("log/output")));
        // Single mode: it stays in the foreground, as this process's child; it also ends
        // itself a while after its last client has gone, should this test be killed.
        process_.start(program, {"-s", "-t", "30", "-l", "3", "-C", folder.filePath("conf"), "-L",
                                 folder.filePath("log"), "-c", "unix_socket", "-S", socket()});
        if (!process_.waitForStarted(5000)) {
            *why = QStringLiteral("speech-dispatcher does not start: ") + process_.errorString();
            return false;
        }
        QElapsedTimer waited;
        waited.start();
        while (!acceptsConnections(socket())) {
            if (waited.elapsed() > 15000 || process_.state() == QProcess::NotRunning) {
                *why = QStringLiteral("speech-dispatcher does not answer on its socket");
                return false;
            }
            QTest::qWait(50);
        }
        return true;
    }

    void stop()
    {
        if (process_.state() == QProcess::NotRunning)
            return;
        resume();
        process_.terminate();
        if (!process_.waitForFinished(3000)) {
            process_.kill();
            process_.waitForFinished(3000);
        }
    }

    // As a service that hangs: it keeps its socket but answers nothing.
    void pause() { ::kill(static_cast<pid_t>(process_.processId()), SIGSTOP); }
    void resume() { ::kill(static_cast<pid_t>(process_.processId()), SIGCONT); }

    QString socket() const { return dir_.filePath(QStringLiteral("speechd.sock")); }
    bool running() const { return process_.state() == QProcess::Running; }

private:
    void write(const QString& name, const QByteArray& bytes)
    {
        QFile file(QDir(dir_.path()).filePath(name));
        if (file.open(QIODevice::WriteOnly))
            file.write(bytes);
    }

    QTemporaryDir dir_;
    QProcess process_;
};

QList<Speaker::State> statesOf(const QSignalSpy& spy)
{
    QList<Speaker::State> states;
    for (const QList<QVariant>& signal : spy)
        states << signal.at(0).value<Speaker::State>();
    return states;
}

// Runs a request of the screens' thread and tells how long it took.
template <typename Request> qint64 timeOf(Request request)
{
    QElapsedTimer timer;
    timer.start();
    request();
    return timer.elapsed();
}

} // namespace

class TestSpeechEngine : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void voiceForEveryLanguage_data();
    void voiceForEveryLanguage();
    void speaks_data();
    void speaks();
    void stuckServiceMakesNoOneWait();
    void noServiceIsSaid();

private:
    bool voicesKnown()
    {
        return speaker_->voiceFor(QLocale(QLocale::Italian)) != Speaker::Voice::Unknown;
    }
    // Waits once for the engine's voices; after one wait in vain the others give up at once.
    bool waitForVoices()
    {
        QElapsedTimer waited;
        waited.start();
        while (!voicesKnown() && !gaveUp_ && waited.elapsed() < kVoicesTimeoutMs)
            QTest::qWait(50);
        gaveUp_ = !voicesKnown();
        return !gaveUp_;
    }

    OwnService own_;
    bool ownService_ = false;
    bool gaveUp_ = false;
    QByteArray savedAddress_;
    std::unique_ptr<Speaker> speaker_;
};

void TestSpeechEngine::initTestCase()
{
    savedAddress_ = qgetenv("SPEECHD_ADDRESS");
    QString socket = runningService();
    if (socket.isEmpty()) {
        QString why;
        QVERIFY2(own_.start(&why), qPrintable(why));
        socket = own_.socket();
        ownService_ = true;
    }
    // Only this service: never one spawned by the library on its own.
    qputenv("SPEECHD_ADDRESS", "unix_socket:" + QFile::encodeName(socket));
    speaker_ = makeSystemSpeaker();
    // Asking starts the engine, and costs the asker nothing.
    QVERIFY(timeOf([this] { speaker_->voiceFor(QLocale(QLocale::Italian)); }) < kNoWaitMs);
}

void TestSpeechEngine::cleanupTestCase()
{
    own_.resume();
    speaker_.reset();
    own_.stop();
    if (savedAddress_.isNull())
        qunsetenv("SPEECHD_ADDRESS");
    else
        qputenv("SPEECHD_ADDRESS", savedAddress_);
}

void TestSpeechEngine::voiceForEveryLanguage_data()
{
    QTest::addColumn<QLocale::Language>("language");
    QTest::newRow("Italian") << QLocale::Italian;
    QTest::newRow("English") << QLocale::English;
    QTest::newRow("French") << QLocale::French;
    QTest::newRow("German") << QLocale::German;
    QTest::newRow("Spanish") << QLocale::Spanish;
    QTest::newRow("Albanian") << QLocale::Albanian;
}

void TestSpeechEngine::voiceForEveryLanguage()
{
    QFETCH(QLocale::Language, language);
    QVERIFY2(waitForVoices(), "the engine lists no voices");
    QCOMPARE(speaker_->voiceFor(QLocale(language)), Speaker::Voice::Available);
}

void TestSpeechEngine::speaks_data()
{
    QTest::addColumn<QLocale::Language>("language");
    QTest::addColumn<QString>("text");
    QTest::newRow("Italian") << QLocale::Italian << "trenta più quattordici uguale quarantaquattro";
    QTest::newRow("Albanian") << QLocale::Albanian
                              << "tridhjetë plus katërmbëdhjetë baras dyzet e katër";
}

void TestSpeechEngine::speaks()
{
    QFETCH(QLocale::Language, language);
    QFETCH(QString, text);
    QVERIFY2(waitForVoices(), "the engine lists no voices");
    QSignalSpy states(speaker_.get(), &Speaker::stateChanged);
    QVERIFY(timeOf([&] { speaker_->say(text, QLocale(language)); }) < kNoWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(statesOf(states).contains(Speaker::State::Speaking),
                             kSpeakingTimeoutMs);
    QTRY_COMPARE_WITH_TIMEOUT(statesOf(states).constLast(), Speaker::State::Ready,
                              kSpeakingTimeoutMs);
    QVERIFY(!statesOf(states).contains(Speaker::State::Failed));
}

void TestSpeechEngine::stuckServiceMakesNoOneWait()
{
    if (!ownService_)
        QSKIP("the session's own speech service is not this test's to stop");
    QVERIFY2(waitForVoices(), "the engine lists no voices");
    own_.pause();
    auto fresh = makeSystemSpeaker();
    const QLocale italian(QLocale::Italian);
    for (Speaker* speaker : {speaker_.get(), fresh.get()}) {
        QVERIFY(timeOf([&] { speaker->say(QStringLiteral("ancora"), italian); }) < kNoWaitMs);
        QVERIFY(timeOf([&] { speaker->stop(); }) < kNoWaitMs);
        QVERIFY(timeOf([&] { speaker->voiceFor(italian); }) < kNoWaitMs);
    }
    QTest::qWait(300);
    // A speaker whose engine hangs ends without waiting for it.
    const qint64 ended = timeOf([&] { fresh.reset(); });
    // It was stuck indeed: its end gave the engine its grace period, and no more.
    QVERIFY2(ended >= 1000 && ended < 3000, qPrintable(QString::number(ended)));
    own_.resume();
    // The service answers again, and the speaker made before speaks on.
    QSignalSpy states(speaker_.get(), &Speaker::stateChanged);
    speaker_->say(QStringLiteral("di nuovo"), italian);
    QTRY_COMPARE_WITH_TIMEOUT(statesOf(states).value(states.size() - 1, Speaker::State::Failed),
                              Speaker::State::Ready, kSpeakingTimeoutMs);
    // What the abandoned engine was left doing ends once the service answers.
    QTest::qWait(1000);
}

void TestSpeechEngine::noServiceIsSaid()
{
    QTemporaryDir empty;
    const QByteArray address = qgetenv("SPEECHD_ADDRESS");
    qputenv("SPEECHD_ADDRESS", "unix_socket:" + QFile::encodeName(empty.filePath("none.sock")));
    auto lonely = makeSystemSpeaker();
    const QLocale italian(QLocale::Italian);
    QVERIFY(timeOf([&] { lonely->voiceFor(italian); }) < kNoWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(lonely->voiceFor(italian), Speaker::Voice::NoService, 20000);
    QVERIFY(timeOf([&] { lonely->say(QStringLiteral("nessuno"), italian); }) < kNoWaitMs);
    lonely.reset();
    qputenv("SPEECHD_ADDRESS", address);
}

QTEST_MAIN(TestSpeechEngine)
#include "test_speech_engine.moc"
