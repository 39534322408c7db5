#include "TestSupport.h"
#include "lang/Catalogue.h"

#include "app/ScreenFactory.h"
#include "app/SingleInstance.h"
#include "app/Startup.h"
#include "frame/AppState.h"
#include "frame/Feedback.h"
#include "frame/Sound.h"
#include "lang/ProgramFolder.h"
#include "ui/ControlText.h"
#include "ui/Screen.h"
#include "ui/Twips.h"
#include "ui/clsResize.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>

namespace {

// A lock file as QLockFile writes it, for a process other than this one, on a host.
void writeLockFile(const QString& path, qint64 pid, const QByteArray& appName,
                   const QByteArray& host)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QByteArray::number(pid) + '\n' + appName + '\n' + host + '\n');
}

// Whether a library of that name is loaded into this process.
bool loaded(const char* library)
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains(library);
}

} // namespace

class TestStartup : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void wordsLanguage_data();
    void wordsLanguage();
    void secondLockRefused();
    void lockOfAnotherProcess_data();
    void lockOfAnotherProcess();
    void lockThatCannotBeMade();
    // The refused starts must come before the accepted one: that one keeps its lock.
    void secondCopyRefused_data();
    void secondCopyRefused();
    void startsWhenNoLockCanBeMade();
    void startInEnglish();
    void soundLibrariesWaitForTheFirstSound();
    void leftoverTemporariesRemoved_data();
    void leftoverTemporariesRemoved();
    void speechEngineAtStart_data();
    void speechEngineAtStart();
};

void TestStartup::initTestCase()
{
    // The lock lives in the runtime folder: a copy of the program running on this machine
    // must not see, nor be seen by, these tests.
    // Static, made before the program's own lock: it is removed only after that lock is released.
    static QTemporaryDir runtime;
    QVERIFY(runtime.isValid());
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    QCOMPARE(SingleInstance::defaultLockPath(), runtime.filePath(QStringLiteral("quorbella.lock")));
    // An installed program's setting lives in the user's folder: a test one here.
    QStandardPaths::setTestModeEnabled(true);
    registerAllScreens();
}

void TestStartup::wordsLanguage_data()
{
    QTest::addColumn<QByteArray>("name"); // text of "0000"; null: no LangSetting.ini at all
    QTest::addColumn<QString>("expected");

    QTest::newRow("English") << QByteArray("English") << "2";
    QTest::newRow("spaces and lower case") << QByteArray(" german ") << "4";
    QTest::newRow("capitals, last of the table") << QByteArray("ALBANIAN") << "6";
    QTest::newRow("unknown name") << QByteArray("Klingon") << "1";
    QTest::newRow("empty name") << QByteArray("") << "1";
    QTest::newRow("no LangSetting.ini") << QByteArray() << "1";
}

void TestStartup::wordsLanguage()
{
    QFETCH(QByteArray, name);
    QFETCH(QString, expected);
    TestEnvironment env;
    if (!name.isNull()) {
        env.writeFile(QStringLiteral("Test.lng"), "[Strings]\r\n0000=\"" + name + "\"\r\n");
        env.writeFile(QStringLiteral("LangSetting.ini"), "[Language]\r\nCurrentLanguage=Test\r\n");
    }

    SelectWordsLanguage();

    QCOMPARE(appState().WordsLanguage, expected);
    QCOMPARE(wordsLanguageFor(QString::fromUtf8(name)), expected);
}

void TestStartup::secondLockRefused()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("copy.lock"));

    auto first = std::make_unique<SingleInstance>(path);
    QVERIFY(first->isFirst());
    QVERIFY(!first->heldByAnotherCopy());
    {
        const SingleInstance second(path);
        QVERIFY(!second.isFirst());
        QVERIFY(second.heldByAnotherCopy());
    }
    // The refused attempt must not have removed the holder's lock on its way out.
    QVERIFY(QFile::exists(path));
    QVERIFY(!SingleInstance(path).isFirst());

    first.reset();
    QVERIFY(SingleInstance(path).isFirst());
}

void TestStartup::lockOfAnotherProcess_data()
{
    QTest::addColumn<bool>("processRunning");
    QTest::addColumn<QByteArray>("host"); // empty: this machine
    QTest::addColumn<int>("ageHours");
    QTest::addColumn<bool>("takenOver");

    QTest::newRow("left by a process that ended") << false << QByteArray() << 1 << true;
    // However old its file, a live holder keeps its lock.
    QTest::newRow("held by a running process") << true << QByteArray() << 1 << false;
    QTest::newRow("held for days by a running process") << true << QByteArray() << 72 << false;
    // A runtime folder shared between machines: the holder cannot be asked.
    QTest::newRow("another host's, recent") << true << QByteArray("elsewhere") << 23 << false;
    QTest::newRow("another host's, over a day old")
        << true << QByteArray("elsewhere") << 25 << true;
    // Its clock may be ahead of ours, but never by a day.
    QTest::newRow("another host's, dated an hour ahead")
        << true << QByteArray("elsewhere") << -1 << false;
    QTest::newRow("another host's, dated over a day ahead")
        << true << QByteArray("elsewhere") << -25 << true;
}

void TestStartup::lockOfAnotherProcess()
{
    QFETCH(bool, processRunning);
    QFETCH(QByteArray, host);
    QFETCH(int, ageHours);
    QFETCH(bool, takenOver);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("copy.lock"));

    QProcess other;
    other.start(QStringLiteral("sleep"), {QStringLiteral("30")});
    QVERIFY(other.waitForStarted());
    const qint64 pid = other.processId();
    if (!processRunning) {
        other.kill();
        QVERIFY(other.waitForFinished());
    }
    writeLockFile(path, pid, "sleep", host.isEmpty() ? QSysInfo::machineHostName().toUtf8() : host);
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(-3600 * ageHours),
                                 QFileDevice::FileModificationTime));
    }

    const SingleInstance attempt(path);
    QCOMPARE(attempt.isFirst(), takenOver);

    qint64 holder = 0;
    QString hostName;
    QString appName;
    QVERIFY(QLockFile(path).getLockInfo(&holder, &hostName, &appName));
    QCOMPARE(holder, takenOver ? QCoreApplication::applicationPid() : pid);
    if (processRunning) {
        other.kill();
        other.waitForFinished();
    }
}

void TestStartup::lockThatCannotBeMade()
{
    QTemporaryDir dir;
    const SingleInstance attempt(dir.filePath(QStringLiteral("no/such/folder/copy.lock")));
    QVERIFY(!attempt.isFirst());
    // Nothing says that another copy runs.
    QVERIFY(!attempt.heldByAnotherCopy());

    // An empty file where the lock belongs was written by no copy: its place is taken.
    const QString cut = dir.filePath(QStringLiteral("cut.lock"));
    QFile(cut).open(QIODevice::WriteOnly);
    const SingleInstance taken(cut);
    QVERIFY(taken.isFirst());
}

void TestStartup::startsWhenNoLockCanBeMade()
{
    TestEnvironment env;
    env.useShippedLanguages(QStringLiteral("English"));
    // The lock's place is taken by a folder: no lock file can be made there.
    QVERIFY(QDir().mkpath(SingleInstance::defaultLockPath() + QStringLiteral("/x")));
    const auto restore =
        qScopeGuard([] { QDir(SingleInstance::defaultLockPath()).removeRecursively(); });
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("cannot be made"));
    QVERIFY(StartProgram());
    QVERIFY(env.dialogs().boxes.empty());
    QCOMPARE(openScreens().size(), 1);
    closeAllScreens();
}

void TestStartup::secondCopyRefused_data()
{
    QTest::addColumn<QString>("language"); // of the setting; empty: no setting, no language file
    QTest::addColumn<QByteArray>("file");  // null: the shipped one
    QTest::addColumn<QString>("text");
    const QString italian = QStringLiteral("È già stata avviata una copia di questo programma!");
    QTest::newRow("English") << "English" << QByteArray()
                             << "A copy of this program is already running!";
    QTest::newRow("Albanian") << "Albanian" << QByteArray()
                              << "Një kopje e këtij programi është hapur tashmë!";
    QTest::newRow("Italian") << "Italian" << QByteArray() << italian;
    QTest::newRow("a file without the text")
        << "Old" << QByteArray("[Strings]\r\n0000=\"English\"\r\n") << italian;
    QTest::newRow("no language file") << QString() << QByteArray() << italian;
}

void TestStartup::secondCopyRefused()
{
    QFETCH(QString, language);
    QFETCH(QByteArray, file);
    QFETCH(QString, text);
    TestEnvironment env;
    if (!file.isNull()) {
        env.writeFile(language + ".lng", file);
        env.writeFile("LangSetting.ini", "[Language]\r\nCurrentLanguage=" + language.toUtf8());
    } else if (!language.isEmpty()) {
        env.useShippedLanguages(language);
    }
    const QString lockPath = SingleInstance::defaultLockPath();
    const SingleInstance running(lockPath);
    QVERIFY(running.isFirst());

    QVERIFY(!StartProgram());

    QCOMPARE(env.dialogs().boxes.size(), std::size_t(1));
    const RecordingDialogs::Box& box = env.dialogs().boxes.front();
    QCOMPARE(box.kind, QStringLiteral("message"));
    QCOMPARE(box.title, QStringLiteral("Error"));
    QCOMPARE(box.icon, Dialogs::Icon::Error);
    QCOMPARE(box.text, text);
    QVERIFY(openScreens().isEmpty());
    QVERIFY(appState().WordsLanguage.isEmpty());
    QCOMPARE(appState().MaxNumber, std::int16_t(0));

    // The running copy is not disturbed: its lock is still there and still held.
    QLockFile probe(lockPath);
    probe.setStaleLockTime(0);
    QVERIFY(!probe.tryLock(0));
    QCOMPARE(probe.error(), QLockFile::LockFailedError);
}

void TestStartup::startInEnglish()
{
    TestEnvironment env;
    env.useShippedLanguages(QStringLiteral("English"));
    env.random().push(0.99); // the title screen's background: the last colour

    QVERIFY(StartProgram());
    // What the title screen does not show follows its first picture.
    QTRY_VERIFY(!appState().CommonTexts[0].isEmpty());

    QVERIFY(env.dialogs().boxes.empty());
    const QList<Screen*> screens = openScreens();
    QCOMPARE(screens.size(), 1);
    Screen* screen = screens.front();
    QCOMPARE(screen->objectName(), QStringLiteral("FormAvvio"));
    QCOMPARE(screen->background().name(), QStringLiteral("#ff00ff"));
    QVERIFY(appState().Fitter);
    QCOMPARE(appState().Fitter->SourceForm(), screen);
    // Activated: the whole 1024 x 768 display from its top left corner.
    const TwipsRect place = screen->geometryTwips();
    QCOMPARE(QRectF(place.left, place.top, place.width, place.height), QRectF(0, 0, 15360, 11520));

    // Translated in the language of LangSetting.ini: the setting was read before the screen
    // loaded, or the screen would have kept its Italian design captions.
    QCOMPARE(languageState().CurrentLanguage, QStringLiteral("English"));
    QStringList captions;
    for (QObject* control : screen->controls()) {
        if (hasCaption(control))
            captions << controlKeyBase(control) + u'=' + caption(control);
    }
    QCOMPARE(captions, (QStringList{"Label2(0)=  Quorbella", "Label2(1)=Maths exercises",
                                    "Label1=16 May 2004", "BottoneAvvio=Start"}));

    const auto& common = appState().CommonTexts;
    QCOMPARE(QStringList(common.begin(), common.end()), englishCommonTexts());
    QCOMPARE(appState().WordsLanguage, QStringLiteral("2"));
    QCOMPARE(appState().SoundsOn, kTrue);
    QCOMPARE(appState().MaxNumber, std::int16_t(99));

    // The lock is kept while the program runs, so a copy started now is refused.
    QVERIFY(!SingleInstance(SingleInstance::defaultLockPath()).isFirst());
}

// Qt Multimedia and the audio libraries behind it are loaded at the first sound, not for the
// title screen.
void TestStartup::soundLibrariesWaitForTheFirstSound()
{
    TestEnvironment env;
    env.useShippedLanguages();
    QDir(env.folder()).mkdir(QStringLiteral("suoni"));
    env.copyShipped(QStringLiteral("suoni/no.wav"));
    QVERIFY(StartProgram());
    QCOMPARE(shownScreenName(), QStringLiteral("FormAvvio"));
    QCoreApplication::processEvents();
    QVERIFY(!loaded("libQt6Multimedia"));

    const std::unique_ptr<SoundPlayer> recorder = setSoundPlayer(makeSystemSoundPlayer());
    const auto restore = qScopeGuard([&] { setSoundPlayer(std::make_unique<RecordingSound>()); });
    appState().SoundsOn = kTrue;
    PlayFailureSound();
    QVERIFY(loaded("libQt6Multimedia"));
    const QList<QObject*> objects = qApp->findChildren<QObject*>();
    QVERIFY(std::any_of(objects.begin(), objects.end(),
                        [](const QObject* object) { return object->inherits("QSoundEffect"); }));
}

void TestStartup::leftoverTemporariesRemoved_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("ageSeconds");
    QTest::addColumn<bool>("installed"); // the setting lives in the user's folder
    QTest::addColumn<bool>("removed");

    // What a save killed half-way leaves beside the setting.
    QTest::newRow("a minute and more old") << "LangSetting.ini.aB3xZ9" << 90 << false << true;
    QTest::newRow("in the user's folder") << "LangSetting.ini.Qw7Rt2" << 90 << true << true;
    // A save may be going on in another copy's start right now.
    QTest::newRow("younger than a minute") << "LangSetting.ini.aB3xZ9" << 20 << false << false;
    QTest::newRow("other files stay") << "LangSetting.ini.bak" << 3600 << false << false;
    QTest::newRow("another setting's") << "Other.ini.aB3xZ9" << 3600 << false << false;
    QTest::newRow("seven after the dot") << "LangSetting.ini.aB3xZ9q" << 3600 << false << false;
    QTest::newRow("not only letters and digits")
        << "LangSetting.ini.aB3-Z9" << 3600 << false << false;
}

void TestStartup::leftoverTemporariesRemoved()
{
    QFETCH(QString, name);
    QFETCH(int, ageSeconds);
    QFETCH(bool, installed);
    QFETCH(bool, removed);
    TestEnvironment env;
    env.useShippedLanguages(QStringLiteral("English"));
    setProgramFolderWritable(!installed);
    const QString folder = installed
                               ? QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation)
                               : env.folder();
    QVERIFY(QDir().mkpath(folder));
    const QString path = folder + u'/' + name;
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("[Language]\r\nCurrentLan");
        QVERIFY(file.flush()); // before the time is set, or the write would set it anew
        QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(-ageSeconds),
                                 QFileDevice::FileModificationTime));
    }
    const auto removeLeft = qScopeGuard([&] { QFile::remove(path); });

    QVERIFY(StartProgram());
    QTRY_VERIFY(!appState().CommonTexts[0].isEmpty()); // the rest of the start has run

    QCOMPARE(!QFile::exists(path), removed);
    closeAllScreens();
}

void TestStartup::speechEngineAtStart_data()
{
    QTest::addColumn<bool>("readAloud");
    QTest::newRow("reading aloud on") << true;
    QTest::newRow("reading aloud off") << false;
}

// With reading aloud on, the engine is made ready once the title screen is up, before the
// first exercise needs it; with it off nothing of speech is asked.
void TestStartup::speechEngineAtStart()
{
    QFETCH(bool, readAloud);
    TestEnvironment env;
    env.useShippedLanguages();
    env.writeFile(QStringLiteral("LangSetting.ini"),
                  "[Language]\r\nCurrentLanguage=Italian\r\n[Choices]\r\nReadAloud=" +
                      QByteArray(readAloud ? "1" : "0") + "\r\n");
    QVERIFY(StartProgram());
    QTRY_VERIFY(!appState().CommonTexts[0].isEmpty()); // the rest of the start has run
    QCOMPARE(appState().ReadAloud, readAloud);
    QCOMPARE(env.speech().prepared,
             readAloud ? QList<QLocale>{QLocale(QStringLiteral("it_IT"))} : QList<QLocale>{});
    if (!readAloud)
        QCOMPARE(env.speech().requests(), 0);
    closeAllScreens();
}

QTEST_MAIN(TestStartup)
#include "test_startup.moc"
