// The system's speaker against a real speech service: the one already running, or else a
// speech-dispatcher started here with espeak-ng (and an audio sink of its own when the machine
// has no sound device). Every wait is bounded, and a service that stops answering makes no one
// wait.

#include "SpeechService.h"

#include "frame/Speech.h"

#include <QElapsedTimer>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextToSpeech>

namespace {

constexpr int kVoicesTimeoutMs = 60000; // listing espeak-ng's voices takes seconds
constexpr int kSpeakingTimeoutMs = 30000;
constexpr qint64 kNoWaitMs = 100; // what a request may cost the screens' thread at most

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
    void voiceOfTheLanguageFilesCountry_data();
    void voiceOfTheLanguageFilesCountry();
    void speaks_data();
    void speaks();
    void stuckServiceMakesNoOneWait();
    void serviceThatComesBackIsUsedAgain();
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

    OwnSpeechService own_;
    bool ownService_ = false;
    bool gaveUp_ = false;
    QByteArray savedAddress_;
    std::unique_ptr<Speaker> speaker_;
};

void TestSpeechEngine::initTestCase()
{
    savedAddress_ = qgetenv("SPEECHD_ADDRESS");
    QString socket = runningSpeechService();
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

void TestSpeechEngine::voiceOfTheLanguageFilesCountry_data()
{
    QTest::addColumn<QString>("locale"); // as a language file names it
    QTest::newRow("British English") << "en_GB";
    QTest::newRow("Italian") << "it_IT";
    QTest::newRow("German") << "de_DE";
}

// The service's voices as Qt's engine lists them: the country a language file names is chosen.
void TestSpeechEngine::voiceOfTheLanguageFilesCountry()
{
    QFETCH(QString, locale);
    QVERIFY2(waitForVoices(), "the engine lists no voices");
    QTextToSpeech engine;
    QVERIFY(engine.state() != QTextToSpeech::Error);
    const QLocale wanted(locale);
    const QLocale chosen = voiceLocale(engine.availableLocales(), wanted);
    QCOMPARE(chosen.language(), wanted.language());
    QCOMPARE(chosen.territory(), wanted.territory());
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
    // Requests for an engine that does not answer replace each other: only the latest waits.
    for (int i = 0; i < 1000; ++i)
        fresh->say(QStringLiteral("ancora %1").arg(i), italian);
    QTest::qWait(300);
    // A speaker whose engine hangs ends without waiting for it, and its thread is left behind.
    const qint64 ended = timeOf([&] { fresh.reset(); });
    QVERIFY2(ended < 1000, qPrintable(QString::number(ended)));
    QVERIFY(speechLeftBehind());
    own_.resume();
    // The service answers again, and the speaker made before speaks on.
    QSignalSpy states(speaker_.get(), &Speaker::stateChanged);
    speaker_->say(QStringLiteral("di nuovo"), italian);
    QTRY_COMPARE_WITH_TIMEOUT(statesOf(states).value(states.size() - 1, Speaker::State::Failed),
                              Speaker::State::Ready, kSpeakingTimeoutMs);
    // What the abandoned engine was left doing ends once the service answers.
    QTest::qWait(1000);
}

void TestSpeechEngine::serviceThatComesBackIsUsedAgain()
{
    if (!ownService_)
        QSKIP("the session's own speech service is not this test's to stop");
    QVERIFY2(waitForVoices(), "the engine lists no voices");
    const QLocale italian(QLocale::Italian);
    own_.kill();
    QSignalSpy voices(speaker_.get(), &Speaker::voicesChanged);
    // The text that finds the service gone is lost; the speaker says so.
    speaker_->say(QStringLiteral("nessuno"), italian);
    QTRY_COMPARE_WITH_TIMEOUT(speaker_->voiceFor(italian), Speaker::Voice::NoService,
                              kSpeakingTimeoutMs);
    // The service comes back once the speaker has given up on the one gone (the engine made
    // again finds none and says so), as when a teacher starts it again later. Started while that
    // engine was being made (the speech library then spawns a service of its own on the same
    // socket), it once left the speech thread inside the library for good; the screens never
    // wait for that thread, but nothing more is said.
    if (voices.count() < 2)
        (void)voices.wait(5000);
    QString why;
    QVERIFY2(own_.start(&why), qPrintable(why));
    // A next text is said by the service that is back. One asked while it is still starting
    // (it takes its socket before it answers, and slowly on a busy machine) may find it not
    // there yet: the child's next one then does.
    QSignalSpy states(speaker_.get(), &Speaker::stateChanged);
    QElapsedTimer waited;
    waited.start();
    while (!statesOf(states).contains(Speaker::State::Speaking) &&
           waited.elapsed() < kVoicesTimeoutMs) {
        speaker_->say(QStringLiteral("di nuovo qui"), italian);
        (void)QTest::qWaitFor([&] { return statesOf(states).contains(Speaker::State::Speaking); },
                              5000);
    }
    // What the speaker reported, and whether the service is still up, tell where it stuck.
    QStringList seen;
    for (const Speaker::State state : statesOf(states))
        seen << QString::fromLatin1(QMetaEnum::fromType<Speaker::State>().valueToKey(int(state)));
    const char* voice =
        QMetaEnum::fromType<Speaker::Voice>().valueToKey(int(speaker_->voiceFor(italian)));
    QVERIFY2(
        statesOf(states).contains(Speaker::State::Speaking),
        qPrintable(QStringLiteral("the service that came back says nothing (states: %1; "
                                  "voice: %2; service %3)")
                       .arg(seen.isEmpty() ? QStringLiteral("none") : seen.join(u' '),
                            QString::fromLatin1(voice),
                            own_.running() ? QStringLiteral("running") : QStringLiteral("ended"))));
    QCOMPARE(speaker_->voiceFor(italian), Speaker::Voice::Available);
    QTRY_COMPARE_WITH_TIMEOUT(statesOf(states).constLast(), Speaker::State::Ready,
                              kSpeakingTimeoutMs);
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
