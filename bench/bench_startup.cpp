// Time from process start to the title screen shown, against Qt window programs that do
// nothing else: an empty window, one with a label, and the floor, a frameless full-display
// window with one label (a window of the title screen's size, which the display must paint
// too). The parent starts itself again and again as a child in each mode, in turn; each child
// prints a line once its first picture has been painted (see FirstPicture.h). And the memory the
// program holds at its title screen, against a separate program of nothing but that floor
// window, linked to Qt Widgets alone (floor_window.cpp).

#include "FirstPicture.h"
#include "Median.h"

#include "app/ScreenFactory.h"
#include "app/Startup.h"
#include "lang/ProgramFolder.h"
#include "ui/Screen.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QProcess>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <memory>

namespace {

constexpr int kRuns = 20;

int runChild(const QString& mode, int argc, char* argv[])
{
    QApplication app(argc, argv);
    QWidget* shown = nullptr;
    QWidget empty;
    if (mode == QLatin1String("--empty") || mode == QLatin1String("--label")) {
        empty.resize(800, 600);
        // One line of text: what any window with text pays for the font database.
        if (mode == QLatin1String("--label"))
            (new QLabel(QStringLiteral("Quorbella"), &empty))->show();
        shown = &empty;
    } else if (mode == QLatin1String("--floor")) {
        // As a screen is shown: frameless, the whole display, full screen.
        empty.setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
        empty.setGeometry(QGuiApplication::primaryScreen()->geometry());
        (new QLabel(QStringLiteral("Quorbella"), &empty))->show();
        empty.setWindowState(Qt::WindowFullScreen);
        shown = &empty;
    }
    std::unique_ptr<FirstPicture> watch;
    if (shown) {
        watch = std::make_unique<FirstPicture>(shown);
        shown->show();
    } else {
        // The program as started without arguments: the language files and sounds of the build
        // folder, as it finds them there.
        setProgramFolder(QCoreApplication::applicationDirPath() + QStringLiteral("/.."));
        setUpApplication();
        if (!StartProgram())
            return 1;
        shown = openScreens().value(0);
        if (!shown)
            return 1;
        // Shown already, not yet painted: that waits for the event loop.
        watch = std::make_unique<FirstPicture>(shown);
    }
    QTimer::singleShot(10000, &app, [] { QCoreApplication::exit(1); });
    return QApplication::exec();
}

struct ChildRun {
    double ms = -1;     // from the start of the process to the line that tells of its first picture
    double peakMiB = 0; // the most memory it held, shown and settled
};

ChildRun runTimed(const QString& program, const QStringList& arguments)
{
    QProcess child;
    ChildRun run;
    QElapsedTimer timer;
    timer.start();
    child.start(program, arguments);
    if (!child.waitForStarted())
        return run;
    QByteArray said;
    while (child.state() != QProcess::NotRunning || child.bytesAvailable() > 0) {
        if (!child.canReadLine() && !child.waitForReadyRead(5000))
            break;
        while (child.canReadLine()) {
            const QByteArray line = child.readLine().trimmed();
            if (line == "shown")
                run.ms = timer.nsecsElapsed() / 1e6;
            else if (line.startsWith("peak "))
                run.peakMiB = line.mid(5).toDouble() / 1024;
        }
        if (run.peakMiB > 0)
            break;
    }
    child.waitForFinished();
    return run;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc > 1)
        return runChild(QString::fromLocal8Bit(argv[1]), argc, argv);

    QCoreApplication app(argc, argv);
    const QString self = QCoreApplication::applicationFilePath();
    const QString floorWindow =
        QCoreApplication::applicationDirPath() + QStringLiteral("/bench_floor_window");
    QList<double> program;
    QList<double> empty;
    QList<double> label;
    QList<double> floor;
    QList<double> programPeak;
    QList<double> floorPeak;
    for (int i = 0; i < kRuns; ++i) {
        empty << runTimed(self, {QStringLiteral("--empty")}).ms;
        label << runTimed(self, {QStringLiteral("--label")}).ms;
        floor << runTimed(self, {QStringLiteral("--floor")}).ms;
        const ChildRun started = runTimed(self, {QStringLiteral("--program")});
        program << started.ms;
        programPeak << started.peakMiB;
        floorPeak << runTimed(floorWindow, {}).peakMiB;
    }
    const double programMedian = median(program);
    report("empty Qt window shown (median)", median(empty), "ms");
    report("Qt window with one label shown (median)", median(label), "ms");
    report("full-display window with one label shown (median)", median(floor), "ms");
    report("start-up to the title screen shown (median)", programMedian, "ms");
    report("ratio to the empty window", programMedian / median(empty), "");
    report("ratio to the full-display label (aim: at most 1.1)", programMedian / median(floor), "");
    report("peak memory of the floor program, shown (median)", median(floorPeak), "MiB");
    report("peak memory at the title screen (median)", median(programPeak), "MiB");
    report("ratio to the floor program (aim: at most 1.15)",
           median(programPeak) / median(floorPeak), "");
    return 0;
}
