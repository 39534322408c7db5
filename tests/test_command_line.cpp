#include "TestSupport.h"

#include "app/CommandLine.h"
#include "app/FormMenu.h"
#include "app/LanguageMenu.h"
#include "app/Startup.h"
#include "frame/AppState.h"
#include "lang/Catalogue.h"
#include "ui/ControlText.h"
#include "ui/Screen.h"
#include "ui/Twips.h"
#include "ui/WindowMode.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

namespace {

QStringList itemCaptions(Screen* menu)
{
    QStringList captions;
    for (QAction* item : qobject_cast<FormMenu*>(menu)->languageMenu()->items())
        captions << item->text() + (item->isChecked() ? "*" : "");
    return captions;
}

// LangSetting.ini as it is on disk.
QByteArray savedSetting(const TestEnvironment& env)
{
    QFile file(env.folder() + QStringLiteral("/LangSetting.ini"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Visits the number-only menu and comes back, so the main menu loads again.
Screen* mainMenuAgain(Screen* menu)
{
    clickButton(menu, u"Command3");
    clickButton(shownScreen(), u"Command1");
    return shownScreen();
}

// A title bar with the usual buttons, as the window manager draws them for any window.
bool isOrdinaryWindow(const Screen* screen)
{
    const Qt::WindowFlags flags = screen->windowFlags();
    return flags.testFlag(Qt::Window) && !flags.testFlag(Qt::FramelessWindowHint) &&
           !flags.testFlag(Qt::CustomizeWindowHint);
}

// A machine without any display: no X server, no Wayland, no platform named; the program's lock
// in runtime.
QProcessEnvironment bareEnvironment(const QString& runtime)
{
    QProcessEnvironment bare;
    for (const char* name : {"PATH", "HOME", "LANG"}) {
        if (qEnvironmentVariableIsSet(name))
            bare.insert(QString::fromLatin1(name), qEnvironmentVariable(name));
    }
    bare.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    return bare;
}

// The program started with --windowed, in Italian: its title screen, or nullptr.
Screen* startWindowed(TestEnvironment& env)
{
    env.useShippedLanguages("Italian");
    applyCommandLine(readCommandLine({"quorbella", "--windowed"}));
    return StartProgram() ? shownScreen() : nullptr;
}

// Whatever a test applies from a command line lasts only for that test.
auto resetsCommandLine()
{
    return qScopeGuard([] { applyCommandLine(CommandLine()); });
}

} // namespace

class TestCommandLine : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void parse_data();
    void parse();
    void withoutADisplay_data();
    void withoutADisplay();
    void toolkitPlatformWithoutADisplay_data();
    void toolkitPlatformWithoutADisplay();
    void startLanguageIsNotSaved();
    void choicesForOneRun();
    void startInAnotherLanguage();
    void screensInWindows_data();
    void screensInWindows();
    void windowsScaleTheirControls();
    void windowKeepsItsPlace();
};

void TestCommandLine::initTestCase()
{
    // StartProgram takes the single-copy lock: keep it away from a copy running here.
    static QTemporaryDir runtime;
    QVERIFY(runtime.isValid());
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    QCoreApplication::setApplicationName(QStringLiteral("quorbella"));
    QCoreApplication::setApplicationVersion(QStringLiteral(QUORBELLA_VERSION));
    registerAllScreens();
}

void TestCommandLine::parse_data()
{
    QTest::addColumn<QStringList>("arguments"); // after the program's name
    QTest::addColumn<QStringList>("files");     // in the program folder; a trailing / is a folder
    QTest::addColumn<int>("exitStatus");        // -1: the program runs
    QTest::addColumn<QString>("output");        // printed on standard output (a part of it)
    QTest::addColumn<QString>("error");         // printed on standard error (a part of it)
    QTest::addColumn<bool>("windowed");
    QTest::addColumn<QString>("language");

    const QStringList both = {"English.lng", "Italian.lng"};
    const QString usage = "Usage:";
    const QString version = QStringLiteral("quorbella " QUORBELLA_VERSION "\n");

    QTest::newRow("nothing") << QStringList{} << both << -1 << ""
                             << "" << false << "";
    QTest::newRow("windowed") << QStringList{"--windowed"} << both << -1 << ""
                              << "" << true << "";
    QTest::newRow("language") << QStringList{"--language", "English"} << both << -1 << ""
                              << "" << false << "English";
    QTest::newRow("language with '=' in lower case, windowed")
        << QStringList{"--language=english", "--windowed"} << both << -1 << ""
        << "" << true << "English";
    QTest::newRow("the file's own spelling wins")
        << QStringList{"--language", "english"} << QStringList{"English.lng", "english.lng"} << -1
        << ""
        << "" << false << "english";
    QTest::newRow("extension in capitals")
        << QStringList{"--language", "ITALIAN"} << QStringList{"Italian.LNG"} << -1 << ""
        << "" << false << "Italian";

    // The toolkit's own options are its own, with one dash or two, their value apart or joined.
    QTest::newRow("the toolkit's options, two dashes")
        << QStringList{"--platform", "offscreen", "--windowed"} << both << -1 << ""
        << "" << true << "";
    QTest::newRow("the toolkit's option, its value joined")
        << QStringList{"--platform=offscreen", "--language", "English"} << both << -1 << ""
        << "" << false << "English";
    QTest::newRow("the toolkit's options, one dash")
        << QStringList{"-style", "fusion", "-reverse", "--windowed"} << both << -1 << ""
        << "" << true << "";

    QTest::newRow("help") << QStringList{"--help"} << both << 0 << "--language <name>"
                          << "" << false << "";
    QTest::newRow("short help, before other options")
        << QStringList{"--windowed", "-h"} << both << 0 << "--windowed"
        << "" << false << "";
    QTest::newRow("version") << QStringList{"--version"} << both << 0 << version << "" << false
                             << "";
    QTest::newRow("short version")
        << QStringList{"-v"} << both << 0 << version << "" << false << "";

    QTest::newRow("unknown option") << QStringList{"--fullscreen"} << both << 2 << ""
                                    << "Unknown option 'fullscreen'." << false << "";
    QTest::newRow("unknown option prints the usage")
        << QStringList{"--fullscreen"} << both << 2 << "" << usage << false << "";
    QTest::newRow("single dash word") << QStringList{"-windowed"} << both << 2 << ""
                                      << "Unknown options:" << false << "";
    QTest::newRow("a file name") << QStringList{"lesson.txt"} << both << 2 << ""
                                 << "Unexpected argument 'lesson.txt'." << false << "";
    QTest::newRow("language without a name") << QStringList{"--language"} << both << 2 << ""
                                             << "Missing value after '--language'." << false << "";
    QTest::newRow("unknown option before a help request")
        << QStringList{"--fullscreen", "--help"} << both << 2 << "" << usage << false << "";

    QTest::newRow("no such language")
        << QStringList{"--language", "Klingon"} << both << 2 << ""
        << "There is no language file 'Klingon' (choose one of: English, Italian)." << false << "";
    QTest::newRow("empty language name") << QStringList{"--language="} << both << 2 << ""
                                         << "no language file ''" << false << "";
    QTest::newRow("a path is no language")
        << QStringList{"--language", "../Italian"} << both << 2 << ""
        << "no language file '../Italian'" << false << "";
    QTest::newRow("a folder is no language file")
        << QStringList{"--language", "English"} << QStringList{"English.lng/", "Italian.lng"} << 2
        << ""
        << "(choose one of: Italian)" << false << "";
    QTest::newRow("no language files at all")
        << QStringList{"--language", "English"} << QStringList{} << 2 << ""
        << "there is none in" << false << "";
}

void TestCommandLine::parse()
{
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, files);
    QFETCH(int, exitStatus);
    QFETCH(QString, output);
    QFETCH(QString, error);
    QFETCH(bool, windowed);
    QFETCH(QString, language);
    TestEnvironment env;
    for (const QString& file : files) {
        if (file.endsWith('/'))
            QVERIFY(QDir(env.folder()).mkdir(file));
        else
            env.writeFile(file, "[Strings]\r\n");
    }

    const CommandLine line = readCommandLine(QStringList{"quorbella"} + arguments);

    QCOMPARE(line.exitStatus.value_or(-1), exitStatus);
    if (output.isEmpty())
        QCOMPARE(line.output, QString());
    QVERIFY2(line.output.contains(output), qPrintable(line.output));
    if (error.isEmpty())
        QCOMPARE(line.error, QString());
    QVERIFY2(line.error.contains(error), qPrintable(line.error));
    if (!line.error.isEmpty())
        QVERIFY(line.error.startsWith("quorbella: "));
    QCOMPARE(line.windowed, windowed);
    QCOMPARE(line.language, language);
}

void TestCommandLine::withoutADisplay_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitStatus");
    QTest::addColumn<QString>("output"); // a part of standard output
    QTest::addColumn<QString>("error");  // a part of standard error

    QTest::newRow("help") << QStringList{"--help"} << 0 << "--language <name>"
                          << "";
    QTest::newRow("version") << QStringList{"--version"} << 0 << "quorbella " QUORBELLA_VERSION
                             << "";
    QTest::newRow("unknown option") << QStringList{"--fullscreen"} << 2 << ""
                                    << "Unknown option 'fullscreen'.";
    QTest::newRow("no such language") << QStringList{"--language", "Klingon"} << 2 << ""
                                      << "no language file 'Klingon'";
    // The toolkit's own options are still its own.
    QTest::newRow("the toolkit's options pass")
        << QStringList{"-platform", "offscreen", "-style=fusion", "--version"} << 0
        << "quorbella " QUORBELLA_VERSION << "";
    // Anything that needs the screens says in one line that there is no display.
    const QString noDisplay = "quorbella: no display found to show the screens on (neither DISPLAY "
                              "nor WAYLAND_DISPLAY is set); without a display only --help and "
                              "--version work.\n";
    QTest::newRow("no arguments") << QStringList{} << 1 << "" << noDisplay;
    QTest::newRow("screens asked for")
        << QStringList{"--windowed", "--language", "English", "--large-text"} << 1 << ""
        << noDisplay;
}

void TestCommandLine::withoutADisplay()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitStatus);
    QFETCH(QString, output);
    QFETCH(QString, error);
    QTemporaryDir runtime;
    QVERIFY(runtime.isValid());
    QProcess program;
    program.setProcessEnvironment(bareEnvironment(runtime.path()));
    program.start(QStringLiteral(QUORBELLA_PROGRAM), arguments);
    QVERIFY(program.waitForFinished(30000));

    const QString out = QString::fromLocal8Bit(program.readAllStandardOutput());
    const QString err = QString::fromLocal8Bit(program.readAllStandardError());
    // An abort (with its core dump) is a crash exit.
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QVERIFY2(program.exitCode() == exitStatus, qPrintable(err));
    QVERIFY2(out.contains(output), qPrintable(out));
    if (exitStatus == 1)
        QCOMPARE(err, error); // that line alone, none of the toolkit's advice
    else
        QVERIFY2(err.contains(error), qPrintable(err));
}

void TestCommandLine::toolkitPlatformWithoutADisplay_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("-platform") << QStringList{"-platform", "offscreen"};
    QTest::newRow("--platform, windowed") << QStringList{"--platform", "offscreen", "--windowed"};
}

void TestCommandLine::toolkitPlatformWithoutADisplay()
{
    QFETCH(QStringList, arguments);
    // A platform that needs no display still starts the program: it takes its lock once the
    // toolkit is up, and runs on until it is ended.
    QTemporaryDir runtime;
    QVERIFY(runtime.isValid());
    QProcess program;
    program.setProcessEnvironment(bareEnvironment(runtime.path()));
    program.start(QStringLiteral(QUORBELLA_PROGRAM), arguments);
    const auto end = qScopeGuard([&program] {
        program.kill();
        program.waitForFinished(5000);
    });
    const QString lock = runtime.filePath(QStringLiteral("quorbella.lock"));
    QVERIFY2(QTest::qWaitFor([&] { return QFileInfo::exists(lock); }, 30000),
             qPrintable(QString::fromLocal8Bit(program.readAllStandardError())));
    QCOMPARE(program.state(), QProcess::Running);
}

void TestCommandLine::startLanguageIsNotSaved()
{
    const auto reset = resetsCommandLine();
    TestEnvironment env;
    env.useShippedLanguages("Italian");

    applyCommandLine(readCommandLine({"quorbella", "--language", "English"}));
    QCOMPARE(readLanguageSetting(), QStringLiteral("English"));
    QCOMPARE(GetText("0000"), QStringLiteral("English"));
    QCOMPARE(savedSetting(env), languageSettingNaming("Italian"));

    // The user's own choice is written and ends the start language.
    QVERIFY(writeLanguageSetting("Italian"));
    QCOMPARE(savedSetting(env), languageSettingNaming("Italian"));
    QVERIFY(writeLanguageSetting("English"));
    QCOMPARE(readLanguageSetting(), QStringLiteral("English"));
    QVERIFY(writeLanguageSetting("Italian"));
    QCOMPARE(readLanguageSetting(), QStringLiteral("Italian"));
}

void TestCommandLine::choicesForOneRun()
{
    const auto reset = resetsCommandLine();
    TestEnvironment env;
    env.useShippedLanguages("Italian");
    const CommandLine help = readCommandLine({"quorbella", "--help"});
    QVERIFY(help.output.contains("--large-text") && help.output.contains("--read-aloud") &&
            help.output.contains("--touch-pad"));

    const CommandLine line =
        readCommandLine({"quorbella", "--touch-pad", "--read-aloud", "--large-text"});
    QVERIFY(!line.exitStatus);
    QCOMPARE(line.choices, (QStringList{"LargeText", "ReadAloud", "TouchPad"}));
    applyCommandLine(line);
    readMenuChoices();
    QVERIFY(appState().LargeText);
    QVERIFY(appState().ReadAloud);
    QVERIFY(appState().TouchPad);
    QCOMPARE(savedSetting(env), languageSettingNaming("Italian")); // nothing of them saved

    applyCommandLine(readCommandLine({"quorbella"}));
    readMenuChoices();
    QVERIFY(!appState().LargeText);
    QVERIFY(!appState().TouchPad);
}

void TestCommandLine::startInAnotherLanguage()
{
    const auto reset = resetsCommandLine();
    TestEnvironment env;
    env.useShippedLanguages("Italian");
    const QString englishQuit = QStringLiteral("Quit");
    const QString italianQuit = QStringLiteral("Esci");

    applyCommandLine(readCommandLine({"quorbella", "--language", "english"}));
    QVERIFY(StartProgram());
    Screen* title = shownScreen();
    QVERIFY(title);
    QCOMPARE(title->objectName(), QStringLiteral("FormAvvio"));
    QCOMPARE(captionOf(title, u"Label2", 1), QStringLiteral("Maths exercises"));
    QCOMPARE(appState().WordsLanguage, QStringLiteral("2"));

    clickButton(title, u"BottoneAvvio");
    Screen* menu = shownScreen();
    QVERIFY(menu);
    QCOMPARE(menu->objectName(), QStringLiteral("FormMenu"));
    QCOMPARE(itemCaptions(menu), (QStringList{"English*", "Italian"}));
    QCOMPARE(captionOf(menu, u"Command1"), englishQuit);
    // Loading the menu again reads the setting again: still the start language, still unsaved.
    menu = mainMenuAgain(menu);
    QCOMPARE(itemCaptions(menu), (QStringList{"English*", "Italian"}));
    QCOMPARE(savedSetting(env), languageSettingNaming("Italian"));

    // A choice in the menu ends the start language: from then on the saved choice counts.
    qobject_cast<FormMenu*>(menu)->languageMenu()->choose(1);
    QCOMPARE(captionOf(menu, u"Command1"), italianQuit);
    menu = mainMenuAgain(menu);
    QCOMPARE(itemCaptions(menu), (QStringList{"English", "Italian*"}));
    QCOMPARE(captionOf(menu, u"Command1"), italianQuit);
    qobject_cast<FormMenu*>(menu)->languageMenu()->choose(0);
    QCOMPARE(savedSetting(env), languageSettingNaming("English"));
}

void TestCommandLine::screensInWindows_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSizeF>("design"); // the inner area in twips, as the screen was drawn

    QTest::newRow("title screen") << "FormAvvio" << QSizeF(9495, 6645);
    QTest::newRow("main menu, with a menu bar") << "FormMenu" << QSizeF(8940, 6195);
    QTest::newRow("exercise") << "FormScri" << QSizeF(9510, 6510);
    QTest::newRow("exercise with a title bar of its own") << "FormOrd" << QSizeF(9720, 6510);
}

void TestCommandLine::screensInWindows()
{
    QFETCH(QString, name);
    QFETCH(QSizeF, design);
    const auto reset = resetsCommandLine();
    TestEnvironment env;
    env.useShippedLanguages("Italian");
    applyCommandLine(readCommandLine({"quorbella", "--windowed"}));
    QVERIFY(windowedScreens());
    appState().ExerciseMode = "1";
    appState().MaxNumber = 99;

    Screen* screen = openTestScreen(name);
    QVERIFY(screen);

    QVERIFY(isOrdinaryWindow(screen));
    // Its design size, unless that is smaller than the smallest display, where every caption
    // is known to fit; a menu bar comes on top of the design.
    const QWidget* bar = screen->menuWidget();
    const QSize designed(twipsToPixels(design.width()),
                         twipsToPixels(design.height()) + (bar ? bar->height() : 0));
    QCOMPARE(screen->size(), designed.expandedTo(kSmallestDisplay));
    QCOMPARE(screen->minimumSize(), kSmallestDisplay);
    // In the middle of the 1024 x 768 display.
    const QPoint middle = screen->frameGeometry().center();
    QVERIFY2(qAbs(middle.x() - 512) <= 1 && qAbs(middle.y() - 384) <= 1,
             qPrintable(QStringLiteral("%1, %2").arg(middle.x()).arg(middle.y())));
}

void TestCommandLine::windowsScaleTheirControls()
{
    const auto reset = resetsCommandLine();
    TestEnvironment env;
    Screen* title = startWindowed(env);
    QVERIFY(title);
    // The controls stand where they were drawn, in proportion to the window.
    const TwipsRect start = twipsGeometry(title->get<QWidget>(u"BottoneAvvio"));
    const QSizeF inner = title->innerSizeTwips();
    const double sx = inner.width() / 9495;
    const double sy = inner.height() / 6645;
    QCOMPARE(QRectF(start.left, start.top, start.width, start.height),
             QRectF(2880 * sx, 5040 * sy, 3825 * sx, 1305 * sy));

    // The screen it opens is a window too; a window made larger by hand scales its controls.
    clickButton(title, u"BottoneAvvio");
    Screen* menu = shownScreen();
    QVERIFY(menu);
    QCOMPARE(menu->objectName(), QStringLiteral("FormMenu"));
    QVERIFY(isOrdinaryWindow(menu));
    const int before = menu->get<QWidget>(u"Command1")->width();
    menu->resize(menu->width() * 3 / 2, menu->height());
    QCoreApplication::processEvents();
    QVERIFY(menu->get<QWidget>(u"Command1")->width() > before * 4 / 3);
}

void TestCommandLine::windowKeepsItsPlace()
{
    const auto reset = resetsCommandLine();
    TestEnvironment env;
    Screen* title = startWindowed(env);
    QVERIFY(title);
    // The teacher moves the window and makes it larger; every next screen opens there, as large.
    title->move(20, 20);
    title->resize(1100, 700);
    QCoreApplication::processEvents();
    clickButton(title, u"BottoneAvvio");
    for (const char16_t* next : {u"Command2", u"Command1"}) {
        Screen* screen = shownScreen();
        QVERIFY(screen);
        QCOMPARE(screen->pos(), QPoint(20, 20));
        QCOMPARE(screen->size(), QSize(1100, 700));
        clickButton(screen, next);
    }
    // Maximised, it opens the next one maximised.
    Screen* menu = shownScreen();
    QCOMPARE(menu->objectName(), QStringLiteral("FormMenu"));
    menu->showMaximized();
    QCoreApplication::processEvents();
    clickButton(menu, u"Command3");
    QVERIFY(shownScreen()->isMaximized());
}

QTEST_MAIN(TestCommandLine)
#include "test_command_line.moc"
