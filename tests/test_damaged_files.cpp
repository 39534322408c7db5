// Damaged and unusual files on the real program folder: the program starts, shows its
// documented default, plays, and never leaves a half-written setting. Files that are not what
// they seem (pipes, links to /dev/zero, headers that claim more than the file holds) in place
// of the setting, the pictures, the sounds, the lock and the files of the toolkit's options:
// every start and save answers within a time limit.

#include "DamagedFiles.h"
#include "TestSupport.h"

#include "app/FormMenu.h"
#include "app/ScreenFactory.h"
#include "app/Startup.h"
#include "app/ToolkitFileArguments.h"
#include "frame/AppState.h"
#include "frame/Feedback.h"
#include "frame/Sound.h"
#include "lang/Catalogue.h"
#include "lang/IniFile.h"
#include "lang/ProgramFolder.h"
#include "ui/ControlText.h"
#include "ui/Pictures.h"
#include "ui/Screen.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QLockFile>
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

// Long enough for a loaded machine and a sanitizer build; a hang is for ever.
constexpr int kAnswerSeconds = 30;

QString deadlineFor(const char* step)
{
    return QString::fromLatin1(QTest::currentDataTag()) + QStringLiteral(": ") +
           QLatin1String(step);
}

// From the start of the program through the title screen into the main menu; nullptr when a
// screen on the way does not come.
Screen* startToTheMainMenu()
{
    if (!StartProgram() || shownScreenName() != QStringLiteral("FormAvvio"))
        return nullptr;
    clickButton(shownScreen(), u"BottoneAvvio");
    return shownScreenName() == QStringLiteral("FormMenu") ? shownScreen() : nullptr;
}

// A check box of the main menu ticked, or a language of its language menu chosen.
void chooseInTheMenu(Screen* menu, const QString& choice)
{
    if (choice == QStringLiteral("English"))
        menu->get<QAction>(u"mnuLanguage", 0)->trigger();
    else
        menu->get<QCheckBox>(choice)->click();
}

QString settingKeyOf(const QString& box)
{
    for (const MenuChoice& choice : menuChoices()) {
        if (box == QLatin1String(choice.box))
            return QString::fromLatin1(choice.settingKey);
    }
    return {};
}

// The real program, on no display, with its lock in a runtime folder of the test's.
struct ProgramRun {
    QTemporaryDir runtime;
    QTemporaryDir config;
    QProcess process;

    QString lockPath() const { return runtime.filePath(QStringLiteral("quorbella.lock")); }
    void start(const QStringList& arguments = {})
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), config.path());
        process.setProcessEnvironment(environment);
        process.start(QStringLiteral(QUORBELLA_PROGRAM), arguments);
    }
    // Whether the program holds its lock: a regular file naming its process.
    bool holdsItsLock()
    {
        qint64 pid = 0;
        QString host;
        QString application;
        return QFileInfo(lockPath()).isFile() && !QFileInfo(lockPath()).isSymLink() &&
               QLockFile(lockPath()).getLockInfo(&pid, &host, &application) &&
               pid == process.processId();
    }
    ~ProgramRun()
    {
        process.kill();
        process.waitForFinished();
    }
};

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
    void savingOverADamagedSetting_data();
    void savingOverADamagedSetting();
    void savingWhereAFolderStands_data();
    void savingWhereAFolderStands();
    void damagedPictures_data();
    void damagedPictures();
    void waveHeaders_data();
    void waveHeaders();
    void damagedLock_data();
    void damagedLock();
    void toolkitFileArguments_data();
    void toolkitFileArguments();
    void styleSheetThatIsNoFile();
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
    QTest::newRow("pipes") << "pipe";
    QTest::newRow("links to /dev/zero") << "link to zero";
    QTest::newRow("headers that claim 2 GB") << "claims 2 GB";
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
        else if (damage == "claims 2 GB")
            env.writeFile(file, waveClaimingTwoGigabytes());
        else if (damage == "pipe" || damage == "link to zero")
            QVERIFY(putDamage(env.folder() + u'/' + file,
                              damage == "pipe" ? Damage::Pipe : Damage::LinkToZero));
    }
    if (damage == "missing")
        QDir(env.folder() + QStringLiteral("/suoni")).removeRecursively();
    // The real player, which falls back to the alert sound: at once, never handing such a file
    // to the sound library.
    const std::unique_ptr<SoundPlayer> recorder = setSoundPlayer(makeSystemSoundPlayer());
    int alerts = 0;
    std::function<void()> beep = setAlertSound([&alerts] { ++alerts; });
    const auto restore = qScopeGuard([&] {
        setSoundPlayer(std::make_unique<RecordingSound>());
        setAlertSound(std::move(beep));
    });
    const Deadline limit(kAnswerSeconds, deadlineFor("the sounds"));
    AppState& state = appState();
    state.SoundsOn = kTrue;
    state.MaxNumber = 99;
    state.ExerciseMode = QStringLiteral("7");
    readCommonTexts();
    Screen* screen = openTestScreen(QStringLiteral("FormScri"));
    auto* box = screen->get<QLineEdit>(u"Text1");
    for (int i = 1; i <= 3; ++i) {
        box->clear();
        typeAnswer(box, QStringLiteral("0"));
        QCOMPARE(alerts, i);
        QCoreApplication::processEvents();
    }
    QCOMPARE(state.WrongCount, std::int16_t(3));
    box->clear();
    typeAnswer(box, QString::number(state.CurrentNumber));
    QCOMPARE(state.CorrectCount, std::int16_t(1));
    QCOMPARE(alerts, 4);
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

void TestDamagedFiles::savingOverADamagedSetting_data()
{
    QTest::addColumn<bool>("installed"); // the setting in the user's folder
    QTest::addColumn<Damage>("damage");
    QTest::addColumn<QString>("choice"); // a check box of the main menu, or English
    const std::pair<const char*, Damage> damages[] = {{"a pipe", Damage::Pipe},
                                                      {"a link to /dev/zero", Damage::LinkToZero}};
    const std::pair<const char*, const char*> choices[] = {
        {"Testo grande", "Check2"}, {"Leggi ad alta voce", "Check3"}, {"a language", "English"}};
    for (const bool installed : {false, true}) {
        for (const auto& [damageName, damage] : damages) {
            for (const auto& [choiceName, choice] : choices) {
                QTest::addRow("%s saved over %s in the %s folder", choiceName, damageName,
                              installed ? "user's" : "program's")
                    << installed << damage << QString::fromLatin1(choice);
            }
        }
    }
}

void TestDamagedFiles::savingOverADamagedSetting()
{
    QFETCH(bool, installed);
    QFETCH(Damage, damage);
    QFETCH(QString, choice);
    TestEnvironment env;
    env.useShippedLanguages();
    QString setting = env.folder() + u'/' + kSettingName;
    if (installed) {
        setProgramFolderWritable(false);
        const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
        QVERIFY(QDir().mkpath(folder));
        setting = folder + u'/' + kSettingName;
    }
    const auto removeUsers = qScopeGuard([&] {
        if (installed)
            QFile::remove(setting);
    });
    QVERIFY(putDamage(setting, damage));

    Screen* menu = nullptr;
    {
        const Deadline limit(kAnswerSeconds, deadlineFor("the start"));
        menu = startToTheMainMenu();
    }
    QVERIFY(menu);
    {
        const Deadline limit(kAnswerSeconds, deadlineFor("the save"));
        chooseInTheMenu(menu, choice);
    }
    // Written as a fresh file in its place, without a word: the damaged one held nothing.
    QVERIFY(env.dialogs().boxes.empty());
    const QFileInfo saved(setting);
    QVERIFY(saved.isFile());
    QVERIFY(!saved.isSymLink());
    if (choice == QStringLiteral("English"))
        QCOMPARE(storedLanguageSetting(), QStringLiteral("English"));
    else
        QCOMPARE(readChoiceSetting(settingKeyOf(choice)), std::optional<bool>(true));
    // What the link pointed to is as it was.
    QVERIFY(!QFileInfo(QStringLiteral("/dev/zero")).isFile());
}

void TestDamagedFiles::savingWhereAFolderStands_data()
{
    QTest::addColumn<QString>("choice");
    QTest::addColumn<int>("boxes"); // the language's box that says it could not be saved
    QTest::newRow("a language") << "English" << 1;
    QTest::newRow("Testo grande") << "Check2" << 0;
}

void TestDamagedFiles::savingWhereAFolderStands()
{
    QFETCH(QString, choice);
    QFETCH(int, boxes);
    TestEnvironment env;
    env.useShippedLanguages();
    const QString setting = env.folder() + u'/' + kSettingName;
    QVERIFY(putDamage(setting, Damage::Folder));
    env.writeFile(kSettingName + QStringLiteral("/kept"), "of the teacher's");
    Screen* menu = startToTheMainMenu();
    QVERIFY(menu);
    chooseInTheMenu(menu, choice);

    // Refused, said so for the language; the choice holds for this run all the same.
    QCOMPARE(int(env.dialogs().boxes.size()), boxes);
    if (boxes > 0)
        QCOMPARE(env.dialogs().boxes.back().text,
                 ReadIniValue(env.folder() + QStringLiteral("/English.lng"),
                              QStringLiteral("Strings"), QStringLiteral("0064"))
                     .value_or(QString()));
    if (choice == QStringLiteral("English"))
        QCOMPARE(languageState().CurrentLanguage, QStringLiteral("English"));
    else
        QVERIFY(appState().LargeText);
    // Nothing of the folder is lost.
    QFile kept(setting + QStringLiteral("/kept"));
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), QByteArray("of the teacher's"));
}

void TestDamagedFiles::damagedPictures_data()
{
    QTest::addColumn<QStringList>("pictures"); // in pictures/
    QTest::addColumn<Damage>("damage");
    QTest::newRow("the title's picture a pipe") << QStringList{"avvio.png"} << Damage::Pipe;
    QTest::newRow("the title's picture a link to /dev/zero")
        << QStringList{"avvio.png"} << Damage::LinkToZero;
    QTest::newRow("the title's picture and its large twin pipes")
        << QStringList{"avvio.png", "large/avvio.png"} << Damage::Pipe;
    QTest::newRow("the yes-icon a pipe") << QStringList{"si.png"} << Damage::Pipe;
    QTest::newRow("the yes-icon a link to /dev/zero")
        << QStringList{"si.png"} << Damage::LinkToZero;
    QTest::newRow("the yes-icon and its large twin pipes")
        << QStringList{"si.png", "large/si.png"} << Damage::Pipe;
}

void TestDamagedFiles::damagedPictures()
{
    QFETCH(QStringList, pictures);
    QFETCH(Damage, damage);
    TestEnvironment env;
    env.useShippedLanguages();
    copyShippedFolder(env, QStringLiteral("pictures"));
    for (const QString& name : pictures)
        QVERIFY(putDamage(env.folder() + QStringLiteral("/pictures/") + name, damage));

    const Deadline limit(kAnswerSeconds, deadlineFor("the screens"));
    Screen* menu = startToTheMainMenu();
    QVERIFY(menu);
    appState().ExerciseMode = QStringLiteral("7");
    Screen* screen = replaceScreen(menu, QStringLiteral("FormScri"));
    QVERIFY(screen);
    auto* box = screen->get<QLineEdit>(u"Text1");
    typeAnswer(box, QString::number(appState().CurrentNumber));
    QCOMPARE(appState().CorrectCount, std::int16_t(1));
    QVERIFY(screen->get<QWidget>(u"ComandoIconaSi")->isVisible());
    (void)screen->grab(); // every picture drawn, at the size it is drawn

    // The damaged picture is no picture; the others are there as ever.
    QVERIFY(picture(pictures.constFirst()).isNull());
    for (const char* other : {"avanti.png", "no.png", "esci.png"})
        QVERIFY2(!picture(QString::fromLatin1(other)).isNull(), other);
}

void TestDamagedFiles::waveHeaders_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<bool>("fits");
    const QByteArray shipped = shippedFileBytes(QStringLiteral("suoni/si1.wav"));
    const auto withSizeAt = [](QByteArray bytes, qsizetype at, quint32 size) {
        for (int i = 0; i < 4; ++i)
            bytes[at + i] = static_cast<char>(size >> (8 * i));
        return bytes;
    };
    // The shipped sounds: "fmt " at 12, "data" at 36.
    QVERIFY(shipped.mid(12, 4) == "fmt " && shipped.mid(36, 4) == "data");
    QTest::newRow("a shipped sound") << shipped << true;
    QTest::newRow("bytes after the sound") << shipped + QByteArray(100, 'x') << true;
    QTest::newRow("cut off in its sound") << shipped.left(shipped.size() / 2) << false;
    QTest::newRow("cut off in its header") << shipped.left(20) << false;
    QTest::newRow("headers that claim 2 GB") << waveClaimingTwoGigabytes() << false;
    QTest::newRow("sound data that claims 2 GB") << withSizeAt(shipped, 40, 0x80000000u) << false;
    QTest::newRow("a format chunk that claims 4 GB")
        << withSizeAt(shipped, 16, 0xFFFFFFF0u) << false;
    // An odd chunk before the sound is followed by a pad byte.
    QByteArray padded = shipped.left(36) +
                        QByteArray("LIST\x03\x00\x00\x00"
                                   "abc\0",
                                   12) +
                        shipped.mid(36);
    QTest::newRow("an odd chunk before the sound")
        << withSizeAt(padded, 4, quint32(padded.size() - 8)) << true;
    QByteArray noData = shipped.left(36);
    QTest::newRow("no sound data") << withSizeAt(noData, 4, quint32(noData.size() - 8)) << false;
    QTest::newRow("not RIFF") << QByteArray("RIFX") + shipped.mid(4) << false;
    QTest::newRow("empty") << QByteArray() << false;
}

void TestDamagedFiles::waveHeaders()
{
    QFETCH(QByteArray, file);
    QFETCH(bool, fits);
    QCOMPARE(waveSizesFitFile(file), fits);
}

void TestDamagedFiles::damagedLock_data()
{
    QTest::addColumn<Damage>("damage");
    QTest::newRow("a pipe") << Damage::Pipe;
    QTest::newRow("a link to /dev/zero") << Damage::LinkToZero;
}

void TestDamagedFiles::damagedLock()
{
    QFETCH(Damage, damage);
    ProgramRun program;
    QVERIFY(putDamage(program.lockPath(), damage));
    program.start();
    QVERIFY(program.process.waitForStarted());
    // It writes no copy's lock, so it is taken for a stale one: the program runs and holds its
    // own lock in its place.
    QVERIFY2(QTest::qWaitFor([&] { return program.holdsItsLock(); }, kAnswerSeconds * 1000),
             "the program did not take its lock");
    QCOMPARE(program.process.state(), QProcess::Running);
}

void TestDamagedFiles::toolkitFileArguments_data()
{
    // "%pipe", "%folder", "%large", "%good" and "%missing" name files of the test's folder.
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("kept");
    QTest::newRow("-stylesheet /dev/zero")
        << QStringList{"quorbella", "-stylesheet", "/dev/zero"} << QStringList{"quorbella"};
    QTest::newRow("--stylesheet=/dev/zero among other arguments")
        << QStringList{"quorbella", "--windowed", "--stylesheet=/dev/zero", "--large-text"}
        << QStringList{"quorbella", "--windowed", "--large-text"};
    QTest::newRow("a pipe") << QStringList{"quorbella", "--stylesheet", "%pipe"}
                            << QStringList{"quorbella"};
    QTest::newRow("a folder") << QStringList{"quorbella", "-stylesheet=%folder"}
                              << QStringList{"quorbella"};
    QTest::newRow("a file of 2 MB")
        << QStringList{"quorbella", "-stylesheet", "%large"} << QStringList{"quorbella"};
    QTest::newRow("a missing file")
        << QStringList{"quorbella", "-stylesheet", "%missing"} << QStringList{"quorbella"};
    QTest::newRow("a style sheet")
        << QStringList{"quorbella", "-stylesheet", "%good", "--windowed"}
        << QStringList{"quorbella", "-stylesheet", "%good", "--windowed"};
    QTest::newRow("a style sheet after =") << QStringList{"quorbella", "--stylesheet=%good"}
                                           << QStringList{"quorbella", "--stylesheet=%good"};
    // Nothing after it: the toolkit reads nothing either.
    QTest::newRow("-stylesheet without its file")
        << QStringList{"quorbella", "-stylesheet"} << QStringList{"quorbella", "-stylesheet"};
    QTest::newRow("a window icon that is a pipe")
        << QStringList{"quorbella", "-qwindowicon", "%pipe", "--windowed"}
        << QStringList{"quorbella", "--windowed"};
    QTest::newRow("--icon /dev/zero")
        << QStringList{"quorbella", "--icon", "/dev/zero"} << QStringList{"quorbella"};
    QTest::newRow("a window icon") << QStringList{"quorbella", "-qwindowicon", "%good"}
                                   << QStringList{"quorbella", "-qwindowicon", "%good"};
    QTest::newRow("another option that begins alike")
        << QStringList{"quorbella", "-style", "Fusion"}
        << QStringList{"quorbella", "-style", "Fusion"};
}

void TestDamagedFiles::toolkitFileArguments()
{
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, kept);
    QTemporaryDir dir;
    QVERIFY(putDamage(dir.filePath("pipe"), Damage::Pipe));
    QVERIFY(putDamage(dir.filePath("folder"), Damage::Folder));
    QFile large(dir.filePath("large"));
    QVERIFY(large.open(QIODevice::WriteOnly) && large.resize(2 * 1024 * 1024));
    QFile good(dir.filePath("good"));
    QVERIFY(good.open(QIODevice::WriteOnly) && good.write("QLabel { color: black; }") > 0);
    const auto inDir = [&dir](QStringList list) {
        for (QString& argument : list) {
            for (const char* name : {"pipe", "folder", "large", "good", "missing"})
                argument.replace(u'%' + QLatin1String(name), dir.filePath(QLatin1String(name)));
        }
        return list;
    };

    QList<QByteArray> bytes;
    for (const QString& argument : inDir(arguments))
        bytes << QFile::encodeName(argument);
    std::vector<char*> argv;
    for (QByteArray& argument : bytes)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    int argc = static_cast<int>(bytes.size());
    dropUnreadableToolkitFiles(argc, argv.data());

    QStringList left;
    for (int i = 0; i < argc; ++i)
        left << QFile::decodeName(argv[static_cast<std::size_t>(i)]);
    QCOMPARE(left, inDir(kept));
    QCOMPARE(argv[static_cast<std::size_t>(argc)], nullptr);
}

void TestDamagedFiles::styleSheetThatIsNoFile()
{
    ProgramRun program;
    const QString pipe = program.runtime.filePath(QStringLiteral("sheet.qss"));
    QVERIFY(putDamage(pipe, Damage::Pipe));
    // A save killed long ago left its temporary; the program removes it once its title screen
    // is drawn, and so says that it got that far.
    const QString leftover =
        program.config.filePath(QStringLiteral("quorbella/LangSetting.ini.abcdef"));
    QVERIFY(QDir().mkpath(QFileInfo(leftover).path()));
    {
        QFile file(leftover);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(-3600),
                                 QFileDevice::FileModificationTime));
    }
    program.start({QStringLiteral("-stylesheet"), pipe});
    QVERIFY(program.process.waitForStarted());
    QVERIFY2(QTest::qWaitFor([&] { return !QFileInfo::exists(leftover); }, kAnswerSeconds * 1000),
             "the title screen was never drawn");
    QCOMPARE(program.process.state(), QProcess::Running);
    const QString said = QString::fromLocal8Bit(program.process.readAllStandardError());
    QVERIFY2(
        said.contains(
            QStringLiteral("the style sheet %1 is left out: it is not a regular file").arg(pipe)),
        qPrintable(said));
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
