// Memory stays flat while a child plays: after a warm-up, opening, drawing and leaving every
// screen again and again takes no more memory.

#include "TestSupport.h"

#include "app/ScreenFactory.h"
#include "app/Startup.h"
#include "frame/AppState.h"
#include "ui/Screen.h"
#include "ui/Twips.h"

#include <QTest>
#include <malloc.h>

namespace {

long heapInUse()
{
    return static_cast<long>(mallinfo2().uordblks);
}

// Opens, draws and closes every screen once, at the display sizes a school may have.
void visitEveryScreen()
{
    static const QSizeF displays[] = {{800, 600}, {1024, 768}, {1366, 768}};
    for (const QSizeF& display : displays) {
        setDisplaySizeTwips(display * kTwipsPerPixel);
        for (const QString& name : everyScreenName()) {
            Screen* screen = openTestScreen(name);
            screen->grab();
            closeAllScreens();
        }
    }
}

} // namespace

class TestMemory : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void flatAfterWarmUp();
};

void TestMemory::flatAfterWarmUp()
{
#if defined(__SANITIZE_ADDRESS__)
    QSKIP("the sanitizer keeps freed memory aside on purpose");
#endif
    TestEnvironment env;
    env.useShippedLanguages();
    setUpApplication();
    AppState& state = appState();
    state.MaxNumber = 99;
    state.ExerciseMode = QStringLiteral("1");
    followCurrentLanguage();
    visitEveryScreen();
    visitEveryScreen();
    const long warm = heapInUse();
    for (int round = 0; round < 6; ++round)
        visitEveryScreen();
    const long grown = heapInUse() - warm;
    QVERIFY2(grown < 256 * 1024, qPrintable(QStringLiteral("%1 bytes more").arg(grown)));
}

QTEST_MAIN(TestMemory)
#include "test_memory.moc"
