// What a child would feel once the program runs: opening each built screen from its menu,
// a full-display rescale of the largest screen, text lookups, number words.

#include "Median.h"
#include "TestSupport.h"

#include "app/ScreenFactory.h"
#include "app/Startup.h"
#include "frame/AppState.h"
#include "lang/Catalogue.h"
#include "ui/Screen.h"
#include "ui/TextSize.h"
#include "ui/Twips.h"
#include "ui/clsResize.h"
#include "words/NumberToWords.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <algorithm>

namespace {

// The median time of work; before each run, untimed, whatever goes with it.
template <typename Work, typename Before = void (*)()>
double medianMs(int runs, Before before, Work work)
{
    QList<double> samples;
    for (int i = 0; i < runs; ++i) {
        before();
        QElapsedTimer timer;
        timer.start();
        work();
        samples << timer.nsecsElapsed() / 1e6;
    }
    return median(samples);
}

template <typename Work> double medianMs(int runs, Work work)
{
    return medianMs(
        runs, [] {}, work);
}

// Lets the events run until a window has been painted (on an X server the window must first be
// mapped and exposed), at most for a few seconds.
void untilPainted()
{
    struct PaintSeen final : QObject {
        bool painted = false;
        bool eventFilter(QObject* watched, QEvent* event) override
        {
            if (event->type() == QEvent::Paint && watched->isWidgetType())
                painted = true;
            return false;
        }
    } seen;
    qApp->installEventFilter(&seen);
    QElapsedTimer waited;
    waited.start();
    QCoreApplication::processEvents();
    while (!seen.painted && waited.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    qApp->removeEventFilter(&seen);
    if (!seen.painted)
        qFatal("a window was not painted");
}

void prepareState()
{
    AppState& state = appState();
    state.MaxNumber = 99;
    state.WordsLanguage = QStringLiteral("1");
    state.ExerciseMode = QStringLiteral("1");
    readCommonTexts();
}

// The floor of opening a screen: a frameless window of the display's size with one label,
// shown, painted and closed, as the cheapest screen could be.
void showFloorWindow(QSize size)
{
    {
        QWidget window(nullptr, Qt::Window | Qt::FramelessWindowHint);
        window.setGeometry(QRect(QPoint(0, 0), size));
        auto* label = new QLabel(QStringLiteral("Quorbella"), &window);
        label->move(size.width() / 3, size.height() / 3);
        window.show();
        untilPainted();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Every screen opened on a large display against the floor, measured in the same runs, then a
// full-display rescale of the screen with the most controls between two large displays, with
// the large text off or on.
void measureOnLargeDisplays(const QStringList& screens, const QString& largest, bool large)
{
    setLargeText(large);
    const QSize big(1920, 1080);
    const QSize other(1366, 768);
    setDisplaySizeTwips(QSizeF(big) * kTwipsPerPixel);
    QList<double> floorSamples;
    QList<QPair<QString, double>> openings;
    for (const QString& name : screens) {
        // The floor just before each opening, so that both see the same load of the machine.
        const auto floorNow = [&] {
            QElapsedTimer floor;
            floor.start();
            showFloorWindow(big);
            floorSamples << floor.nsecsElapsed() / 1e6;
        };
        const double ms = medianMs(15, floorNow, [&] {
            openScreen(name);
            untilPainted();
            closeAllScreens();
        });
        openings.append({name, ms});
    }
    const double floorMs = median(floorSamples);
    const char* text = large ? "large text on" : "large text off";
    report(qPrintable(QStringLiteral("Floor at 1920 x 1080 (one-label window), %1").arg(text)),
           floorMs, "ms");
    std::sort(openings.begin(), openings.end(),
              [](const auto& a, const auto& b) { return a.second > b.second; });
    report(qPrintable(QStringLiteral("Slowest opening at 1920 x 1080, %1 (%2)")
                          .arg(text, openings.constFirst().first)),
           openings.constFirst().second, "ms");
    report(qPrintable(QStringLiteral("  its ratio to the floor (aim: at most 2)")),
           openings.constFirst().second / floorMs, "");
    for (const auto& [name, ms] : openings) {
        if (ms > 2 * floorMs)
            report(qPrintable(QStringLiteral("  over the aim: %1").arg(name)), ms / floorMs, "x");
    }

    Screen* screen = openScreen(largest);
    QCoreApplication::processEvents();
    bool toOther = true;
    const double resizeMs = medianMs(15, [&] {
        setDisplaySizeTwips(QSizeF(toOther ? other : big) * kTwipsPerPixel);
        toOther = !toOther;
        screen->fillDisplay();
        appState().Fitter->ResizeControls();
        QCoreApplication::processEvents();
    });
    report(qPrintable(
               QStringLiteral("Rescale 1920 x 1080 <-> 1366 x 768 of %1, %2").arg(largest, text)),
           resizeMs, "ms");
    closeAllScreens();
    setDisplaySizeTwips({});
    setLargeText(false);
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    TestEnvironment env;
    env.useShippedLanguages();
    // The look, the fonts and the caches as the program sets them up.
    setUpApplication();
    prepareState();

    // --profile NAME [--large-text]: only opens that screen (or the floor window, "floor") again
    // and again at 1920 x 1080, for a profiler to watch.
    const QStringList arguments = QCoreApplication::arguments();
    if (const qsizetype at = arguments.indexOf(QStringLiteral("--profile")); at > 0) {
        setLargeText(arguments.contains(QStringLiteral("--large-text")));
        setDisplaySizeTwips(QSizeF(1920, 1080) * kTwipsPerPixel);
        const QString name = arguments.value(at + 1);
        for (int i = 0; i < 200; ++i) {
            if (name == QLatin1String("floor")) {
                showFloorWindow(QSize(1920, 1080));
                continue;
            }
            openScreen(name);
            untilPainted();
            closeAllScreens();
        }
        return 0;
    }

    std::printf("Opening a screen (load, translation, fitting, first question), median of 15:\n");
    QString largest;
    qsizetype mostControls = 0;
    const QStringList screens = everyScreenName();
    for (const QString& name : screens) {
        const double ms = medianMs(15, [&] {
            Screen* screen = openScreen(name);
            untilPainted();
            if (screen->controls().size() > mostControls) {
                mostControls = screen->controls().size();
                largest = name;
            }
            closeAllScreens();
        });
        report(qPrintable("  " + name), ms, "ms");
    }

    Screen* big = openScreen(largest);
    QCoreApplication::processEvents();
    bool small = true;
    const double resizeMs = medianMs(15, [&] {
        big->resize(small ? QSize(800, 600) : QSize(1024, 768));
        small = !small;
        appState().Fitter->ResizeControls();
    });
    report(qPrintable("Full-display rescale of " + largest), resizeMs, "ms");
    closeAllScreens();

    std::printf("On large displays (aim: at most twice the floor):\n");
    measureOnLargeDisplays(screens, largest, false);
    measureOnLargeDisplays(screens, largest, true);

    const double smallText = medianMs(2001, [] { GetText(QStringLiteral("0030")); });
    QByteArray large = "[Strings]\r\n";
    while (large.size() <= 200000)
        large += "; filler line to make a large language file, read by a plain scan\r\n";
    large += "0030=\"found\"\r\n";
    env.writeFile(QStringLiteral("Large.lng"), large);
    languageState().CurrentLanguage = QStringLiteral("Large");
    const double largeText = medianMs(201, [] { GetText(QStringLiteral("0030")); });
    report("GetText, small language file (aim: under 0.050 ms)", smallText, "ms");
    report("GetText, large language file (200 KB, read by section)", largeText, "ms");

    for (int language = 1; language <= 6; ++language) {
        const double ms = medianMs(51, [language] {
            for (int n = 0; n <= 999; ++n)
                NumberToWords(n, language);
        });
        report(qPrintable(QStringLiteral("Number words 0 ... 999, language %1").arg(language)), ms,
               "ms");
    }
    return 0;
}
