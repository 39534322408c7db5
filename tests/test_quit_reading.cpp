// The end of the program with reading aloud on, whatever the speech service does: the test
// starts itself again as the program (the same start, event loop and end as the program's
// main, the real speaker, the boxes answered Yes through the dialogs seam), opens an exercise,
// leaves it and quits through the exit questions. The program must end with status 0 and no
// sanitizer report, and give back its single-copy lock at once even when the service is stuck.

#include "SpeechService.h"
#include "TestSupport.h"

#include "app/CommandLine.h"
#include "app/ScreenFactory.h"
#include "app/Startup.h"
#include "frame/ReadAloud.h"
#include "frame/Speech.h"
#include "lang/ProgramFolder.h"
#include "ui/Screen.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <cstdio>

namespace {

constexpr int kWaitMs = 60000;
// How long the program may take from the Yes of its exit question to giving back its lock.
constexpr qint64 kQuitMs = 500;

// The boxes of the program, each answered Yes; the Yes of a question is told on standard
// output as it is given.
class YesDialogs final : public Dialogs {
public:
    void message(Icon, const QString&, const QString&) override {}
    bool askYesNo(const QString&, const QString&) override
    {
        std::fputs("yes\n", stdout);
        std::fflush(stdout);
        return true;
    }
    std::optional<QString> input(const QString&, const QString&, const QString&) override
    {
        return std::nullopt;
    }
};

// The program, from its start to its end, as main() runs it; each step is made a moment after
// the one before, as a child would.
int runProgram(int argc, char* argv[], bool waitForVoices)
{
    QApplication app(argc, argv);
    QTemporaryDir folder;
    for (const char* file : {"Italian.lng", "English.lng"})
        QFile::copy(QStringLiteral(QUORBELLA_SOURCE_DATA_DIR "/") + QLatin1String(file),
                    folder.filePath(QLatin1String(file)));
    setProgramFolder(folder.path());
    if (handleCommandLine({QStringLiteral("quorbella"), QStringLiteral("--read-aloud")}))
        return 3;
    setUpApplication();
    setDialogs(spokenBoxes(std::make_unique<YesDialogs>()));
    if (!StartProgram())
        return 4;
    const auto later = [](int ms, auto step) { QTimer::singleShot(ms, qApp, step); };
    const auto leave = [later] {
        replaceScreen(shownScreen(), QStringLiteral("FormMenuGrafici"));
        replaceScreen(shownScreen(), QStringLiteral("Form999y"));
        later(600, [later] {
            triggerMenu(shownScreen(), u"mnuEsci"); // back to the graphic menu
            later(100, [] {
                clickButton(shownScreen(), u"Command1"); // the main menu
                clickButton(shownScreen(), u"Command1"); // its exit question
            });
        });
    };
    later(300, [=] {
        replaceScreen(shownScreen(), QStringLiteral("FormMenu"));
        if (!waitForVoices)
            return leave();
        // The engine has listed its voices and speaks.
        auto* ready = new QTimer(qApp);
        QObject::connect(ready, &QTimer::timeout, qApp, [=] {
            if (speaker().voiceFor(QLocale(QLocale::Italian)) == Speaker::Voice::Unknown)
                return;
            ready->stop();
            leave();
        });
        ready->start(50);
    });
    return finishRun(QApplication::exec());
}

bool sanitizerReport(const QByteArray& output)
{
    return output.contains("Sanitizer") || output.contains("runtime error:");
}

} // namespace

class TestQuitReading : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void quitsAtOnce_data();
    void quitsAtOnce();
};

void TestQuitReading::quitsAtOnce_data()
{
    QTest::addColumn<QString>("service");
    QTest::newRow("its own speech-dispatcher, voices listed") << "ready";
    QTest::newRow("its own speech-dispatcher, still listing") << "listing";
    QTest::newRow("a socket that never answers") << "silent";
    QTest::newRow("a socket that answers nonsense and closes") << "nonsense";
    QTest::newRow("a stopped speech-dispatcher") << "stopped";
    QTest::newRow("no service") << "none";
}

void TestQuitReading::quitsAtOnce()
{
    QFETCH(QString, service);
    QTemporaryDir runtime;
    QVERIFY(runtime.isValid());
    OwnSpeechService own;
    QString socket = runtime.filePath(QStringLiteral("speech.sock"));
    std::unique_ptr<SilentSocket> silent;
    if (service == QLatin1String("silent") || service == QLatin1String("nonsense")) {
        silent = std::make_unique<SilentSocket>(socket, service == QLatin1String("silent")
                                                            ? SilentSocket::Answer::Nothing
                                                            : SilentSocket::Answer::Nonsense);
        QVERIFY(silent->listening());
    } else if (service != QLatin1String("none")) {
        QString why;
        QVERIFY2(own.start(&why), qPrintable(why));
        socket = own.socket();
        if (service == QLatin1String("stopped"))
            own.pause();
    }

    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    environment.insert(QStringLiteral("SPEECHD_ADDRESS"), QStringLiteral("unix_socket:") + socket);
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    program.setProcessEnvironment(environment);
    program.setProcessChannelMode(QProcess::SeparateChannels);
    program.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--program"), service});
    QVERIFY(program.waitForStarted(kWaitMs));
    const QString lock = runtime.filePath(QStringLiteral("quorbella.lock"));

    // The second Yes is the one of the program's exit question.
    QByteArray told;
    QElapsedTimer run;
    run.start();
    while (told.count("yes\n") < 2 && program.state() != QProcess::NotRunning &&
           run.elapsed() < kWaitMs) {
        program.waitForReadyRead(10);
        told += program.readAllStandardOutput();
    }
    if (told.count("yes\n") < 2) {
        program.waitForFinished(1000);
        QFAIL(qPrintable(QStringLiteral("the program did not come to its exit question "
                                        "(status %1, signal: %2): %3")
                             .arg(program.exitCode())
                             .arg(program.exitStatus() == QProcess::CrashExit)
                             .arg(QString::fromLocal8Bit(program.readAllStandardError()))));
    }
    QElapsedTimer quit;
    quit.start();
    while (QFileInfo::exists(lock) && quit.elapsed() < kWaitMs)
        QTest::qSleep(5);
    const qint64 lockGone = quit.elapsed();
    QVERIFY2(program.waitForFinished(kWaitMs), "the program runs on after its exit question");
    const qint64 ended = quit.elapsed();
    own.stop();
    const QByteArray errors = program.readAllStandardError();
    QVERIFY2(!sanitizerReport(errors), errors.constData());
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);
    QVERIFY2(lockGone <= kQuitMs,
             qPrintable(QStringLiteral("the lock went after %1 ms").arg(lockGone)));
#ifndef __SANITIZE_ADDRESS__
    // The sanitizers' own check of the memory at the end takes its time.
    QVERIFY2(ended <= kQuitMs,
             qPrintable(QStringLiteral("the program ended after %1 ms").arg(ended)));
#else
    Q_UNUSED(ended);
#endif
}

int main(int argc, char* argv[])
{
    if (argc > 2 && qstrcmp(argv[1], "--program") == 0) {
        const bool waitForVoices = qstrcmp(argv[2], "ready") == 0;
        int programArgc = 1;
        return runProgram(programArgc, argv, waitForVoices);
    }
    QCoreApplication app(argc, argv);
    TestQuitReading test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_quit_reading.moc"
