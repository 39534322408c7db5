// On a real X display, as on a classroom desktop: a private Xvfb server, started before the
// application object so that the screens live on it, with a window manager and its panel.
// The screens cover the panel, also while a box is open; when another program destroys the
// program's last window, the program ends as if closed. On the bare display, as in a kiosk,
// the keyboard comes back to the screen when a box closes. Every wait has a time limit; without
// an X server that can be started the tests are skipped, saying why, or fail where
// QUORBELLA_REAL_DISPLAY_REQUIRED is set (the test command, whose set-up installs Xvfb).

#include "TestSupport.h"

#include "app/ScreenFactory.h"
#include "app/Startup.h"
#include "frame/AppState.h"
#include "frame/ExerciseFrame.h"
#include "frame/Feedback.h"
#include "ui/Screen.h"
#include "ui/Twips.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QPixmap>
#include <QPointer>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QScreen>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <csignal>
#include <fcntl.h>
#include <optional>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

constexpr int kWaitMs = 10000;
const QSize kDisplay(1024, 768);

// Xvfb on a display number of its own choosing (-displayfd), so tests running side by side
// never meet; stopped when the test program ends.
class PrivateXServer {
public:
    bool start()
    {
        const QString program = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
        if (program.isEmpty()) {
            why = QStringLiteral("Xvfb is missing: run scripts/setup.sh");
            return false;
        }
        int ready[2];
        if (::pipe(ready) != 0) {
            why = QStringLiteral("no pipe for Xvfb");
            return false;
        }
        const QByteArray path = QFile::encodeName(program);
        const QByteArray fd = QByteArray::number(ready[1]);
        const QByteArray screen = QByteArray::number(kDisplay.width()) + 'x' +
                                  QByteArray::number(kDisplay.height()) + "x24";
        const char* arguments[] = {path.constData(),   "-displayfd", fd.constData(), "-screen", "0",
                                   screen.constData(), "-nolisten",  "tcp",          nullptr};
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addclose(&actions, ready[0]);
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        const int spawned = posix_spawn(&pid_, path.constData(), &actions, nullptr,
                                        const_cast<char* const*>(arguments), environ);
        posix_spawn_file_actions_destroy(&actions);
        ::close(ready[1]);
        if (spawned != 0) {
            ::close(ready[0]);
            pid_ = -1;
            why = QStringLiteral("Xvfb could not be started");
            return false;
        }
        // Xvfb writes its display number once it takes connections.
        QByteArray number;
        pollfd wait = {ready[0], POLLIN, 0};
        char byte = 0;
        while (::poll(&wait, 1, kWaitMs) > 0 && ::read(ready[0], &byte, 1) == 1 && byte != '\n')
            number += byte;
        ::close(ready[0]);
        if (number.isEmpty()) {
            why = QStringLiteral("Xvfb did not come up within %1 s").arg(kWaitMs / 1000);
            return false;
        }
        display = QStringLiteral(":") + QString::fromLatin1(number);
        return true;
    }

    ~PrivateXServer()
    {
        if (pid_ > 0) {
            ::kill(pid_, SIGTERM);
            ::waitpid(pid_, nullptr, 0);
        }
    }

    QString display;
    QString why; // why there is no display

private:
    pid_t pid_ = -1;
};

PrivateXServer& xServer()
{
    static PrivateXServer server;
    return server;
}

// A helper program on the display (a window manager, a panel, the program itself), ended by
// its own handle when the test is over.
class Helper {
public:
    explicit Helper(
        const QString& program, const QStringList& arguments = {},
        const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment())
    {
        process_.setProcessEnvironment(environment);
        // Window managers and panels talk a lot of their themes and icons.
        process_.setStandardOutputFile(QProcess::nullDevice());
        process_.setStandardErrorFile(QProcess::nullDevice());
        process_.start(program, arguments);
    }
    ~Helper()
    {
        if (process_.state() == QProcess::NotRunning)
            return;
        process_.terminate();
        if (!process_.waitForFinished(3000)) {
            process_.kill();
            process_.waitForFinished(3000);
        }
    }
    QProcess& process() { return process_; }

private:
    QProcess process_;
};

// What an X utility prints; nullopt when it fails or takes too long.
std::optional<QString> run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(5000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0) {
        process.kill();
        process.waitForFinished(1000);
        return std::nullopt;
    }
    return QString::fromLocal8Bit(process.readAllStandardOutput());
}

QString missingProgram(const QStringList& programs)
{
    for (const QString& program : programs) {
        if (QStandardPaths::findExecutable(program).isEmpty())
            return program;
    }
    return {};
}

bool windowManagerIsRunning()
{
    // A window manager names a window of its own on the root window; one that has ended may
    // leave the name behind, so that window must still be there.
    static const QRegularExpression named(QStringLiteral("window id # (0x[0-9a-fA-F]+)"));
    const QString id =
        named
            .match(run(QStringLiteral("xprop"), {"-root", "_NET_SUPPORTING_WM_CHECK"})
                       .value_or(QString()))
            .captured(1);
    return !id.isEmpty() && run(QStringLiteral("xwininfo"), {"-id", id}).has_value();
}

// A window manager that has come up: the check window named on the root window exists (one
// that ended leaves the name of its own behind).
bool windowManagerIsUp()
{
    const QString named = run(QStringLiteral("xprop"), {"-root", "_NET_SUPPORTING_WM_CHECK"})
                              .value_or(QString())
                              .section(u'#', 1)
                              .trimmed();
    return !named.isEmpty() && run(QStringLiteral("xwininfo"), {"-id", named}).has_value();
}

// The place of the first visible window of a class on the display (a panel, a taskbar).
QRect placeOfWindow(const QString& windowClass)
{
    const QStringList ids =
        run(QStringLiteral("xdotool"), {"search", "--onlyvisible", "--class", windowClass})
            .value_or(QString())
            .split(u'\n', Qt::SkipEmptyParts);
    if (ids.isEmpty())
        return {};
    const QString info =
        run(QStringLiteral("xwininfo"), {"-id", ids.constFirst()}).value_or(QString());
    const auto field = [&info](const char* name) {
        const QRegularExpression pattern(QLatin1String(name) + QStringLiteral(":\\s*(-?\\d+)"));
        return pattern.match(info).captured(1).toInt();
    };
    return {field("Absolute upper-left X"), field("Absolute upper-left Y"), field("Width"),
            field("Height")};
}

// What the display shows across the middle of an area, as a child would see it.
QList<QRgb> colourAcross(const QRect& area)
{
    const QImage shown = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
    QList<QRgb> colours;
    for (int i = 1; i < 8; ++i)
        colours << (shown.pixel(area.left() + area.width() * i / 8, area.center().y()) & 0xFFFFFF);
    return colours;
}

bool showsOnly(const QRect& area, QRgb colour)
{
    const QList<QRgb> colours = colourAcross(area);
    return std::all_of(colours.begin(), colours.end(), [colour](QRgb c) { return c == colour; });
}

QString describe(const QList<QRgb>& colours)
{
    QStringList names;
    for (const QRgb colour : colours)
        names << QColor(colour).name();
    return names.join(u' ');
}

} // namespace

class TestRealDisplay : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    // First, while no window manager has ever run: one leaves its names on the root window,
    // and the toolkit would then ask it for the focus.
    void keyboardComesBackAfterABox_data();
    void keyboardComesBackAfterABox();
    void screenCoversThePanel_data();
    void screenCoversThePanel();
    void lostWindowEndsTheProgram();
    void lostWindowStopsTheExchange();
    void boxTitlesAsGiven_data();
    void boxTitlesAsGiven();
    void boxOverALostWindow_data();
    void boxOverALostWindow();
};

void TestRealDisplay::initTestCase()
{
    if (xServer().display.isEmpty()) {
        const QString why = QStringLiteral("no X display: %1").arg(xServer().why);
        // The test command has set up the machine with Xvfb: there its lack is a fault.
        if (qEnvironmentVariableIsSet("QUORBELLA_REAL_DISPLAY_REQUIRED"))
            QFAIL(qPrintable(why));
        QSKIP(qPrintable(why));
    }
    const QString missing = missingProgram({"xdotool", "xprop", "xwininfo"});
    QVERIFY2(missing.isEmpty(),
             qPrintable(missing + QStringLiteral(" is missing: run scripts/setup.sh")));
    // The program's lock, away from any copy running on this machine.
    static QTemporaryDir runtime;
    QVERIFY(runtime.isValid());
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    registerAllScreens();
}

void TestRealDisplay::screenCoversThePanel_data()
{
    QTest::addColumn<QStringList>("programs"); // the window manager, then its panel if apart
    QTest::addColumn<QString>("panelClass");
    QTest::newRow("openbox with tint2") << QStringList{"openbox", "tint2"} << "tint2";
    QTest::newRow("IceWM and its taskbar") << QStringList{"icewm"} << "TaskBar";
}

void TestRealDisplay::screenCoversThePanel()
{
    QFETCH(QStringList, programs);
    QFETCH(QString, panelClass);
    const QString missing = missingProgram(programs);
    QVERIFY2(missing.isEmpty(),
             qPrintable(missing + QStringLiteral(" is missing: run scripts/setup.sh")));
    Helper manager(programs.constFirst());
    QVERIFY2(QTest::qWaitFor(windowManagerIsRunning, kWaitMs), "the window manager did not start");
    std::unique_ptr<Helper> panel;
    if (programs.size() > 1)
        panel = std::make_unique<Helper>(programs.at(1));
    QRect panelPlace;
    QVERIFY2(QTest::qWaitFor([&] { return !(panelPlace = placeOfWindow(panelClass)).isEmpty(); },
                             kWaitMs),
             "the panel did not show");

    TestEnvironment env;
    env.useShippedLanguages();
    setDisplaySizeTwips({}); // the display itself, as in the classroom
    env.random().push(0.99); // the title screen's background: FF00FF
    const QRgb background = 0xFF00FF;
    Screen* title = openTestScreen(QStringLiteral("FormAvvio"));
    QVERIFY(title);
    title->activateWindow();
    QVERIFY2(QTest::qWaitFor([&] { return showsOnly(panelPlace, background); }, kWaitMs),
             qPrintable(QStringLiteral("the panel at %1,%2 shows %3")
                            .arg(panelPlace.x())
                            .arg(panelPlace.y())
                            .arg(describe(colourAcross(panelPlace)))));

    // A box of the program opens over the screen: the panel stays below both.
    const std::unique_ptr<Dialogs> recorder = setDialogs(std::make_unique<WidgetDialogs>());
    const auto restore = qScopeGuard([&] { setDialogs(std::make_unique<RecordingDialogs>()); });
    QList<QRgb> whileOpen;
    QElapsedTimer openFor;
    QTimer watch;
    connect(&watch, &QTimer::timeout, this, [&] {
        QWidget* box = QApplication::activeModalWidget();
        if (!box || !box->isActiveWindow()) {
            if (openFor.isValid() && openFor.elapsed() > kWaitMs && box)
                box->close(); // never left waiting
            return;
        }
        // Once the window manager has given the box the focus and settled.
        if (!openFor.isValid())
            openFor.start();
        if (openFor.elapsed() < 500)
            return;
        whileOpen = colourAcross(panelPlace);
        box->close();
    });
    openFor.invalidate();
    QTimer::singleShot(kWaitMs * 2, &watch, [] {
        if (QWidget* box = QApplication::activeModalWidget())
            box->close();
    });
    watch.start(50);
    ShowInfoBox();
    watch.stop();
    QVERIFY2(!whileOpen.isEmpty(), "the box never came up");
    QEXPECT_FAIL("IceWM and its taskbar",
                 "IceWM 3.3 raises its taskbar while the focus is on a box, though the box "
                 "belongs to the full-screen screen",
                 Continue);
    QVERIFY2(std::all_of(whileOpen.begin(), whileOpen.end(),
                         [background](QRgb c) { return c == background; }),
             qPrintable(
                 QStringLiteral("with the box open the panel shows %1").arg(describe(whileOpen))));
}

void TestRealDisplay::keyboardComesBackAfterABox_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("opens"); // the menu entry or button that opens the boxes
    QTest::addColumn<int>("boxes");
    QTest::newRow("the exit question, No") << "FormScri"
                                           << "mnuEsci" << 1;
    QTest::newRow("Informazioni") << "FormGraf"
                                  << "MenuInformazioni" << 1;
    QTest::newRow("the largest number, cancelled, and its error") << "FormMenu"
                                                                  << "Command4" << 2;
}

// On a bare X display, as in a kiosk without a window manager: when a box of the program
// closes, the screen under it has the keyboard again (the X focus on its window), and what the
// child types goes into the answer box.
void TestRealDisplay::keyboardComesBackAfterABox()
{
    QFETCH(QString, screen);
    QFETCH(QString, opens);
    QFETCH(int, boxes);
    QVERIFY2(!windowManagerIsRunning(), "a window manager is running");
    TestEnvironment env;
    env.startLikeTheProgram();
    appState().ExerciseMode = QStringLiteral("7");
    setDisplaySizeTwips({});
    Screen* shown = openTestScreen(screen);
    QVERIFY(shown);
    const QString window = QString::number(shown->winId());
    auto xFocus = [] {
        return run(QStringLiteral("xdotool"), {"getwindowfocus"}).value_or(QString()).trimmed();
    };
    QVERIFY2(QTest::qWaitFor([&] { return xFocus() == window; }, kWaitMs),
             "the screen never had the keyboard");

    // Each box closed by Escape on the X keyboard, once it has the keyboard itself.
    const std::unique_ptr<Dialogs> recorder = setDialogs(std::make_unique<WidgetDialogs>());
    const auto restore = qScopeGuard([&] { setDialogs(std::make_unique<RecordingDialogs>()); });
    int closed = 0;
    QPointer<QWidget> pressed;
    QElapsedTimer waited;
    waited.start();
    QTimer watch;
    connect(&watch, &QTimer::timeout, this, [&] {
        QWidget* box = QApplication::activeModalWidget();
        if (box && waited.elapsed() > kWaitMs)
            box->close(); // never left waiting
        if (!box || box == pressed || !box->isActiveWindow())
            return;
        pressed = box;
        ++closed;
        run(QStringLiteral("xdotool"), {"key", "Escape"});
    });
    watch.start(50);
    if (QAction* entry = shown->get<QAction>(opens))
        entry->trigger();
    else
        clickButton(shown, opens);
    watch.stop();
    QCOMPARE(closed, boxes);

    QVERIFY2(
        QTest::qWaitFor([&] { return xFocus() == window; }, kWaitMs),
        qPrintable(
            QStringLiteral("the X focus is on %1, not on the screen %2").arg(xFocus(), window)));
    if (auto* exercise = qobject_cast<ExerciseFrame*>(shown)) {
        TextBoxControl* box = exercise->answerBox();
        QVERIFY(box);
        run(QStringLiteral("xdotool"), {"key", "4", "7"});
        QVERIFY2(QTest::qWaitFor([&] { return box->text() == QStringLiteral("47"); }, kWaitMs),
                 qPrintable(QStringLiteral("the answer box holds \"%1\"").arg(box->text())));
    }
    closeAllScreens();
}

void TestRealDisplay::lostWindowEndsTheProgram()
{
    // The program itself, on the bare display.
    QTemporaryDir runtime;
    QVERIFY(runtime.isValid());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    const QString lock = runtime.filePath(QStringLiteral("quorbella.lock"));
    Helper program(QStringLiteral(QUORBELLA_PROGRAM), {}, environment);
    QVERIFY(program.process().waitForStarted(kWaitMs));
    const QString pid = QString::number(program.process().processId());
    QString window;
    QVERIFY2(QTest::qWaitFor(
                 [&] {
                     window =
                         run(QStringLiteral("xdotool"), {"search", "--onlyvisible", "--pid", pid})
                             .value_or(QString())
                             .section(u'\n', 0, 0);
                     return !window.isEmpty();
                 },
                 kWaitMs),
             "the program's window did not show");
    QVERIFY(QFileInfo::exists(lock));

    // Another program destroys it, as a window manager's "close window" or xdotool does.
    QVERIFY(run(QStringLiteral("xdotool"), {"windowclose", window}));
    QVERIFY2(program.process().waitForFinished(kWaitMs), "the program runs on without a window");
    QCOMPARE(program.process().exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.process().exitCode(), 0);
    // Its lock went with it: the next start is not refused.
    QVERIFY(!QFileInfo::exists(lock));
}

void TestRealDisplay::lostWindowStopsTheExchange()
{
    TestEnvironment env;
    env.useShippedLanguages();
    appState().MaxNumber = 99;
    QVERIFY(StartProgram()); // the program's own reaction to a lost window
    Screen* screen = replaceScreen(shownScreen(), QStringLiteral("FormGraf"));
    QVERIFY(screen);
    QVERIFY(QTest::qWaitForWindowExposed(screen, kWaitMs));
    // Ten units and more drawn: the exchange can be made.
    for (const char16_t* add : {u"BotUnita1", u"BotUnita2"}) {
        for (int i = 0; i < 6; ++i)
            QTest::mouseClick(screen->get<QWidget>(add), Qt::LeftButton);
    }

    const QString window = QString::number(screen->winId());
    int pauses = 0;
    setPauseObserver([&] {
        if (++pauses == 1) {
            run(QStringLiteral("xdotool"), {"windowclose", window});
            // The window manager's news arrives while the pause handles its events.
            (void)QTest::qWaitFor([&] { return env.quits() > 0; }, kWaitMs);
        }
    });
    const auto restore = qScopeGuard([] { setPauseObserver({}); });
    QTest::mouseClick(screen->get<QWidget>(u"Cambio"), Qt::LeftButton);

    QCOMPARE(env.quits(), 1);
    // The exchange stopped at the pause in which its window went, instead of blinking on.
    QCOMPARE(pauses, 1);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(openScreens().isEmpty());
}

// The title a window gives the window manager, as xprop reads it; "" when it has none.
QString titleOnTheDisplay(const QWidget* window)
{
    static const QRegularExpression quoted(QStringLiteral(R"re(= "(.*)"\s*$)re"));
    const QString shown = run(QStringLiteral("xprop"),
                              {"-id", QString::number(window->winId()), "_NET_WM_NAME"})
                              .value_or(QString());
    return quoted.match(shown).captured(1);
}

void TestRealDisplay::boxTitlesAsGiven_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("message") << "message";
    QTest::newRow("question") << "question";
    QTest::newRow("input") << "input";
}

// A box's title reaches the window manager as the program gives it; the screen below keeps the
// program's name.
void TestRealDisplay::boxTitlesAsGiven()
{
    QFETCH(QString, kind);
    TestEnvironment env;
    env.useShippedLanguages();
    setDisplaySizeTwips({});
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Quorbella")); // as the start does
    Screen* title = openTestScreen(QStringLiteral("FormAvvio"));
    QVERIFY(title);
    QVERIFY(QTest::qWaitForWindowExposed(title, kWaitMs));
    QCOMPARE(titleOnTheDisplay(title), QStringLiteral("Quorbella"));

    const std::unique_ptr<Dialogs> recorder = setDialogs(std::make_unique<WidgetDialogs>());
    const auto restore = qScopeGuard([&] { setDialogs(std::make_unique<RecordingDialogs>()); });
    QString boxTitle;
    QString onTheDisplay;
    QString screenMeanwhile;
    QTimer watch;
    connect(&watch, &QTimer::timeout, this, [&] {
        QWidget* box = QApplication::activeModalWidget();
        if (!box || !box->isVisible())
            return;
        boxTitle = box->windowTitle();
        onTheDisplay = titleOnTheDisplay(box);
        screenMeanwhile = titleOnTheDisplay(title);
        box->close();
    });
    watch.start(50);
    QTimer::singleShot(kWaitMs, &watch, [] {
        if (QWidget* box = QApplication::activeModalWidget())
            box->close(); // never left waiting
    });
    const QString given = BoxTitle();
    QVERIFY(!given.isEmpty());
    if (kind == u"message")
        dialogs().message(Dialogs::Icon::Information, given, QStringLiteral("1 + 1 = 2"));
    else if (kind == u"question")
        dialogs().askYesNo(given, QStringLiteral("?"));
    else
        dialogs().input(given, QStringLiteral("99"), QStringLiteral("99"));
    watch.stop();
    QCOMPARE(boxTitle, given);
    QCOMPARE(onTheDisplay, given);
    QCOMPARE(screenMeanwhile, QStringLiteral("Quorbella"));
    // A screen opened after the box still has the name added to its own title.
    Screen* ordering = replaceScreen(title, QStringLiteral("FormOrd"));
    QVERIFY(ordering);
    QVERIFY(QTest::qWaitForWindowExposed(ordering, kWaitMs));
    QVERIFY(!ordering->windowTitle().isEmpty());
    QCOMPARE(titleOnTheDisplay(ordering),
             ordering->windowTitle() + QStringLiteral(" \u2014 Quorbella"));
    closeAllScreens();
}

void TestRealDisplay::boxOverALostWindow_data()
{
    QTest::addColumn<QString>("windowManager"); // empty: none
    QTest::addColumn<QString>("box");           // what box_over_lost_window opens
    // How the window goes: destroyed, or with the program's whole display connection.
    QTest::addColumn<QString>("destroy");
    for (const char* manager : {"", "openbox"}) {
        const char* managerName = *manager ? manager : "no window manager";
        for (const char* box : {"quit", "largest", "information", "exit", "hint", "columns"}) {
            QTest::addRow("%s box, %s", box, managerName)
                << QString::fromLatin1(manager) << QString::fromLatin1(box) << "windowclose";
        }
        QTest::addRow("exit box, %s, the client killed", managerName)
            << QString::fromLatin1(manager) << "exit"
            << "windowkill";
    }
}

void TestRealDisplay::boxOverALostWindow()
{
    QFETCH(QString, windowManager);
    QFETCH(QString, box);
    QFETCH(QString, destroy);
    std::unique_ptr<Helper> manager;
    if (!windowManager.isEmpty()) {
        QVERIFY2(missingProgram({windowManager}).isEmpty(),
                 qPrintable(windowManager + QStringLiteral(" is missing: run scripts/setup.sh")));
        manager = std::make_unique<Helper>(windowManager);
        QVERIFY2(QTest::qWaitFor(windowManagerIsUp, kWaitMs), "the window manager did not start");
    }
    QTemporaryDir runtime;
    QTemporaryDir config;
    QVERIFY(runtime.isValid() && config.isValid());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), config.path());
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    const QString lock = runtime.filePath(QStringLiteral("quorbella.lock"));
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(QUORBELLA_BOX_PROGRAM), {box});
    const auto end = qScopeGuard([&program] {
        program.kill();
        program.waitForFinished();
    });
    // It says which window is the screen's once the box stands over it.
    QVERIFY2(QTest::qWaitFor([&] { return program.canReadLine(); }, kWaitMs),
             qPrintable(QStringLiteral("the box did not come up: ") +
                        QString::fromLocal8Bit(program.readAllStandardError())));
    const QString window = QString::fromLatin1(program.readLine().trimmed());
    QVERIFY(QFileInfo::exists(lock));

    QVERIFY(run(QStringLiteral("xdotool"), {destroy, window}));
    // The box goes with its screen, and the program with them. Without its display connection
    // the toolkit itself ends the program, with status 1.
    QVERIFY2(program.waitForFinished(kWaitMs), "the program runs on without a screen");
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), destroy == QStringLiteral("windowkill") ? 1 : 0);
    QVERIFY(!QFileInfo::exists(lock));
}

int main(int argc, char* argv[])
{
    if (xServer().start()) {
        qputenv("DISPLAY", xServer().display.toLocal8Bit());
        qputenv("QT_QPA_PLATFORM", "xcb");
    }
    QApplication app(argc, argv);
    TestRealDisplay test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_real_display.moc"
