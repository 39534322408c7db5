// Damaged and unusual files on the real program folder: the program starts, shows its
// documented default, plays, and never leaves a half-written setting.

#include "TestSupport.h"

#include "app/ScreenFactory.h"
#include "app/Startup.h"
#include "frame/AppState.h"
#include "frame/Feedback.h"
#include "frame/Sound.h"
#include "lang/Catalogue.h"
#include "lang/IniFile.h"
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
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>

namespace {

QByteArray shipped(const QString& name)
{
    QFile file(QStringLiteral(QUORBELLA_SOURCE_DATA_DIR "/") + name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray noise(qsizetype size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    QRandomGenerator generator(7);
    for (char& byte : bytes)
        byte = static_cast<char>(generator.bounded(256));
    return bytes;
}

QByteArray setting(const QByteArray& name)
{
    return "[Language]\r\nCurrentLanguage=" + name + "\r\n";
}

const QByteArray kEnglishSetting = setting("English");
const QByteArray kItalianSetting = setting("Italian");

// Keeps choosing English and Italian, as fast as it can, until it is killed.
int keepChoosing(const QString& folder)
{
    setProgramFolder(folder);
    for (std::uint64_t n = 0;; ++n)
        writeLanguageSetting(n % 2 ? QStringLiteral("English") : QStringLiteral("Italian"));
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
    QTest::addColumn<QByteArray>("italian");   // Italian.lng; null: the shipped one
    QTest::addColumn<QByteArray>("setting");   // LangSetting.ini; null: none
    QTest::addColumn<QString>("language");     // the language the program then speaks
    QTest::addColumn<bool>("italianCaptions"); // the title screen shows the Italian file's texts

    const QByteArray good = shipped("Italian.lng");
    const QByteArray none;
    QTest::newRow("empty language file") << QByteArray("") << kItalianSetting << "Italian" << false;
    QTest::newRow("binary language file") << noise(5000) << kItalianSetting << "Italian" << false;
    QTest::newRow("10 MB language file: not a language")
        << good + QByteArray(10'000'000, ';') << kItalianSetting << "English" << false;
    QTest::newRow("language file cut off in the middle")
        << good.left(good.indexOf("[FormAvvio]") + 60) << kItalianSetting << "Italian" << false;
    QByteArray withoutStrings = good;
    withoutStrings.replace("[Strings]", "[Nothing]");
    QTest::newRow("no [Strings] section") << withoutStrings << kItalianSetting << "Italian" << true;
    QTest::newRow("setting empty") << none << QByteArray("") << "Italian" << true;
    QTest::newRow("setting binary") << none << noise(300) << "Italian" << true;
    QTest::newRow("setting names ../../etc/passwd")
        << none << setting("../../etc/passwd") << "Italian" << true;
    // The name ends at the NUL, as any text does.
    QTest::newRow("setting name with a NUL byte")
        << none << setting(QByteArray("English\0x", 9)) << "English" << false;
    QTest::newRow("setting name of 600 characters")
        << none << setting(QByteArray(600, 'E')) << "Italian" << true;
}

void TestDamagedFiles::startsWithItsDefault()
{
    QFETCH(QByteArray, italian);
    QFETCH(QByteArray, setting);
    QFETCH(QString, language);
    QFETCH(bool, italianCaptions);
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
    const QString start = captionOf(title, u"BottoneAvvio");
    QCOMPARE(start == ReadIniValue(programFile("Italian.lng"), "FormAvvio", "BottoneAvvio.Caption"),
             italianCaptions);
    QVERIFY(!start.isEmpty());

    // And it plays: into the main menu and a submenu and back, the exit question asked.
    clickButton(title, u"BottoneAvvio");
    Screen* menu = shownScreen();
    QCOMPARE(menu->objectName(), QStringLiteral("FormMenu"));
    clickButton(menu, u"Command3");
    clickButton(shownScreen(), u"Command1");
    clickButton(shownScreen(), u"Command1");
    QCOMPARE(env.dialogs().boxes.back().kind, QStringLiteral("question"));
    QCOMPARE(shownScreen()->objectName(), QStringLiteral("FormMenu"));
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
        const QByteArray bytes = shipped(file);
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
    clickButton(shownScreen(), u"BottoneAvvio");
    Screen* menu = shownScreen();
    menu->get<QAction>(u"mnuLanguage", 0)->trigger(); // English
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
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("LangSetting.ini"));
    for (int round = 0; round < 20; ++round) {
        QProcess chooser;
        chooser.start(QCoreApplication::applicationFilePath(),
                      {QStringLiteral("--keep-choosing"), folder.path()});
        QVERIFY(chooser.waitForStarted());
        QTest::qWait(20 + QRandomGenerator::global()->bounded(40));
        ::kill(static_cast<pid_t>(chooser.processId()), SIGKILL);
        QVERIFY(chooser.waitForFinished());
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            continue; // killed before its first write
        const QByteArray bytes = file.readAll();
        QVERIFY2(bytes == kEnglishSetting || bytes == kItalianSetting, bytes.constData());
    }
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
