// Two monitors side by side on one desktop, as a laptop with a projector: the toolkit's
// offscreen platform given two screens, the primary one on the right.

#include "TestSupport.h"

#include "app/ScreenFactory.h"
#include "app/Startup.h"
#include "ui/Monitor.h"
#include "ui/Screen.h"
#include "ui/Twips.h"
#include "ui/WindowMode.h"

#include <QApplication>
#include <QCursor>
#include <QScreen>
#include <QTemporaryFile>
#include <QTest>
#include <QWindow>

namespace {

// The two areas meet at x = 1024 but differ in height, 768 against 800. A point with x below 1024
// and y from 768 to 799 therefore lies on neither monitor. main() gives the platform the same
// numbers as text, so both places must change together.
const QRect kLeft(0, 0, 1024, 768);
const QRect kPrimary(1024, 0, 1280, 800);

// Compares whole rectangles and gives nullptr when none matches. initTestCase checks first that
// both monitors are found, which the later comparisons rely on.
QScreen* monitorAt(const QRect& geometry)
{
    for (QScreen* screen : QGuiApplication::screens()) {
        if (screen->geometry() == geometry)
            return screen;
    }
    return nullptr;
}

// Covers the whole monitor, in the full-screen state, with its controls fitted to it.
void checkCovers(Screen* screen, const QRect& monitor)
{
    // A failed check returns from this helper alone, and the calling test runs on. Testing for
    // null first keeps the lines below from dereferencing it.
    QVERIFY(screen);
    QCOMPARE(screen->screen(), monitorAt(monitor));
    QCOMPARE(screen->geometry(), monitor);
    QVERIFY(screen->isFullScreen());
    QCOMPARE(screen->innerSizeTwips().width(), monitor.width() * kTwipsPerPixel);
}

// The program's start as at the beginning of a run, with the real monitors' sizes.
Screen* startWithPointerAt(TestEnvironment& env, QPoint pointer)
{
    env.startLikeTheProgram();
    // The display size and the remembered monitor are cleared so that an earlier row cannot decide
    // this start, and the pointer is placed before StartProgram() runs.
    setDisplaySizeTwips({});
    forgetProgramMonitor();
    QCursor::setPos(pointer);
    if (!StartProgram())
        return nullptr;
    return shownScreen();
}

} // namespace

class TestMonitors : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void startsOnThePointersMonitor_data();
    void startsOnThePointersMonitor();
    void nextScreenFollowsTheMonitor_data();
    void nextScreenFollowsTheMonitor();
    void windowOnThePointersMonitor();
};

void TestMonitors::initTestCase()
{
    QCOMPARE(QGuiApplication::screens().size(), 2);
    QCOMPARE(QGuiApplication::primaryScreen()->geometry(), kPrimary);
    QVERIFY(monitorAt(kLeft));
    // Static, so the directory lives until the process ends and not just until this slot returns:
    // the environment variable below keeps pointing at it for the later tests.
    static QTemporaryDir runtime;
    QVERIFY(runtime.isValid());
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    registerAllScreens();
}

void TestMonitors::startsOnThePointersMonitor_data()
{
    QTest::addColumn<QPoint>("pointer");
    QTest::addColumn<QRect>("monitor");
    QTest::newRow("pointer on the left monitor") << QPoint(100, 700) << kLeft;
    QTest::newRow("pointer on the primary") << QPoint(2000, 100) << kPrimary;
    // The left monitor's last row is y = 767, so 790 is below it, and x = 10 is left of the
    // primary's edge at 1024. No monitor contains this point.
    QTest::newRow("pointer below the left monitor: the primary") << QPoint(10, 790) << kPrimary;
}

void TestMonitors::startsOnThePointersMonitor()
{
    QFETCH(QPoint, pointer);
    QFETCH(QRect, monitor);
    TestEnvironment env;
    Screen* title = startWithPointerAt(env, pointer);
    checkCovers(title, monitor);
    // The menus it opens and the exercises they open come there too, the pointer gone elsewhere.
    QCursor::setPos(monitor == kLeft ? kPrimary.center() : kLeft.center());
    clickButton(title, u"BottoneAvvio");
    checkCovers(shownScreen(), monitor);
    clickButton(shownScreen(), u"Command2");
    checkCovers(shownScreen(), monitor);
}

void TestMonitors::nextScreenFollowsTheMonitor_data()
{
    QTest::addColumn<bool>("windowed");
    QTest::newRow("full screen") << false;
    QTest::newRow("windowed") << true;
}

void TestMonitors::nextScreenFollowsTheMonitor()
{
    QFETCH(bool, windowed);
    setWindowedScreens(windowed);
    // The guard also runs when a failed check leaves the function early, so windowed mode does not
    // leak into later rows and tests.
    const auto reset = qScopeGuard([] { setWindowedScreens(false); });
    TestEnvironment env;
    Screen* title = startWithPointerAt(env, kPrimary.center());
    QVERIFY(title);
    QCOMPARE(title->screen(), monitorAt(kPrimary));

    // The teacher moves the screen to the projector, as a window manager would.
    const QRect onLeft =
        windowed ? QRect(kLeft.topLeft() + QPoint(30, 40), QSize(900, 650)) : kLeft;
    title->windowHandle()->setGeometry(onLeft);
    // The move takes effect through window events, so the check is retried while the event loop
    // runs.
    QTRY_COMPARE(title->screen(), monitorAt(kLeft));
    if (!windowed) {
        // State and geometry may settle after the monitor has changed. Both are awaited together,
        // because checkCovers compares them once, without retrying.
        QTRY_VERIFY(title->isFullScreen() && title->geometry() == kLeft);
        checkCovers(title, kLeft);
    }

    clickButton(title, u"BottoneAvvio");
    Screen* menu = shownScreen();
    QVERIFY(menu);
    QCOMPARE(menu->screen(), monitorAt(kLeft));
    // In a window the next screen has to take over the exact place and size, here 30, 40 and 900
    // by 650.
    if (windowed)
        QCOMPARE(menu->geometry(), onLeft);
    else
        checkCovers(menu, kLeft);
}

void TestMonitors::windowOnThePointersMonitor()
{
    setWindowedScreens(true);
    const auto reset = qScopeGuard([] { setWindowedScreens(false); });
    TestEnvironment env;
    Screen* title = startWithPointerAt(env, QPoint(10, 10));
    QVERIFY(title);
    QCOMPARE(title->screen(), monitorAt(kLeft));
    QVERIFY(!title->isFullScreen());
    // The left monitor starts at 0, 0, so half its size is also its middle: 512, 384. One pixel of
    // difference is allowed for whole-number rounding of the centre.
    const QPoint middle = title->frameGeometry().center();
    QVERIFY2(qAbs(middle.x() - kLeft.width() / 2) <= 1 &&
                 qAbs(middle.y() - kLeft.height() / 2) <= 1,
             qPrintable(QStringLiteral("%1, %2").arg(middle.x()).arg(middle.y())));
}

int main(int argc, char* argv[])
{
    // The two monitors, in the offscreen platform's own description of its screens.
    QTemporaryFile monitors(QDir::tempPath() + QStringLiteral("/monitors-XXXXXX.json"));
    if (!monitors.open())
        return 1;
    monitors.write(R"({ "screens": [
        { "name": "1 primary", "x": 1024, "y": 0, "width": 1280, "height": 800,
          "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1 },
        { "name": "2 left", "x": 0, "y": 0, "width": 1024, "height": 768,
          "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1 } ] })");
    // Closing writes out the buffered text so that the platform can read it. The file itself stays
    // until this object is destroyed, which happens after the application object is gone.
    monitors.close();
    // Has to come before the QApplication below, whose constructor chooses and loads the platform.
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(monitors.fileName()));
    QApplication app(argc, argv);
    TestMonitors test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_monitors.moc"
