/*
 * Checks how clsResize captures a screen's layout on its first pass and scales the controls from
 * that capture on later passes, and how the large text setting multiplies fonts according to the
 * display. The layout tests share the small screen from makeScreen(), and the large text tests
 * read the fonts of FormMenu instead. Order matters: the first ResizeControls() call takes
 * whatever size the window has as the design, so captureAndShow() has to run before rescale().
 * Positions are in twips, 15 to a pixel, so a window of 1024 x 768 measures 15360 x 11520.
 */
#include "TestSupport.h"

#include "app/ScreenFactory.h"
#include "frame/AppState.h"
#include "ui/ControlText.h"
#include "ui/Controls.h"
#include "ui/Screen.h"
#include "ui/TextSize.h"
#include "ui/clsResize.h"

#include <QAction>
#include <QLayout>
#include <QMenu>
#include <QStyleOptionButton>
#include <QTest>

namespace {

// A design of 9510 x 6510 twips (634 x 434 pixels), no menu bar, one text box, one line, and a
// panel holding a label.
std::unique_ptr<Screen> makeScreen()
{
    auto screen = std::make_unique<Screen>(QStringLiteral("FormProva"), 9510, 6510);
    // The unique_ptr owns the screen, so Qt must not delete it as well when the window closes.
    screen->setAttribute(Qt::WA_DeleteOnClose, false);
    const ControlDesign rows[] = {
        {.kind = ControlKind::TextBox, .name = "Text1", .place = {2640, 3240, 3135, 1575}},
        {.kind = ControlKind::Panel, .name = "Pannello", .place = {300, 300, 3000, 1500}},
        {.kind = ControlKind::Label,
         .name = "Dentro",
         .caption = "0",
         .place = {600, 300, 900, 600},
         .container = "Pannello"},
    };
    screen->buildAll(rows);
    // The line is made by hand on the canvas instead of from a design row, and is registered under
    // a name so that get<LineControl>(u"Line1") can find it.
    auto* line = new LineControl(screen->canvas());
    line->setEnds({1000, 1000, 5000, 3000});
    screen->registerControl(line, QStringLiteral("Line1"));
    return screen;
}

// Resizes the window and rescales, as the resize handler would.
void rescale(Screen* screen, clsResize& fitter, int width, int height)
{
    screen->resize(width, height);
    // The layout and the pending events have to be worked off first, so that the inner widgets
    // have their new size when the fitter measures them. Otherwise the pass could scale for the
    // previous size.
    if (QLayout* layout = screen->layout())
        layout->activate();
    QCoreApplication::processEvents();
    fitter.ResizeControls();
}

// Binds the fitter, captures the design layout and shows the screen.
void captureAndShow(Screen* screen, clsResize& fitter)
{
    // The capture comes before show(), while the window still has its design size of 9510 x 6510
    // twips.
    fitter.setSourceForm(screen);
    fitter.ResizeControls();
    screen->show();
}

// Allows a difference of less than one twip, which absorbs the rounded numbers in the test tables.
// QVERIFY2 returns from this helper only: a mismatch marks the test as failed, but the calling
// test runs on.
void compareRect(const TwipsRect& actual, const TwipsRect& expected)
{
    QVERIFY2(std::abs(actual.left - expected.left) < 1.0, qPrintable(QString::number(actual.left)));
    QVERIFY2(std::abs(actual.top - expected.top) < 1.0, qPrintable(QString::number(actual.top)));
    QVERIFY2(std::abs(actual.width - expected.width) < 1.0,
             qPrintable(QString::number(actual.width)));
    QVERIFY2(std::abs(actual.height - expected.height) < 1.0,
             qPrintable(QString::number(actual.height)));
}

} // namespace

// Qt Test runs the private slots one after another. A slot whose name ends in _data fills the
// table for the slot of the same name, which then runs once per row.
class TestFitting : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void firstCallOnlyCaptures();
    void designOnTheFullDisplay_data();
    void designOnTheFullDisplay();
    void containerChildrenUseScreenFactors();
    void lineEndsScalePerAxis();
    void minimisedScreenIsLeftAlone();
    void sizeFormToScreenCentresAtPercent();
    void menuBarIsNotPartOfTheInnerArea();
    void ruleFromTag_data();
    void ruleFromTag();
    void largeTextGrowsWithTheDisplay_data();
    void largeTextGrowsWithTheDisplay();
    void largeTextChoiceActsAtOnce();
};

// The window is already 1024 x 768 when the fitter runs for the first time, so that size becomes
// the design: 1024 * 15 = 15360 twips wide. The text box therefore keeps its place, although the
// screen was built for 9510 twips.
void TestFitting::firstCallOnlyCaptures()
{
    TestEnvironment env;
    auto screen = makeScreen();
    clsResize fitter;
    QVERIFY(fitter.needsCapture());
    fitter.setSourceForm(screen.get());
    screen->show();
    rescale(screen.get(), fitter, 1024, 768);
    QVERIFY(!fitter.needsCapture());
    QCOMPARE(fitter.designWidth(), 1024 * 15);
    compareRect(twipsGeometry(screen->get<QWidget>(u"Text1")), {2640, 3240, 3135, 1575});
}

void TestFitting::designOnTheFullDisplay_data()
{
    QTest::addColumn<QString>("tag");
    QTest::addColumn<double>("left");
    QTest::addColumn<double>("top");
    QTest::addColumn<double>("width");
    QTest::addColumn<double>("height");
    // The design of 9510 x 6510 twips on the 1024 x 768 display (15360 x 11520 twips) grows by
    // 15360 / 9510 across and 11520 / 6510 down: the box at 2640, 3240, 3135 x 1575 moves to
    // 4264, 5733 and grows to 5063 x 2787, each as far as its tag's rule lets it.
    QTest::newRow("no tag") << "" << 4264.0 << 5733.0 << 5063.0 << 2787.0;
    QTest::newRow("not a rule") << "hello" << 4264.0 << 5733.0 << 5063.0 << 2787.0;
    QTest::newRow("@LT moves only") << "@LT" << 4264.0 << 5733.0 << 3135.0 << 1575.0;
    // The "@" turns off the default of scaling all four values, and the letters after it turn
    // single values back on. With no letters the box stays where it was designed.
    QTest::newRow("@ alone stays") << "@" << 2640.0 << 3240.0 << 3135.0 << 1575.0;
    QTest::newRow("@w in small letters") << "@w" << 2640.0 << 3240.0 << 5063.0 << 1575.0;
    // Order, case, spaces and commas do not matter: "h" and "l" scale the height to 2787 and the
    // left edge to 4264, while top and width keep 3240 and 3135.
    QTest::newRow("letters anywhere") << "@ h, l" << 4264.0 << 3240.0 << 3135.0 << 2787.0;
}

void TestFitting::designOnTheFullDisplay()
{
    QFETCH(QString, tag);
    QFETCH(double, left);
    QFETCH(double, top);
    QFETCH(double, width);
    QFETCH(double, height);
    TestEnvironment env;
    auto screen = makeScreen();
    QWidget* box = screen->get<QWidget>(u"Text1");
    setTag(box, tag);
    clsResize fitter;
    fitter.setSourceForm(screen.get());
    fitter.ResizeControls(); // captures at the design size
    QCOMPARE(fitter.designWidth(), 9510);
    QCOMPARE(fitter.designHeight(), 6510);
    // Taken before the window grows, to show that a pass changes the rectangle of the box but not
    // its font.
    const QFont designFont = box->font();
    screen->show();
    rescale(screen.get(), fitter, 1024, 768);
    compareRect(twipsGeometry(box), {left, top, width, height});
    QCOMPARE(box->font(), designFont);

    // Going back to the design size restores the design values exactly.
    rescale(screen.get(), fitter, 634, 434);
    compareRect(twipsGeometry(box), {2640, 3240, 3135, 1575});
}

// The label's place is relative to its panel, yet it is scaled by the factors of the whole window:
// 1268 / 634 = 2 across and 434 / 434 = 1 down. Its left edge goes from 600 to 1200 and its width
// from 900 to 1800, while top and height stay.
void TestFitting::containerChildrenUseScreenFactors()
{
    TestEnvironment env;
    auto screen = makeScreen();
    clsResize fitter;
    captureAndShow(screen.get(), fitter);
    rescale(screen.get(), fitter, 1268, 434); // twice as wide, same height
    compareRect(twipsGeometry(screen->get<QWidget>(u"Dentro")), {1200, 300, 1800, 600});
    compareRect(twipsGeometry(screen->get<QWidget>(u"Pannello")), {600, 300, 6000, 1500});
}

void TestFitting::lineEndsScalePerAxis()
{
    TestEnvironment env;
    auto screen = makeScreen();
    auto* line = screen->get<LineControl>(u"Line1");
    clsResize fitter;
    captureAndShow(screen.get(), fitter);
    rescale(screen.get(), fitter, 1268, 868); // sx = 2, sy = 2
    LineControl::Ends ends = line->ends();
    QCOMPARE(ends.x1, 2000.0);
    QCOMPARE(ends.y2, 6000.0);
    // Same slope only while both factors agree; a tag maps W and H to the second end.
    setTag(line, QStringLiteral("@WH"));
    rescale(screen.get(), fitter, 1268, 434); // sx = 2, sy = 1
    ends = line->ends();
    QCOMPARE(ends.x1, 2000.0); // left where the last pass put it
    QCOMPARE(ends.y1, 2000.0);
    // The second end is worked out from the design, 5000 * 2 and 3000 * 1. Scaling the current end
    // of 10000, 6000 again would give 20000 and 6000.
    QCOMPARE(ends.x2, 10000.0);
    QCOMPARE(ends.y2, 3000.0);
}

void TestFitting::minimisedScreenIsLeftAlone()
{
    TestEnvironment env;
    auto screen = makeScreen();
    clsResize fitter;
    captureAndShow(screen.get(), fitter);
    rescale(screen.get(), fitter, 1024, 768);
    const TwipsRect fitted = twipsGeometry(screen->get<QWidget>(u"Text1"));
    screen->setWindowState(Qt::WindowMinimized);
    // A pass at this size would shrink the box to about a third of its design width. The later
    // return to 1024 x 768 also shows that the design was not captured anew while minimised.
    rescale(screen.get(), fitter, 200, 100);
    compareRect(twipsGeometry(screen->get<QWidget>(u"Text1")), fitted);
    screen->setWindowState(Qt::WindowNoState);
    rescale(screen.get(), fitter, 1024, 768);
    compareRect(twipsGeometry(screen->get<QWidget>(u"Text1")), fitted);
}

void TestFitting::sizeFormToScreenCentresAtPercent()
{
    TestEnvironment env; // a display of 15360 x 11520 twips
    auto screen = makeScreen();
    clsResize fitter;
    fitter.setSourceForm(screen.get());
    // No ResizeControls() call comes first, so the capture has to happen inside this one. 75
    // percent of 15360 x 11520 is 11520 x 8640, and half of what remains on each axis gives the
    // corner: 3840 / 2 = 1920 and 2880 / 2 = 1440.
    fitter.SizeFormToScreen(75);
    const TwipsRect placed = screen->geometryTwips();
    compareRect(placed, {1920, 1440, 11520, 8640});
    // Captured at the design size before the screen was resized.
    QCOMPARE(fitter.designWidth(), 9510);
    compareRect(
        twipsGeometry(screen->get<QWidget>(u"Text1")),
        {2640 * 11520.0 / 9510, 3240 * 8640.0 / 6510, 3135 * 11520.0 / 9510, 1575 * 8640.0 / 6510});
}

void TestFitting::menuBarIsNotPartOfTheInnerArea()
{
    TestEnvironment env;
    auto screen = makeScreen();
    // The entry is added before the load step, so the menu bar exists when the layout is captured.
    // The design height must still read 6510, without the bar.
    screen->addMenuEntry(QStringLiteral("mnuEsci"), QStringLiteral("Esci"));
    translateAndFit(screen.get()); // the load step every screen shares
    // The load step works with the fitter held in the application state, so this test uses that
    // one instead of a local object.
    clsResize* fitter = appState().Fitter.get();
    QCOMPARE(fitter->designHeight(), 6510);
    screen->show();
    screen->fillDisplay();
    QCoreApplication::processEvents();
    fitter->ResizeControls();
    // The height left under the bar depends on the bar's own height, so the vertical values are
    // worked out from the measured size. The width is still the full 15360, hence the fixed 4264
    // and 5063.
    const double inner = screen->innerSizeTwips().height();
    QVERIFY(inner < 11520);
    compareRect(twipsGeometry(screen->get<QWidget>(u"Text1")),
                {4264, 3240 * inner / 6510, 5063, 1575 * inner / 6510});
}

void TestFitting::ruleFromTag_data()
{
    QTest::addColumn<QString>("tag");
    QTest::addColumn<QString>("rule");
    QTest::newRow("empty") << ""
                           << "LTWH";
    QTest::newRow("no at sign") << "LT"
                                << "LTWH";
    QTest::newRow("at sign alone") << "@"
                                   << "";
    QTest::newRow("capitals") << "@L,T"
                              << "LT";
    QTest::newRow("small letters") << "@w"
                                   << "W";
    QTest::newRow("all") << "@L,T,W,H"
                         << "LTWH";
}

void TestFitting::ruleFromTag()
{
    QFETCH(QString, tag);
    QFETCH(QString, rule);
    const clsResize::Rule parsed = clsResize::ruleFromTag(tag);
    // The letters are added in the fixed order L, T, W, H, so the comparison does not depend on
    // their order in the tag.
    QString letters;
    if (parsed.left)
        letters += 'L';
    if (parsed.top)
        letters += 'T';
    if (parsed.width)
        letters += 'W';
    if (parsed.height)
        letters += 'H';
    QCOMPARE(letters, rule);
}

void TestFitting::largeTextGrowsWithTheDisplay_data()
{
    QTest::addColumn<bool>("large");
    QTest::addColumn<QSize>("display");
    // The expected scale is the smaller of width / 800 and height / 600, but at least 1. For 2400
    // x 900 the shares are 3 and 1.5, so 1.5 counts; for 640 x 480 both are 0.8, which is raised
    // to 1.
    QTest::addColumn<double>("scale");
    QTest::newRow("off, 1920 x 1080") << false << QSize(1920, 1080) << 1.0;
    QTest::newRow("on, 800 x 600: as designed") << true << QSize(800, 600) << 1.0;
    QTest::newRow("on, 640 x 480: never smaller") << true << QSize(640, 480) << 1.0;
    QTest::newRow("on, 1600 x 1200") << true << QSize(1600, 1200) << 2.0;
    QTest::newRow("on, 2400 x 900: the smaller share") << true << QSize(2400, 900) << 1.5;
}

// Every font of the screen, its menus' too, is its design font times the scale, however often
// the screen was resized before.
void TestFitting::largeTextGrowsWithTheDisplay()
{
    QFETCH(bool, large);
    QFETCH(QSize, display);
    QFETCH(double, scale);
    TestEnvironment env;
    env.useShippedLanguages();
    setLargeText(large);
    // The menu is opened afresh on three displays first. A scale applied to an already enlarged
    // font, instead of to the design font, would add up here and spoil the sizes checked below.
    for (const QSize before : {QSize(1024, 768), QSize(2560, 1440), QSize(801, 601)}) {
        setDisplaySizeTwips(QSizeF(before) * kTwipsPerPixel);
        closeAllScreens();
        openTestScreen(QStringLiteral("FormMenu"));
    }
    Screen* menu = shownScreen();
    // The menu that is now open passes through two more sizes and ends on the row's display, which
    // alone decides the expected scale.
    for (const QSize size : {QSize(1366, 768), QSize(1920, 1200), display}) {
        setDisplaySizeTwips(QSizeF(size) * kTwipsPerPixel);
        menu->fillDisplay();
        QCoreApplication::processEvents();
    }
    QCOMPARE(menu->get<QWidget>(u"Command2")->font().pointSizeF(), 15.75 * scale);
    QCOMPARE(menu->get<QWidget>(u"Check1")->font().pointSizeF(), 12 * scale);
    QCOMPARE(menu->menuWidget()->font().pointSizeF(), 12 * scale);
    const auto* languages = menu->get<QAction>(u"mnuLanguages")->menu();
    QCOMPARE(languages->font().pointSizeF(), 12 * scale);
    // The tick box follows its text.
    QStyleOptionButton option;
    option.initFrom(menu->get<QWidget>(u"Check1"));
    const int tick = menu->get<QWidget>(u"Check1")->style()->pixelMetric(
        QStyle::PM_IndicatorHeight, &option, menu->get<QWidget>(u"Check1"));
    QCOMPARE(tick, menu->get<QWidget>(u"Check1")->fontMetrics().height());
}

// Ticking "Testo grande" grows the menu's own type at once; clearing it brings the design back.
void TestFitting::largeTextChoiceActsAtOnce()
{
    TestEnvironment env;
    env.useShippedLanguages();
    setDisplaySizeTwips(QSizeF(1600, 1200) * kTwipsPerPixel);
    Screen* menu = openTestScreen(QStringLiteral("FormMenu"));
    auto* button = menu->get<QWidget>(u"Command2");
    QCOMPARE(button->font().pointSizeF(), 15.75);
    // On 1600 x 1200 both shares are 2, so 15.75 points become 31.5. Nothing resizes the screen
    // between the click and the check, so the click itself has to apply the new size.
    clickButton(menu, u"Check2");
    QVERIFY(appState().LargeText);
    QCOMPARE(button->font().pointSizeF(), 31.5);
    clickButton(menu, u"Check2");
    QCOMPARE(button->font().pointSizeF(), 15.75);
}

QTEST_MAIN(TestFitting)
#include "test_fitting.moc"
