// On a real X display, as on a classroom desktop: a private Xvfb server, started before the
// application object so that the screens live on it, with a window manager and its panel.
// The screens cover the panel, also while a box is open; when another program destroys the
// program's last window, the program ends as if closed. On the bare display, as in a kiosk,
// the keyboard comes back to the screen when a box closes. The server has a second screen, a
// projector, of its own size (Xvfb's own +xinerama and xrandr --setmonitor give the toolkit one
// monitor only). Every wait has a time limit; without an X server that can be started the
// tests are skipped, saying why, or fail where QUORBELLA_REAL_DISPLAY_REQUIRED is set (the test
// command, whose set-up installs Xvfb).

#include "TestSupport.h"

#include "app/ScreenFactory.h"
#include "app/Startup.h"
#include "frame/AppState.h"
#include "frame/ExerciseFrame.h"
#include "frame/Feedback.h"
#include "ui/Monitor.h"
#include "ui/Screen.h"
#include "ui/Twips.h"
#include "ui/WindowMode.h"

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
#include <functional>
#include <optional>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

constexpr int kWaitMs = 10000;
// A window manager or a panel can take longer to come up on a busy machine (now and then tint2's
// panel was not found within 10 s with the whole suite running beside).
constexpr int kStartMs = 30000;
const QSize kDisplay(1024, 768);
const QSize kProjector(1280, 800);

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
        const auto size = [](QSize size) {
            return QByteArray::number(size.width()) + 'x' + QByteArray::number(size.height()) +
                   "x24";
        };
        const QByteArray screen = size(kDisplay);
        const QByteArray projector = size(kProjector);
        const char* arguments[] = {path.constData(), "-displayfd", fd.constData(),
                                   "-screen",        "0",          screen.constData(),
                                   "-screen",        "1",          projector.constData(),
                                   "-nolisten",      "tcp",        nullptr};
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

// What a desktop's programs expect besides the display: a message bus of their own (xfwm4 and
// xfce4-panel keep their settings through it) and a settings folder of their own, so that
// nothing of the machine's is read or changed. The bus lives until the test program ends.
class DesktopSession {
public:
    QProcessEnvironment environment(int screen = 0)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("DISPLAY"),
                           xServer().display + u'.' + QString::number(screen));
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), settings_.path());
        if (startBus())
            environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), address_);
        return environment;
    }

    void end()
    {
        if (bus_) {
            bus_->kill();
            bus_->waitForFinished(3000);
            bus_.reset();
        }
    }

private:
    bool startBus()
    {
        if (bus_)
            return !address_.isEmpty();
        bus_ = std::make_unique<QProcess>();
        // The services the bus starts (xfwm4's settings store) keep to the settings folder too.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), settings_.path());
        bus_->setProcessEnvironment(environment);
        bus_->setStandardErrorFile(QProcess::nullDevice());
        bus_->start(QStringLiteral("dbus-daemon"), {"--session", "--nofork", "--print-address=1"});
        QElapsedTimer waited;
        waited.start();
        while (!bus_->canReadLine() && waited.elapsed() < kWaitMs && bus_->waitForReadyRead(1000)) {
        }
        address_ = QString::fromLocal8Bit(bus_->readLine()).trimmed();
        return !address_.isEmpty();
    }

    std::unique_ptr<QProcess> bus_;
    QString address_;
    QTemporaryDir settings_;
};

DesktopSession& desktopSession()
{
    static DesktopSession session;
    return session;
}

// The window manager's own check window is there: one that has ended leaves the root's property
// behind it.
bool windowManagerIsRunning(int screen = 0)
{
    const QString check = run(QStringLiteral("xprop"),
                              {"-display", xServer().display + u'.' + QString::number(screen),
                               "-root", "_NET_SUPPORTING_WM_CHECK"})
                              .value_or(QString())
                              .section(QStringLiteral("window id # "), 1)
                              .trimmed();
    return !check.isEmpty() &&
           run(QStringLiteral("xprop"), {"-id", check, "_NET_SUPPORTING_WM_CHECK"})
               .value_or(QString())
               .contains(check);
}

// The place of the first visible window of a class on an X screen (a panel, a taskbar) that
// lies on it: a panel keeps helper windows out of sight too.
QRect placeOfWindow(const QString& windowClass, int screen = 0)
{
    const QStringList ids =
        run(QStringLiteral("xdotool"), {"search", "--screen", QString::number(screen),
                                        "--onlyvisible", "--class", windowClass})
            .value_or(QString())
            .split(u'\n', Qt::SkipEmptyParts);
    for (const QString& id : ids) {
        const QString info = run(QStringLiteral("xwininfo"), {"-id", id}).value_or(QString());
        const auto field = [&info](const char* name) {
            const QRegularExpression pattern(QLatin1String(name) + QStringLiteral(":\\s*(-?\\d+)"));
            return pattern.match(info).captured(1).toInt();
        };
        const QRect place(field("Absolute upper-left X"), field("Absolute upper-left Y"),
                          field("Width"), field("Height"));
        if (place.left() >= 0 && place.top() >= 0 && place.width() > 8 && place.height() > 8)
            return place;
    }
    return {};
}

// What the X screen's tree says of the windows of a class, to tell why one was not found.
QString windowsOfClass(const QString& windowClass, int screen)
{
    const QString tree =
        run(QStringLiteral("xwininfo"),
            {"-display", xServer().display + u'.' + QString::number(screen), "-root", "-tree"})
            .value_or(QString());
    QStringList found;
    for (const QString& line : tree.split(u'\n'))
        if (line.contains(windowClass, Qt::CaseInsensitive))
            found << line.simplified();
    return found.isEmpty() ? QStringLiteral("none") : found.join(QStringLiteral(" | "));
}

// A window manager and its panel (when apart) on one X screen of the display, ended with the
// test; failure says why it is not up.
class Desktop {
public:
    Desktop(const QStringList& programs, const QString& panelClass, int screen = 0)
    {
        if (const QString missing = missingProgram(programs + QStringList{"dbus-daemon"});
            !missing.isEmpty()) {
            failure = missing + QStringLiteral(" is missing: run scripts/setup.sh");
            return;
        }
        const QProcessEnvironment environment = desktopSession().environment(screen);
        manager_ = std::make_unique<Helper>(programs.constFirst(), QStringList{}, environment);
        if (!QTest::qWaitFor([screen] { return windowManagerIsRunning(screen); }, kStartMs)) {
            failure = programs.constFirst() + QStringLiteral(" did not start");
            return;
        }
        if (programs.size() > 1)
            panel_ = std::make_unique<Helper>(programs.at(1), QStringList{}, environment);
        if (!QTest::qWaitFor(
                [&] { return !(panelPlace = placeOfWindow(panelClass, screen)).isEmpty(); },
                kStartMs)) {
            failure = QStringLiteral("the panel did not show");
            if (panel_ && panel_->process().state() == QProcess::NotRunning)
                failure += QStringLiteral(": %1 ended with status %2")
                               .arg(programs.at(1))
                               .arg(panel_->process().exitCode());
            failure += QStringLiteral("; its windows: ") + windowsOfClass(panelClass, screen);
        }
    }

    QRect panelPlace;
    QString failure;

private:
    std::unique_ptr<Helper> manager_;
    std::unique_ptr<Helper> panel_;
};

// The window managers with a panel that the desktop tests run under.
void addDesktopRows()
{
    QTest::addColumn<QStringList>("programs"); // the window manager, then its panel if apart
    QTest::addColumn<QString>("panelClass");
    QTest::newRow("openbox with tint2") << QStringList{"openbox", "tint2"} << "tint2";
    QTest::newRow("IceWM and its taskbar") << QStringList{"icewm"} << "TaskBar";
    QTest::newRow("xfwm4 with xfce4-panel") << QStringList{"xfwm4", "xfce4-panel"} << "xfce4-panel";
}

// The desktop of the current row, on the display's first screen or another.
std::unique_ptr<Desktop> rowDesktop(int screen = 0)
{
    QFETCH(QStringList, programs);
    QFETCH(QString, panelClass);
    return std::make_unique<Desktop>(programs, panelClass, screen);
}

// What the display (or another of its screens) shows across the middle of an area, as a child
// would see it.
QList<QRgb> colourAcross(const QRect& area, QScreen* screen = QGuiApplication::primaryScreen())
{
    const QImage shown = screen->grabWindow(0).toImage();
    QList<QRgb> colours;
    for (int i = 1; i < 8; ++i)
        colours << (shown.pixel(area.left() + area.width() * i / 8, area.center().y()) & 0xFFFFFF);
    return colours;
}

bool showsOnly(const QRect& area, QRgb colour, QScreen* screen = QGuiApplication::primaryScreen())
{
    const QList<QRgb> colours = colourAcross(area, screen);
    return std::all_of(colours.begin(), colours.end(), [colour](QRgb c) { return c == colour; });
}

// The screen's own picture shows across the middle of an area of the display: nothing of the
// desktop's (a panel) comes over it there.
bool showsWindow(const QRect& area, QWidget* window, QScreen* screen)
{
    const QImage own =
        window->grab(QRect(area.topLeft() - window->geometry().topLeft(), area.size())).toImage();
    const QList<QRgb> shown = colourAcross(area, screen);
    for (int i = 1; i < 8; ++i) {
        // The row colourAcross reads, so that an edge there is on both sides alike.
        if ((own.pixel(area.width() * i / 8, area.center().y() - area.top()) & 0xFFFFFF) !=
            shown.at(i - 1))
            return false;
    }
    return true;
}

// A property of a window as the window manager and the panels read it.
QString windowProperty(QWidget* window, const char* name)
{
    return run(QStringLiteral("xprop"), {"-id", QString::number(window->winId()), name})
        .value_or(QString());
}

// A real box of the program, opened by open: step sees it every 50 ms while it is on the
// display, until step says it is done with it; then it is closed. Closed anyway after a while,
// so that a test never waits on it.
void whileABoxIsOpen(const std::function<void()>& open,
                     const std::function<bool(QWidget* box)>& step)
{
    std::unique_ptr<Dialogs> recorder = setDialogs(std::make_unique<WidgetDialogs>());
    const auto restore = qScopeGuard([&] { setDialogs(std::move(recorder)); });
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&step] {
        QWidget* box = QApplication::activeModalWidget();
        if (box && box->isVisible() && step(box))
            box->close();
    });
    QTimer::singleShot(kWaitMs * 3, &watch, [] {
        if (QWidget* box = QApplication::activeModalWidget())
            box->close();
    });
    watch.start(50);
    open();
    watch.stop();
}

// The title screen on the display itself, as in the classroom, on the monitor the program
// starts on.
Screen* openTitleOnTheDisplay(TestEnvironment& env)
{
    env.useShippedLanguages();
    setDisplaySizeTwips({});
    forgetProgramMonitor();
    return openTestScreen(QStringLiteral("FormAvvio"));
}

// The title screen on the display, with the keyboard; none when it does not get it.
Screen* openActiveTitle(TestEnvironment& env)
{
    Screen* title = openTitleOnTheDisplay(env);
    if (!title)
        return nullptr;
    title->activateWindow();
    return QTest::qWaitForWindowActive(title, kWaitMs) ? title : nullptr;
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
    void boxStaysWithItsScreen_data();
    void boxStaysWithItsScreen();
    void boxBehindItsScreenComesBack();
    void anotherProgramComesOverAfterABox_data();
    void anotherProgramComesOverAfterABox();
    void projectorKeepsTheScreens_data();
    void projectorKeepsTheScreens();
    void windowKeepsItsPlace_data();
    void windowKeepsItsPlace();
    void lostWindowEndsTheProgram();
    void lostWindowStopsTheExchange();
    void boxTitlesAsGiven_data();
    void boxTitlesAsGiven();
    void boxOverALostWindow_data();
    void boxOverALostWindow();
    void cleanupTestCase();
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
    const QString missing = missingProgram({"xdotool", "xprop", "xwininfo", "xmessage"});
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
    addDesktopRows();
}

void TestRealDisplay::screenCoversThePanel()
{
    const auto desktop = rowDesktop();
    QVERIFY2(desktop->failure.isEmpty(), qPrintable(desktop->failure));
    const QRect panelPlace = desktop->panelPlace;

    TestEnvironment env;
    env.random().push(0.99); // the title screen's background: FF00FF
    const QRgb background = 0xFF00FF;
    Screen* title = openTitleOnTheDisplay(env);
    QVERIFY(title);
    title->activateWindow();
    QVERIFY2(QTest::qWaitFor([&] { return showsOnly(panelPlace, background); }, kWaitMs),
             qPrintable(QStringLiteral("the panel at %1,%2 shows %3")
                            .arg(panelPlace.x())
                            .arg(panelPlace.y())
                            .arg(describe(colourAcross(panelPlace)))));

    // A box of the program opens over the screen: the panel stays below both.
    QList<QRgb> whileOpen;
    QElapsedTimer openFor;
    whileABoxIsOpen(ShowInfoBox, [&](QWidget* box) {
        if (!box->isActiveWindow())
            return false;
        // From the moment the window manager has given the box the focus, for a while: some
        // move their panels up only after a moment.
        if (!openFor.isValid())
            openFor.start();
        const QList<QRgb> shown = colourAcross(panelPlace);
        if (whileOpen.isEmpty() || std::all_of(whileOpen.begin(), whileOpen.end(),
                                               [background](QRgb c) { return c == background; }))
            whileOpen = shown;
        return openFor.elapsed() >= 1500;
    });
    QVERIFY2(!whileOpen.isEmpty(), "the box never came up");
    const bool coveredWhileOpen = std::all_of(whileOpen.begin(), whileOpen.end(),
                                              [background](QRgb c) { return c == background; });
    // Not every time: on some runs xfwm4 has not raised its panel yet when the box goes.
    if (!coveredWhileOpen)
        QEXPECT_FAIL("xfwm4 with xfce4-panel",
                     "xfwm4 4.18 puts a full-screen window below its panels whenever another "
                     "window, the window's own box included, has the focus, and takes no hint "
                     "against it",
                     Continue);
    QVERIFY2(coveredWhileOpen,
             qPrintable(
                 QStringLiteral("with the box open the panel shows %1").arg(describe(whileOpen))));
    // And once it is closed, the screen is over the panel again.
    QVERIFY2(QTest::qWaitFor([&] { return showsOnly(panelPlace, background); }, kWaitMs),
             qPrintable(QStringLiteral("after the box the panel shows %1")
                            .arg(describe(colourAcross(panelPlace)))));
}

void TestRealDisplay::boxStaysWithItsScreen_data()
{
    addDesktopRows();
}

// No taskbar button and no minimise button for a box; minimised anyway (a key of the window
// manager), it comes back at the first press on its screen, so a child is never stuck.
void TestRealDisplay::boxStaysWithItsScreen()
{
    const auto desktop = rowDesktop();
    QVERIFY2(desktop->failure.isEmpty(), qPrintable(desktop->failure));
    TestEnvironment env;
    Screen* title = openActiveTitle(env);
    QVERIFY2(title, "the title screen did not get the keyboard");

    QString states;  // of the box, once shown
    QString actions; // what the window manager lets a user do with it
    bool minimised = false;
    bool back = false;
    int phase = 0;
    QElapsedTimer inPhase;
    whileABoxIsOpen(
        [] { dialogs().askYesNo(QStringLiteral("Quorbella"), QStringLiteral("?")); },
        [&](QWidget* box) {
            if (phase == 0 && box->isActiveWindow()) {
                states = windowProperty(box, "_NET_WM_STATE");
                actions = windowProperty(box, "_NET_WM_ALLOWED_ACTIONS");
                run(QStringLiteral("xdotool"), {"windowminimize", QString::number(box->winId())});
                phase = 1;
                inPhase.start();
            } else if (phase == 1 && (box->isMinimized() || inPhase.elapsed() > 1500)) {
                minimised = box->isMinimized();
                // A press on the screen, away from the box.
                run(QStringLiteral("xdotool"),
                    {"mousemove", "--screen", "0", "30", "300", "click", "1"});
                phase = 2;
                inPhase.restart();
            } else if (phase == 2) {
                back = !box->isMinimized() && box->isActiveWindow();
                return back || inPhase.elapsed() > kWaitMs;
            }
            return false;
        });
    QVERIFY2(phase > 0, "the box never came up");
    QVERIFY2(states.contains(QLatin1String("_NET_WM_STATE_SKIP_TASKBAR")), qPrintable(states));
    QEXPECT_FAIL("openbox with tint2",
                 "openbox 3.6 offers to minimise any window, whatever the toolkit says of it",
                 Continue);
    QVERIFY2(!actions.contains(QLatin1String("_NET_WM_ACTION_MINIMIZE")), qPrintable(actions));
    QVERIFY2(back, minimised ? "the box minimised did not come back at a press on its screen"
                             : "the box did not have the focus after a press on its screen");
}

// Whether one of the program's windows stands above another on a display without a window
// manager, where they are the root window's own children (listed top first).
bool standsAbove(const QWidget* upper, const QWidget* lower)
{
    const QString children =
        run(QStringLiteral("xwininfo"), {"-root", "-children"}).value_or(QString());
    const auto place = [&children](const QWidget* window) {
        return children.indexOf(QStringLiteral("0x%1 ").arg(window->winId(), 0, 16));
    };
    return place(upper) >= 0 && place(lower) >= 0 && place(upper) < place(lower);
}

// Without a window manager nothing keeps a box above its screen: raised over it by another
// program, the box comes back to the front at a press on the screen.
void TestRealDisplay::boxBehindItsScreenComesBack()
{
    TestEnvironment env;
    Screen* title = openTitleOnTheDisplay(env);
    QVERIFY(title);
    QVERIFY(QTest::qWaitForWindowExposed(title, kWaitMs));

    bool behind = false;
    bool back = false;
    QElapsedTimer inPhase;
    whileABoxIsOpen(
        [] { dialogs().askYesNo(QStringLiteral("Quorbella"), QStringLiteral("?")); },
        [&](QWidget* box) {
            if (!inPhase.isValid()) {
                if (QTest::qWaitForWindowExposed(box, 0) && standsAbove(box, title)) {
                    run(QStringLiteral("xdotool"),
                        {"windowraise", QString::number(title->winId())});
                    inPhase.start();
                }
            } else if (!behind) {
                behind = standsAbove(title, box);
                if (behind)
                    run(QStringLiteral("xdotool"), {"mousemove", "30", "300", "click", "1"});
                return !behind && inPhase.elapsed() > kWaitMs;
            } else {
                back = standsAbove(box, title);
                return back || inPhase.elapsed() > 2 * kWaitMs;
            }
            return false;
        });
    QVERIFY2(behind, "the box could not be put behind its screen");
    QVERIFY2(back, "the box stayed behind its screen after a press on it");
}

void TestRealDisplay::anotherProgramComesOverAfterABox_data()
{
    addDesktopRows();
}

// The screen kept over the panels for a box does not stay over the windows of a program the
// teacher turns to afterwards.
void TestRealDisplay::anotherProgramComesOverAfterABox()
{
    const auto desktop = rowDesktop();
    QVERIFY2(desktop->failure.isEmpty(), qPrintable(desktop->failure));
    TestEnvironment env;
    Screen* title = openActiveTitle(env);
    QVERIFY2(title, "the title screen did not get the keyboard");
    whileABoxIsOpen(ShowInfoBox, [](QWidget* box) { return box->isActiveWindow(); });
    QVERIFY(QTest::qWaitForWindowActive(title, kWaitMs));

    const Helper other(QStringLiteral("xmessage"), {"-center", "another program"},
                       desktopSession().environment());
    QRect place;
    QVERIFY2(QTest::qWaitFor(
                 [&] {
                     place = placeOfWindow(QStringLiteral("Xmessage"));
                     return !place.isEmpty() &&
                            !showsWindow(place, title, QGuiApplication::primaryScreen());
                 },
                 kWaitMs),
             "the other program's window stays below the screen");
}

void TestRealDisplay::projectorKeepsTheScreens_data()
{
    addDesktopRows();
}

// Started with the pointer on the projector (the display's second screen), the program fills it
// over its panel, and so does every next screen, wherever the pointer goes.
void TestRealDisplay::projectorKeepsTheScreens()
{
    QScreen* projector = QGuiApplication::screens().value(1);
    QVERIFY2(projector && projector->size() == kProjector, "the display has no second screen");
    const auto desktop = rowDesktop(1);
    QVERIFY2(desktop->failure.isEmpty(), qPrintable(desktop->failure));
    const auto pointerTo = [](int screen) {
        return run(QStringLiteral("xdotool"),
                   {"mousemove", "--screen", QString::number(screen), "200", "200"})
            .has_value();
    };
    const auto fillsProjector = [projector, &desktop](Screen* screen) {
        return screen->screen() == projector && screen->isFullScreen() &&
               screen->geometry() == projector->geometry() &&
               showsWindow(desktop->panelPlace, screen, projector);
    };
    const auto where = [](Screen* screen) {
        return QStringLiteral("%1 is at %2,%3 %4 x %5 on %6, %7")
            .arg(screen->objectName())
            .arg(screen->x())
            .arg(screen->y())
            .arg(screen->width())
            .arg(screen->height())
            .arg(screen->screen()->name())
            .arg(screen->isFullScreen() ? "full screen" : "not full screen");
    };
    QVERIFY(pointerTo(1));
    // The next tests start on the first screen, however this one ends.
    const auto backToFirst = qScopeGuard([&pointerTo] {
        pointerTo(0);
        closeAllScreens();
        forgetProgramMonitor();
    });
    TestEnvironment env;
    Screen* title = openTitleOnTheDisplay(env);
    QVERIFY(title);
    QEXPECT_FAIL(
        "xfwm4 with xfce4-panel",
        "xfwm4 4.18 gives a full-screen window on the second X screen the first one's size", Abort);
    QVERIFY2(QTest::qWaitFor([&] { return fillsProjector(title); }, kWaitMs),
             qPrintable(where(title)));
    QVERIFY(pointerTo(0));
    Screen* menu = replaceScreen(title, QStringLiteral("FormMenu"));
    QVERIFY(menu);
    QVERIFY2(QTest::qWaitFor([&] { return fillsProjector(menu); }, kWaitMs),
             qPrintable(where(menu)));
}

void TestRealDisplay::windowKeepsItsPlace_data()
{
    addDesktopRows();
}

// In windowed mode the window manager frames the screens: a window the teacher has moved and made
// larger stays so for the next screen, frame and all.
void TestRealDisplay::windowKeepsItsPlace()
{
    const auto desktop = rowDesktop();
    QVERIFY2(desktop->failure.isEmpty(), qPrintable(desktop->failure));
    setWindowedScreens(true);
    const auto fullScreen = qScopeGuard([] { setWindowedScreens(false); });
    TestEnvironment env;
    Screen* title = openTitleOnTheDisplay(env);
    QVERIFY(title);
    QVERIFY(QTest::qWaitForWindowExposed(title, kWaitMs));
    // Through the window manager, as a drag of the title bar and of a corner would.
    title->move(60, 70);
    title->resize(900, 640);
    QVERIFY2(QTest::qWaitFor(
                 [&] { return title->pos() == QPoint(60, 70) && title->size() == QSize(900, 640); },
                 kWaitMs),
             "the window manager did not move the window");
    const QRect frame = title->frameGeometry();

    Screen* menu = replaceScreen(title, QStringLiteral("FormMenu"));
    QVERIFY(menu);
    QVERIFY(QTest::qWaitForWindowExposed(menu, kWaitMs));
    QTRY_COMPARE_WITH_TIMEOUT(menu->frameGeometry(), frame, kWaitMs);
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
    const QString shown =
        run(QStringLiteral("xprop"), {"-id", QString::number(window->winId()), "_NET_WM_NAME"})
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
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Quorbella")); // as the start does
    Screen* title = openTitleOnTheDisplay(env);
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
        QVERIFY2(QTest::qWaitFor([] { return windowManagerIsRunning(); }, kWaitMs),
                 "the window manager did not start");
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

void TestRealDisplay::cleanupTestCase()
{
    desktopSession().end();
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
