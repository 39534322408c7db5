// Damaged and unusual files on the real program folder: the program starts, shows its
// documented default, plays, and never leaves a half-written setting.

#include "TestSupport.h"

#include "app/ScreenFactory.h"
#include "app/Startup.h"
#include "frame/AppState.h"
#include "frame/Feedback.h"
#include "frame/Sound.h"
#include "lang/Catalogue.h"
#include "lang/ProgramFolder.h"
#include "ui/ControlText.h"
#include "ui/Screen.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <csignal>
#include <cstdio>

namespace {

QByteArray noise(qsizetype size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    QRandomGenerator generator(7);
    for (char& byte : bytes)
        byte = static_cast<char>(generator.bounded(256));
    return bytes;
}

const QByteArray kEnglishSetting = languageSettingNaming("English");
const QByteArray kItalianSetting = languageSettingNaming("Italian");
const QString kSettingName = QStringLiteral("LangSetting.ini");
constexpr char kFirstSaved[] = "saved\n";

// Chooses Italian, says so once it is saved, then keeps choosing English and Italian in turn,
// as fast as it can, until it is killed.
int keepChoosing(const QString& folder)
{
    setProgramFolder(folder);
    if (!writeLanguageSetting(QStringLiteral("Italian")))
        return 1;
    std::fputs(kFirstSaved, stdout);
    std::fflush(stdout);
    for (std::uint64_t n = 1;; ++n)
        writeLanguageSetting(n % 2 ? QStringLiteral("English") : QStringLiteral("Italian"));
}

// The files beside the setting: the temporary files of saves that did not end.
QStringList besideTheSetting(const QString& folder)
{
    QStringList names = QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
    names.removeOne(kSettingName);
    return names;
}

} // namespace

class TestDamagedFiles : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void startsWithItsDefault_data();
    void startsWithItsDefault();
    void damagedSounds_data();
    void damagedSounds();
    void installedProgramKeepsTheChoice();
    void killedDuringALanguageChange();
};

void TestDamagedFiles::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    static QTemporaryDir runtime;
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    registerAllScreens();
}

void TestDamagedFiles::startsWithItsDefault_data()
{
    QTest::addColumn<QByteArray>("italian"); // Italian.lng; null: the shipped one
    QTest::addColumn<QByteArray>("setting"); // LangSetting.ini; null: none
    QTest::addColumn<QString>("language");   // the language the program then speaks
    QTest::addColumn<QString>("start");      // the caption of the title screen's start button

    const QByteArray good = shippedFileBytes("Italian.lng");
    const QByteArray none;
    // A damaged Italian file leaves the title screen with its design captions, which are Italian.
    QTest::newRow("empty language file") << QByteArray("") << kItalianSetting << "Italian"
                                         << "Avvio";
    QTest::newRow("binary language file") << noise(5000) << kItalianSetting << "Italian"
                                          << "Avvio";
    QTest::newRow("10 MB language file: not a language")
        << good + QByteArray(10'000'000, ';') << kItalianSetting << "English"
        << "Start";
    QTest::newRow("language file cut off in the middle")
        << good.left(good.indexOf("[FormAvvio]") + 60) << kItalianSetting << "Italian"
        << "Avvio";
    QByteArray withoutStrings = good;
    withoutStrings.replace("[Strings]", "[Nothing]");
    withoutStrings.replace("BottoneAvvio.Caption=\"Avvio\"", "BottoneAvvio.Caption=\"Via!\"");
    QTest::newRow("no [Strings] section") << withoutStrings << kItalianSetting << "Italian"
                                          << "Via!";
    QTest::newRow("setting empty") << none << QByteArray("") << "Italian"
                                   << "Avvio";
    QTest::newRow("setting binary") << none << noise(300) << "Italian"
                                    << "Avvio";
    QTest::newRow("setting names ../../etc/passwd")
        << none << languageSettingNaming("../../etc/passwd") << "Italian"
        << "Avvio";
    // The name ends at the NUL, as any text does.
    QTest::newRow("setting name with a NUL byte")
        << none << languageSettingNaming(QByteArray("English\0x", 9)) << "English"
        << "Start";
    QTest::newRow("setting name of 600 characters")
        << none << languageSettingNaming(QByteArray(600, 'E')) << "Italian"
        << "Avvio";
}

void TestDamagedFiles::startsWithItsDefault()
{
    QFETCH(QByteArray, italian);
    QFETCH(QByteArray, setting);
    QFETCH(QString, language);
    QFETCH(QString, start);
    TestEnvironment env;
    env.copyShipped(QStringLiteral("English.lng"));
    if (italian.isNull())
        env.copyShipped(QStringLiteral("Italian.lng"));
    else
        env.writeFile(QStringLiteral("Italian.lng"), italian);
    if (!setting.isNull())
        env.writeFile(QStringLiteral("LangSetting.ini"), setting);

    QVERIFY(StartProgram());
    Screen* title = shownScreen();
    QVERIFY(title);
    QCOMPARE(title->objectName(), QStringLiteral("FormAvvio"));
    QCOMPARE(languageState().CurrentLanguage, language);
    // Never a path outside the program folder.
    QVERIFY(languageFilePath().startsWith(env.folder() + u'/'));
    QCOMPARE(captionOf(title, u"BottoneAvvio"), start);

    // And it plays: into the main menu and a submenu and back, the exit question asked.
    clickButton(title, u"BottoneAvvio");
    QCOMPARE(shownScreenName(), QStringLiteral("FormMenu"));
    clickButton(shownScreen(), u"Command3");
    QCOMPARE(shownScreenName(), QStringLiteral("FormMenuNumeri"));
    clickButton(shownScreen(), u"Command1");
    QCOMPARE(shownScreenName(), QStringLiteral("FormMenu"));
    clickButton(shownScreen(), u"Command1");
    QCOMPARE(env.dialogs().boxes.size(), 1u);
    QCOMPARE(env.dialogs().boxes.back().kind, QStringLiteral("question"));
    QCOMPARE(shownScreenName(), QStringLiteral("FormMenu"));
}

void TestDamagedFiles::damagedSounds_data()
{
    QTest::addColumn<QString>("damage");
    QTest::newRow("sounds folder missing") << "missing";
    QTest::newRow("a WAVE file cut off") << "truncated";
    QTest::newRow("a file that is no WAVE") << "not wave";
}

void TestDamagedFiles::damagedSounds()
{
    QFETCH(QString, damage);
    TestEnvironment env;
    env.useShippedLanguages();
    QDir(env.folder()).mkdir(QStringLiteral("suoni"));
    for (const char* name : {"si1.wav", "si2.wav", "si3.wav", "si4.wav", "no.wav"}) {
        const QString file = QStringLiteral("suoni/") + QLatin1String(name);
        const QByteArray bytes = shippedFileBytes(file);
        if (damage == "truncated")
            env.writeFile(file, bytes.left(bytes.size() / 3));
        else if (damage == "not wave")
            env.writeFile(file, "RIFF this is not a sound at all");
    }
    if (damage == "missing")
        QDir(env.folder() + QStringLiteral("/suoni")).removeRecursively();
    // The real player, which falls back to the alert sound.
    const std::unique_ptr<SoundPlayer> recorder = setSoundPlayer(makeSystemSoundPlayer());
    const auto restore = qScopeGuard([&] { setSoundPlayer(std::make_unique<RecordingSound>()); });
    AppState& state = appState();
    state.SoundsOn = kTrue;
    state.MaxNumber = 99;
    state.ExerciseMode = QStringLiteral("7");
    readCommonTexts();
    Screen* screen = openTestScreen(QStringLiteral("FormScri"));
    auto* box = screen->get<QLineEdit>(u"Text1");
    for (int i = 0; i < 3; ++i) {
        box->clear();
        typeAnswer(box, QStringLiteral("0"));
        QCoreApplication::processEvents();
    }
    QCOMPARE(state.WrongCount, std::int16_t(3));
    box->clear();
    typeAnswer(box, QString::number(state.CurrentNumber));
    QCOMPARE(state.CorrectCount, std::int16_t(1));
}

void TestDamagedFiles::installedProgramKeepsTheChoice()
{
    TestEnvironment env;
    env.useShippedLanguages();
    setProgramFolderWritable(false);
    const QString user = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) +
                         QStringLiteral("/LangSetting.ini");
    QFile::remove(user);
    const auto removeUser = qScopeGuard([&] { QFile::remove(user); });
    QVERIFY(StartProgram());
    QCOMPARE(shownScreenName(), QStringLiteral("FormAvvio"));
    clickButton(shownScreen(), u"BottoneAvvio");
    QCOMPARE(shownScreenName(), QStringLiteral("FormMenu"));
    shownScreen()->get<QAction>(u"mnuLanguage", 0)->trigger(); // English
    QVERIFY(env.dialogs().boxes.empty());
    QFile saved(user);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QCOMPARE(saved.readAll(), kEnglishSetting);
    // The installed setting is left as it was.
    QFile installed(programFile(QStringLiteral("LangSetting.ini")));
    QVERIFY(installed.open(QIODevice::ReadOnly));
    QCOMPARE(installed.readAll(), kItalianSetting);
}

void TestDamagedFiles::killedDuringALanguageChange()
{
    // Seeded, so the waits of a failing run can be had again.
    QRandomGenerator waits(19);
    constexpr int kRounds = 20;
    int changedBeforeTheKill = 0; // the setting no longer held the first choice
    int killedWhileSaving = 0;
    for (int round = 0; round < kRounds; ++round) {
        TestEnvironment env; // a fresh program folder for every round
        const QString path = env.folder() + u'/' + kSettingName;
        QProcess chooser;
        chooser.start(QCoreApplication::applicationFilePath(),
                      {QStringLiteral("--keep-choosing"), env.folder()});
        QVERIFY(chooser.waitForStarted());
        // Killed only once a choice was saved, while it goes on changing the language.
        QVERIFY2(chooser.waitForReadyRead(10'000), "the first choice was never saved");
        QCOMPARE(chooser.readLine(), QByteArray(kFirstSaved));
        QThread::msleep(waits.bounded(1, 30));
        ::kill(static_cast<pid_t>(chooser.processId()), SIGKILL);
        QVERIFY(chooser.waitForFinished());
        QCOMPARE(chooser.exitStatus(), QProcess::CrashExit);

        // The setting holds one whole choice.
        QFile file(path);
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(QString::number(round)));
        const QByteArray bytes = file.readAll();
        file.close();
        QVERIFY2(bytes == kEnglishSetting || bytes == kItalianSetting, bytes.constData());
        if (bytes == kEnglishSetting)
            ++changedBeforeTheKill;
        // A save cut off by the kill may leave its own temporary file, and nothing else.
        const QStringList left = besideTheSetting(env.folder());
        QVERIFY2(left.size() <= 1, qPrintable(left.join(u' ')));
        if (!left.isEmpty()) {
            static const QRegularExpression temporary(
                QStringLiteral("^LangSetting\\.ini\\.\\w{6}$"));
            QVERIFY2(temporary.match(left.front()).hasMatch(), qPrintable(left.front()));
            ++killedWhileSaving;
        }
        // The next choice is saved whole and leaves no temporary file of its own.
        QVERIFY(writeLanguageSetting(QStringLiteral("English")));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), kEnglishSetting);
        QCOMPARE(besideTheSetting(env.folder()), left);
    }
    // Had every kill come before a change, the rounds would have shown nothing.
    QVERIFY2(changedBeforeTheKill > 0, "no round was killed while the language changed");
    qInfo("%d of %d rounds killed after a change, %d in the middle of a save", changedBeforeTheKill,
          kRounds, killedWhileSaving);
}

int main(int argc, char* argv[])
{
    if (argc == 3 && QByteArray(argv[1]) == "--keep-choosing") {
        QCoreApplication app(argc, argv);
        return keepChoosing(QString::fromLocal8Bit(argv[2]));
    }
    QApplication app(argc, argv);
    TestDamagedFiles test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_damaged_files.moc"
