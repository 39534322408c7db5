// Time from process start to the title screen shown, against Qt window programs that do
// nothing else: an empty window, one with a label, and the floor, a frameless full-display
// window with one label (a window of the title screen's size, which the display must paint
// too). The parent starts itself again and again as a child in each mode, in turn; each child
// prints a line once its first picture has been painted.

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

// Tells the parent once the first picture of a window has gone to the display: after the
// first paint of the window or of anything on it, when that painting is over.
class FirstPicture final : public QObject {
public:
    explicit FirstPicture(QWidget* window)
    {
        window->installEventFilter(this);
        for (QWidget* child : window->findChildren<QWidget*>())
            child->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !told_) {
            told_ = true;
            QTimer::singleShot(0, [] {
                std::printf("shown\n");
                std::fflush(stdout);
                QCoreApplication::quit();
            });
        }
        return false;
    }

private:
    bool told_ = false;
};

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

// From the start of the process to the line that tells of the first picture.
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
    QList<double> floor;
    for (int i = 0; i < kRuns; ++i) {
        empty << timeChild(self, QStringLiteral("--empty"));
        label << timeChild(self, QStringLiteral("--label"));
        floor << timeChild(self, QStringLiteral("--floor"));
        program << timeChild(self, QStringLiteral("--program"));
    }
    const double programMedian = median(program);
    report("empty Qt window shown (median)", median(empty), "ms");
    report("Qt window with one label shown (median)", median(label), "ms");
    report("full-display window with one label shown (median)", median(floor), "ms");
    report("start-up to the title screen shown (median)", programMedian, "ms");
    report("ratio to the empty window", programMedian / median(empty), "");
    report("ratio to the full-display label (aim: at most 1.1)", programMedian / median(floor), "");
    return 0;
}
