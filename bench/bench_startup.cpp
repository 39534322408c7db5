// Time from process start to the title screen shown, against an empty Qt window program.
// The parent starts itself again and again as a child in one of two modes; each child
// prints a line when its window is on screen.

#include "Median.h"

#include "app/ScreenFactory.h"
#include "app/Startup.h"
#include "lang/ProgramFolder.h"
#include "ui/Screen.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QProcess>
#include <QTest>
#include <QWidget>
#include <cstdio>

namespace {

constexpr int kRuns = 15;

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
        empty.show();
        shown = &empty;
    } else {
        // The language files and sounds of the build folder, as the program finds them there.
        setProgramFolder(QCoreApplication::applicationDirPath() + QStringLiteral("/.."));
        setUpApplication();
        if (!StartProgram())
            return 1;
        shown = openScreens().value(0);
    }
    if (!shown || !QTest::qWaitForWindowExposed(shown))
        return 1;
    std::printf("shown\n");
    std::fflush(stdout);
    return 0;
}

double timeChild(const QString& program, const QString& mode)
{
    QProcess child;
    QElapsedTimer timer;
    timer.start();
    child.start(program, {mode});
    if (!child.waitForStarted())
        return -1;
    while (child.state() != QProcess::NotRunning) {
        if (child.waitForReadyRead(5000) && child.readAll().contains("shown"))
            break;
    }
    const double elapsed = timer.nsecsElapsed() / 1e6;
    child.waitForFinished();
    return elapsed;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc > 1)
        return runChild(QString::fromLocal8Bit(argv[1]), argc, argv);

    QCoreApplication app(argc, argv);
    const QString self = QCoreApplication::applicationFilePath();
    QList<double> program;
    QList<double> empty;
    QList<double> label;
    for (int i = 0; i < kRuns; ++i) {
        empty << timeChild(self, QStringLiteral("--empty"));
        label << timeChild(self, QStringLiteral("--label"));
        program << timeChild(self, QStringLiteral("--program"));
    }
    const double emptyMedian = median(empty);
    const double programMedian = median(program);
    report("empty Qt window shown (median)", emptyMedian, "ms");
    report("Qt window with one label shown (median)", median(label), "ms");
    report("start-up to the title screen shown (median)", programMedian, "ms");
    report("ratio (aim: at most 1.5)", programMedian / emptyMedian, "");
    return 0;
}
