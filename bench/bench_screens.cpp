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

namespace {

template <typename Work> double medianMs(int runs, Work work)
{
    QList<double> samples;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        work();
        samples << timer.nsecsElapsed() / 1e6;
    }
    return median(samples);
}

void prepareState()
{
    AppState& state = appState();
    state.MaxNumber = 99;
    state.WordsLanguage = QStringLiteral("1");
    state.ExerciseMode = QStringLiteral("1");
    readCommonTexts();
}

// The slowest screen to open on a large display, then a full-display rescale of the screen
// with the most controls between two large displays, with the large text off or on.
void measureOnLargeDisplays(const QStringList& screens, const QString& largest, bool large)
{
    setLargeText(large);
    const QSize big(1920, 1080);
    const QSize other(1366, 768);
    setDisplaySizeTwips(QSizeF(big) * kTwipsPerPixel);
    QString slowest;
    double slowestMs = 0;
    for (const QString& name : screens) {
        const double ms = medianMs(15, [&] {
            openScreen(name);
            QCoreApplication::processEvents();
            closeAllScreens();
        });
        if (ms > slowestMs) {
            slowestMs = ms;
            slowest = name;
        }
    }
    const char* text = large ? "large text on" : "large text off";
    report(qPrintable(QStringLiteral("Slowest opening at 1920 x 1080, %1 (%2)").arg(text, slowest)),
           slowestMs, "ms");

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
    registerAllScreens();
    prepareState();

    std::printf("Opening a screen (load, translation, fitting, first question), median of 15:\n");
    QString largest;
    qsizetype mostControls = 0;
    const QStringList screens = everyScreenName();
    for (const QString& name : screens) {
        const double ms = medianMs(15, [&] {
            Screen* screen = openScreen(name);
            QCoreApplication::processEvents();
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

    std::printf("On large displays (aim: under 16 ms):\n");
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
