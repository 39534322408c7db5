/*
 * Exercises the comparison and ordering drills, first through their bare functions for drawing
 * numbers and judging order, then through the real screens with simulated clicks, menu choices and
 * key presses. A screen test queues the random draws first, so the numbers of the question are
 * known, then opens FormMM or FormOrd, acts on widgets found by name and index, and reads back
 * captions, enabled states, focus and the counters in the shared appState(). Draws must be queued
 * before the step that asks a question, in the order they are consumed. Where exhausted() is
 * checked, it shows that no queued draw was left over.
 */
#include "TestSupport.h"

#include "frame/AppState.h"
#include "frame/Numerals.h"
#include "lang/Catalogue.h"
#include "screens/comparison/ComparisonDrill.h"
#include "screens/ordering/OrderingDrill.h"
#include "ui/ControlText.h"
#include "ui/Screen.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <algorithm>

namespace {

// The draw r that makes floor(r * range) give value.
QWidget* widget(Screen* screen, QStringView name, int index = -1)
{
    return screen->get<QWidget>(name, index);
}

// Sends a real left click to the middle of the widget, so a disabled button does not react. Tests
// rely on this to show that an answered question takes no more clicks.
void click(Screen* screen, QStringView name, int index = -1)
{
    QTest::mouseClick(widget(screen, name, index), Qt::LeftButton);
}

// An option reacts on its mark and caption, not on the empty rest of its area.
void choose(Screen* screen, int option)
{
    QWidget* button = widget(screen, u"Option3D1", option);
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(8, button->height() / 2));
}

// FormMM opened with MaxNumber 99 on a question of left and right.
Screen* openComparison(TestEnvironment& env, int left, int right)
{
    // The range has to be set before the screen opens, because the draws queued next are worked
    // out for 99 and opening already asks the question.
    appState().MaxNumber = 99;
    // Comparison numbers start at 1, so the draw must give one less than the number wanted: for 3
    // and 90 the draws aim at 2 and 89 out of 99.
    env.random().push({drawFor(left - 1, 99), drawFor(right - 1, 99), 0.0});
    return openTestScreen(QStringLiteral("FormMM"));
}

// FormOrd opened with MaxNumber 99; the load makes a throw-away question of seven before the
// first one, which is the seven given, or is replaced through the chooser by the given ones.
Screen* openOrdering(TestEnvironment& env, const QList<int>& numbers)
{
    appState().MaxNumber = 99;
    // Seven zeros feed the throw-away question. Without them the load would use up the seven
    // numbers meant for the first real question.
    pushOrdering(env, {0, 0, 0, 0, 0, 0, 0});
    const bool seven = numbers.size() == 7;
    // For a count other than seven, ones fill the first real question. They are only there to be
    // drawn, since the chooser replaces that question below.
    pushOrdering(env, seven ? numbers : QList<int>{1, 1, 1, 1, 1, 1, 1});
    Screen* screen = openTestScreen(QStringLiteral("FormOrd"));
    if (!seven) {
        pushOrdering(env, numbers);
        triggerMenu(screen, u"MenuQuantiNumeri");
        // The chooser's options start at three numbers, so the option index is the count less 3:
        // three numbers are option 0 and eight are option 5.
        choose(screen, static_cast<int>(numbers.size()) - 3);
    }
    return screen;
}

// Reads the first count buttons by position, including those already picked, whose caption is
// empty. The result therefore has count entries and can be compared with the question button by
// button.
QStringList buttonCaptions(Screen* screen, int count)
{
    QStringList captions;
    for (int i = 0; i < count; ++i)
        captions << captionOf(screen, u"ComandoNumero", i);
    return captions;
}

// Collects the picks so far in the order they were made. Labels not in use are hidden rather than
// removed, so visibility decides what counts and an attempt without picks gives an empty list.
QStringList shownList(Screen* screen)
{
    QStringList list;
    for (int i = 0; i < FormOrd::kButtons; ++i) {
        if (widget(screen, u"EtNumero", i)->isVisible())
            list << captionOf(screen, u"EtNumero", i);
    }
    return list;
}

// Turns numbers into plain decimal captions, the form shown on the number buttons and labels. The
// error count on the comparison screen is checked through SpacedNumeral instead.
QStringList numerals(const QList<int>& numbers)
{
    QStringList list;
    for (int n : numbers)
        list << QString::number(n);
    return list;
}

// A second Enter, as a child presses it, goes to whatever holds the focus.
void pressEnterOnFocus()
{
    // Without a focused widget no key is sent, so callers check afterwards what the press did or
    // did not change.
    if (QWidget* focused = QApplication::focusWidget())
        QTest::keyClick(focused, Qt::Key_Return);
}

} // namespace

// Qt Test runs the private slots as tests, and a slot ending in _data supplies the rows for the
// slot of the same name, which then runs once per row. The screen tests build their own
// TestEnvironment and expect the counters to start at zero.
class TestCompareOrder : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void comparisonDraw_data();
    void comparisonDraw();
    void orderingDraw();
    void inOrder_data();
    void inOrder();

    void signClicks_data();
    void signClicks();
    void answeredUntilNext();

    void orderingOpens();
    void orderCheck_data();
    void orderCheck();
    void chooser_data();
    void chooser();
    void startAgain();
    void enterAfterAnAnswerGoesOn();
    void pickPassesTheKeyboardOn();
    void questionOpensWithoutAFocusedAnswer_data();
    void questionOpensWithoutAFocusedAnswer();
    void newCountAfterARightAnswerAsksFirst();
};

// Each number is floor(r * maxNumber) + 1, so the range runs from 1 to maxNumber. The sign column
// uses the button numbering: 0 for greater, 1 for smaller, 2 for equal.
void TestCompareOrder::comparisonDraw_data()
{
    QTest::addColumn<int>("maxNumber");
    QTest::addColumn<double>("r1");
    QTest::addColumn<double>("r2");
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("right");
    QTest::addColumn<int>("sign");

    // The ends of the range: 0.0 gives 0 + 1 = 1, and 0.99999 * 99 = 98.999 is cut to 98, giving
    // 99.
    QTest::newRow("smallest and largest") << 99 << 0.0 << 0.99999 << 1 << 99 << 1;
    QTest::newRow("left greater") << 20 << 0.5 << 0.1 << 11 << 3 << 0;
    QTest::newRow("equal draws give equal numbers") << 20 << 0.42 << 0.42 << 9 << 9 << 2;
    // 0.40 * 20 = 8 and 0.449 * 20 = 8.98 are both cut to 8, so both sides show 9. Equality has to
    // be judged on the numbers, not on the draws.
    QTest::newRow("different draws, same number") << 20 << 0.40 << 0.449 << 9 << 9 << 2;
}

void TestCompareOrder::comparisonDraw()
{
    QFETCH(int, maxNumber);
    QFETCH(double, r1);
    QFETCH(double, r2);
    QFETCH(int, left);
    QFETCH(int, right);
    QFETCH(int, sign);
    TestEnvironment env;
    env.random().push({r1, r2});
    const ComparisonQuestion question = drawComparison(maxNumber);
    QCOMPARE(question.left, left);
    QCOMPARE(question.right, right);
    // drawComparison must use both draws, even when they are equal; a pair with equal numbers is a
    // valid question and is not drawn again.
    QVERIFY(env.random().exhausted());
    QCOMPARE(static_cast<int>(comparisonSign(question.left, question.right)), sign);
}

// Ordering numbers start at 0, unlike those of the comparison: each is floor(r * (max + 1)). With
// 99, 0.99999 gives 99 and 0.5 gives 50; with 19, 0.3 * 20 gives 6. The repeated 50 shows that
// duplicates are kept.
void TestCompareOrder::orderingDraw()
{
    TestEnvironment env;
    env.random().push({0.0, 0.99999, 0.5, 0.5, 0.3});
    QCOMPARE(drawOrderingNumbers(4, 99), (std::vector<int>{0, 99, 50, 50}));
    QCOMPARE(drawOrderingNumbers(1, 19), (std::vector<int>{6}));
    QVERIFY(env.random().exhausted());
}

// Equal neighbours are in order in both directions, so a run of equal numbers passes as rising and
// as falling. The last two rows put the fault at either end, so that a check skipping the first or
// last pair would fail.
void TestCompareOrder::inOrder_data()
{
    QTest::addColumn<QList<int>>("picked");
    QTest::addColumn<bool>("ascending");
    QTest::addColumn<bool>("expected");

    QTest::newRow("rising") << QList<int>{0, 5, 12, 99} << true << true;
    QTest::newRow("rising, read as falling") << QList<int>{0, 5, 12, 99} << false << false;
    QTest::newRow("equal neighbours rising") << QList<int>{5, 12, 12} << true << true;
    QTest::newRow("equal neighbours falling") << QList<int>{12, 12, 5} << false << true;
    QTest::newRow("all equal") << QList<int>{7, 7, 7} << true << true;
    QTest::newRow("all equal falling") << QList<int>{7, 7, 7} << false << true;
    QTest::newRow("one out of place at the end")
        << QList<int>{1, 2, 3, 4, 5, 6, 8, 7} << true << false;
    QTest::newRow("one out of place at the start") << QList<int>{8, 1, 2} << true << false;
}

void TestCompareOrder::inOrder()
{
    QFETCH(QList<int>, picked);
    QFETCH(bool, ascending);
    QFETCH(bool, expected);
    const std::vector<int> numbers(picked.begin(), picked.end());
    QCOMPARE(isInOrder(numbers, ascending), expected);
}

// wrongClicks are pressed first, then rightClick. The indexes are those of the sign buttons: 0 for
// >, 1 for <, 2 for =.
void TestCompareOrder::signClicks_data()
{
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("right");
    QTest::addColumn<QList<int>>("wrongClicks");
    QTest::addColumn<int>("rightClick");
    QTest::addColumn<QString>("sign");

    QTest::newRow("greater at once") << 50 << 7 << QList<int>{} << 0 << ">";
    QTest::newRow("smaller after two wrong") << 3 << 90 << QList<int>{0, 2} << 1 << "<";
    QTest::newRow("equal: only = is right") << 40 << 40 << QList<int>{0, 1} << 2 << "=";
    // Repeating the same wrong sign counts as three errors, not one, because a wrong button stays
    // enabled.
    QTest::newRow("same wrong sign three times") << 99 << 1 << QList<int>{2, 2, 2} << 0 << ">";
}

void TestCompareOrder::signClicks()
{
    QFETCH(int, left);
    QFETCH(int, right);
    QFETCH(QList<int>, wrongClicks);
    QFETCH(int, rightClick);
    QFETCH(QString, sign);
    TestEnvironment env;
    env.useShippedLanguages();
    Screen* screen = openComparison(env, left, right);
    QCOMPARE(captionOf(screen, u"EtNumero", 0), QString::number(left));
    QCOMPARE(captionOf(screen, u"EtNumero", 1), QString::number(right));

    int wrong = 0;
    for (int i : wrongClicks) {
        click(screen, u"Comando", i);
        QCOMPARE(appState().WrongCount, ++wrong);
        QCOMPARE(captionOf(screen, u"EtichettaErrati"), SpacedNumeral(wrong));
        QVERIFY(widget(screen, u"ComandoIconaNo")->isVisible());
        // After a wrong sign the solution in Label3 stays hidden and "avanti" stays disabled, so
        // the child has to find the right sign before going on.
        QVERIFY(!widget(screen, u"Label3")->isVisible());
        QVERIFY(widget(screen, u"Comando", i)->isEnabled());
        QVERIFY(!widget(screen, u"BottoneAvanti")->isEnabled());
    }
    click(screen, u"Comando", rightClick);
    // Earlier errors do not spoil the question: the right sign still adds one to the correct
    // count, and the wrong count keeps its value.
    QCOMPARE(appState().CorrectCount, 1);
    QCOMPARE(appState().WrongCount, wrong);
    QVERIFY(widget(screen, u"ComandoIconaSi")->isVisible());
    QVERIFY(widget(screen, u"Label3")->isVisible());
    QCOMPARE(captionOf(screen, u"Label3"), sign);
    QVERIFY(widget(screen, u"BottoneAvanti")->isEnabled());
}

void TestCompareOrder::answeredUntilNext()
{
    TestEnvironment env;
    Screen* screen = openComparison(env, 12, 30);
    click(screen, u"Comando", 1);
    for (int i = 0; i < 3; ++i) {
        // A right answer locks the three sign buttons. The clicks that follow must change neither
        // counter, or one question could be counted twice.
        QVERIFY(!widget(screen, u"Comando", i)->isEnabled());
        click(screen, u"Comando", i);
    }
    QCOMPARE(appState().CorrectCount, 1);
    QCOMPARE(appState().WrongCount, 0);
    QCOMPARE(captionOf(screen, u"Label3"), QStringLiteral("<"));

    // Resetting the count leaves the answered question as it is.
    triggerMenu(screen, u"MenuAzzera");
    QCOMPARE(captionOf(screen, u"EtichettaEsatti"), QStringLiteral("0"));
    QVERIFY(widget(screen, u"Label3")->isVisible());
    QVERIFY(widget(screen, u"BottoneAvanti")->isEnabled());

    // Both draws give 8, so the next question is 9 against 9 and button 2 (=) is the right answer.
    env.random().push({drawFor(8, 99), drawFor(8, 99), 0.0});
    click(screen, u"BottoneAvanti");
    QVERIFY(!widget(screen, u"Label3")->isVisible());
    QVERIFY(!widget(screen, u"BottoneAvanti")->isEnabled());
    for (int i = 0; i < 3; ++i)
        QVERIFY(widget(screen, u"Comando", i)->isEnabled());
    QCOMPARE(captionOf(screen, u"EtNumero", 0), QStringLiteral("9"));
    QCOMPARE(captionOf(screen, u"EtNumero", 1), QStringLiteral("9"));
    click(screen, u"Comando", 2);
    // One again rather than two, since the count was reset between the two right answers.
    QCOMPARE(appState().CorrectCount, 1);
}

void TestCompareOrder::orderingOpens()
{
    TestEnvironment env;
    env.useShippedLanguages();
    const QList<int> numbers = {40, 0, 99, 7, 7, 63, 21};
    Screen* screen = openOrdering(env, numbers);

    // Checked apart from the comparison below, because an empty title would also match a text
    // missing from the catalogue.
    QVERIFY(!screen->windowTitle().isEmpty());
    QCOMPARE(screen->windowTitle(), GetText(QStringLiteral("0031")));
    // A full-screen window shows no title: the screen says the order too.
    QVERIFY(widget(screen, u"EtOrdine")->isVisible());
    QCOMPARE(captionOf(screen, u"EtOrdine"), GetText(QStringLiteral("0031")));
    QCOMPARE(buttonCaptions(screen, 7), numerals(numbers));
    for (int i = 0; i < 7; ++i)
        QVERIFY(widget(screen, u"ComandoNumero", i)->isVisible());
    QVERIFY(!widget(screen, u"ComandoNumero", 7)->isVisible());
    QVERIFY(!widget(screen, u"EtNumeri")->isVisible());
    QVERIFY(shownList(screen).isEmpty());
    QVERIFY(!widget(screen, u"BottoneAvanti")->isEnabled());

    // Smallest to largest, picking the two sevens the other way round.
    for (int i : {1, 4, 3, 6, 0, 5, 2})
        click(screen, u"ComandoNumero", i);
    QCOMPARE(appState().CorrectCount, 1);
    // The clicks take button 4 before button 3, both showing 7. The attempt is judged by the
    // numbers picked and not by which of two equal buttons came first.
    QCOMPARE(shownList(screen), numerals({0, 7, 7, 21, 40, 63, 99}));
    // The picked buttons keep their places with empty captions, and after a right answer they stay
    // empty.
    QCOMPARE(buttonCaptions(screen, 7), QStringList(7, QString()));
    QVERIFY(widget(screen, u"BottoneAvanti")->isEnabled());
}

// clicks holds button indexes, not numbers: on 12, 5, 12 the clicks 1, 0, 2 pick 5, 12, 12. A
// switchAfter of -1 matches no click, so the order stays as it was at the start.
void TestCompareOrder::orderCheck_data()
{
    QTest::addColumn<QList<int>>("numbers");
    QTest::addColumn<QList<int>>("clicks");
    QTest::addColumn<bool>("ascending");  // the order at the start of the attempt
    QTest::addColumn<int>("switchAfter"); // clicks after which the other order is chosen
    QTest::addColumn<bool>("right");

    const QList<int> twelves = {12, 5, 12};
    QTest::newRow("5 then first 12") << twelves << QList<int>{1, 0, 2} << true << -1 << true;
    QTest::newRow("5 then second 12") << twelves << QList<int>{1, 2, 0} << true << -1 << true;
    QTest::newRow("12 first") << twelves << QList<int>{0, 1, 2} << true << -1 << false;
    QTest::newRow("12, 12, 5 rising") << twelves << QList<int>{2, 0, 1} << true << -1 << false;
    QTest::newRow("12, 12, 5 falling") << twelves << QList<int>{2, 0, 1} << false << -1 << true;
    QTest::newRow("falling, 5 first") << twelves << QList<int>{1, 0, 2} << false << -1 << false;
    // Picks 12, 12, 5. The start was rising, but the order in force at the last pick decides, so
    // the falling list is right.
    QTest::newRow("switched to falling before the last pick")
        << twelves << QList<int>{0, 2, 1} << true << 2 << true;
    // Picks 5, 12, 12. The 5 was a good start while rising, but after the switch the whole list is
    // judged as falling and is wrong.
    QTest::newRow("switched to falling after a rising start")
        << twelves << QList<int>{1, 0, 2} << true << 1 << false;
    QTest::newRow("switched to rising")
        << QList<int>{30, 8, 0, 99} << QList<int>{2, 1, 0, 3} << false << 1 << true;
}

void TestCompareOrder::orderCheck()
{
    QFETCH(QList<int>, numbers);
    QFETCH(QList<int>, clicks);
    QFETCH(bool, ascending);
    QFETCH(int, switchAfter);
    QFETCH(bool, right);
    TestEnvironment env;
    env.useShippedLanguages();
    Screen* screen = openOrdering(env, numbers);
    if (!ascending)
        triggerMenu(screen, u"MenuGiu");

    QStringList picked;
    for (int k = 0; k < clicks.size(); ++k) {
        if (k == switchAfter) {
            // The local flag follows the menu, so the title check after the loop expects the order
            // at the end of the attempt, not the one at its start.
            ascending = !ascending;
            triggerMenu(screen, ascending ? u"MenuSu" : u"MenuGiu");
            // The attempt goes on: nothing is redrawn or restarted.
            QCOMPARE(shownList(screen), picked);
            QVERIFY(env.random().exhausted());
        }
        // Both counters must still be zero before every pick, even once the picks can no longer be
        // in order: the attempt is judged only when the last number is taken.
        QCOMPARE(appState().WrongCount, 0);
        QCOMPARE(appState().CorrectCount, 0);
        picked << QString::number(numbers[clicks[k]]);
        click(screen, u"ComandoNumero", clicks[k]);
        // The last click is left out, because it triggers the check, and a wrong order gives the
        // buttons their numbers back at once.
        if (k + 1 < clicks.size()) {
            QVERIFY(!widget(screen, u"ComandoNumero", clicks[k])->isEnabled());
            QCOMPARE(captionOf(screen, u"ComandoNumero", clicks[k]), QString());
        }
    }
    QCOMPARE(screen->windowTitle(),
             GetText(ascending ? QStringLiteral("0031") : QStringLiteral("0032")));
    QCOMPARE(captionOf(screen, u"EtOrdine"), screen->windowTitle());
    QCOMPARE(appState().CorrectCount, right ? 1 : 0);
    QCOMPARE(appState().WrongCount, right ? 0 : 1);
    // "avanti" opens only after a right order; a wrong one keeps the child on the same numbers.
    QCOMPARE(widget(screen, u"BottoneAvanti")->isEnabled(), right);
    if (right) {
        QCOMPARE(shownList(screen), picked);
        return;
    }
    // The same numbers come back on the same buttons for another attempt.
    QVERIFY(shownList(screen).isEmpty());
    QCOMPARE(buttonCaptions(screen, static_cast<int>(numbers.size())), numerals(numbers));
    for (int i = 0; i < numbers.size(); ++i)
        QVERIFY(widget(screen, u"ComandoNumero", i)->isEnabled());
}

// An option index stands for index + 3 numbers. The last row chooses the seven already in use,
// which must still draw a new question.
void TestCompareOrder::chooser_data()
{
    QTest::addColumn<int>("option");
    QTest::addColumn<QList<int>>("numbers");

    QTest::newRow("3") << 0 << QList<int>{4, 9, 2};
    QTest::newRow("8") << 5 << QList<int>{1, 2, 3, 4, 5, 6, 7, 8};
    QTest::newRow("7 again") << 4 << QList<int>{70, 60, 50, 40, 30, 20, 10};
}

void TestCompareOrder::chooser()
{
    QFETCH(int, option);
    QFETCH(QList<int>, numbers);
    TestEnvironment env;
    env.useShippedLanguages();
    Screen* screen = openOrdering(env, {5, 6, 7, 8, 9, 10, 11});
    // One pick is made first, so the chooser has an unfinished attempt to drop. That pick must
    // vanish from the list without counting as an error.
    click(screen, u"ComandoNumero", 0);

    triggerMenu(screen, u"MenuQuantiNumeri");
    auto* chooser = screen->get<QGroupBox>(u"EtNumeri");
    QVERIFY(chooser->isVisible());
    // The chooser has to cover the whole canvas, so that no number button can be reached while it
    // is open.
    QCOMPARE(chooser->pos(), QPoint(0, 0));
    QVERIFY(chooser->width() >= screen->canvas()->width());
    QVERIFY(chooser->height() >= screen->canvas()->height());

    pushOrdering(env, numbers);
    choose(screen, option);
    QVERIFY(env.random().exhausted());
    QVERIFY(!chooser->isVisible());
    const int count = static_cast<int>(numbers.size());
    QCOMPARE(buttonCaptions(screen, count), numerals(numbers));
    // Goes through every button the screen has, so that those beyond the new count are shown to be
    // hidden, as when seven numbers become three.
    for (int i = 0; i < FormOrd::kButtons; ++i)
        QCOMPARE(widget(screen, u"ComandoNumero", i)->isVisible(), i < count);
    QVERIFY(shownList(screen).isEmpty());
    QCOMPARE(appState().WrongCount, 0);

    // The new question has count picks: the check comes after the last one only.
    for (int i = count - 1; i >= 0; --i)
        click(screen, u"ComandoNumero", i);
    // The buttons were clicked from last to first, so the picks are the numbers reversed, judged
    // as rising. 70 down to 10 becomes 10 up to 70 and is right; 4, 9, 2 becomes 2, 9, 4 and is
    // wrong.
    const bool right = std::is_sorted(numbers.rbegin(), numbers.rend());
    QCOMPARE(appState().CorrectCount, right ? 1 : 0);
    QCOMPARE(appState().WrongCount, right ? 0 : 1);
}

void TestCompareOrder::startAgain()
{
    TestEnvironment env;
    env.useShippedLanguages();
    Screen* screen = openOrdering(env, {20, 10, 30});

    // In the middle of an attempt: nothing counted, everything back.
    click(screen, u"ComandoNumero", 2);
    click(screen, u"BottoneRicomincia");
    QVERIFY(shownList(screen).isEmpty());
    QCOMPARE(buttonCaptions(screen, 3), numerals({20, 10, 30}));
    QCOMPARE(appState().WrongCount, 0);

    // The same question is solved twice, picking 10, 20, 30. After a restart it can be answered
    // again, and each right attempt adds one to the correct count.
    for (int round = 1; round <= 2; ++round) {
        for (int i : {1, 0, 2})
            click(screen, u"ComandoNumero", i);
        QCOMPARE(appState().CorrectCount, round);
        click(screen, u"BottoneRicomincia");
        QVERIFY(shownList(screen).isEmpty());
        QCOMPARE(buttonCaptions(screen, 3), numerals({20, 10, 30}));
        for (int i = 0; i < 3; ++i)
            QVERIFY(widget(screen, u"ComandoNumero", i)->isEnabled());
        // A restart after a right answer does not take back the leave to go on: "avanti" stays
        // enabled although the numbers are waiting to be picked again.
        QVERIFY(widget(screen, u"BottoneAvanti")->isEnabled());
    }
    QCOMPARE(appState().WrongCount, 0);

    pushOrdering(env, {3, 2, 1});
    click(screen, u"BottoneAvanti");
    QVERIFY(!widget(screen, u"BottoneAvanti")->isEnabled());
    QCOMPARE(buttonCaptions(screen, 3), numerals({3, 2, 1}));
}

// After a right answer by a click the keyboard is on "avanti": Enter goes on to the next
// question and presses no sign or number for the child; after "avanti" it presses nothing.
void TestCompareOrder::enterAfterAnAnswerGoesOn()
{
    TestEnvironment env;
    Screen* comparison = openComparison(env, 30, 12);
    click(comparison, u"Comando", 0);
    QCOMPARE(QApplication::focusWidget(), widget(comparison, u"BottoneAvanti"));
    // The next question becomes 5 against 51. It has to be queued before Enter, which presses
    // "avanti" and draws it.
    env.random().push({drawFor(4, 99), drawFor(50, 99), 0.0});
    pressEnterOnFocus();
    QCOMPARE(captionOf(comparison, u"EtNumero", 1), QStringLiteral("51"));
    QVERIFY(!widget(comparison, u"BottoneAvanti")->isEnabled());
    pressEnterOnFocus();
    // Had the second Enter pressed a sign, one of the two counters would have moved. The single
    // right answer is still the one from the click.
    QCOMPARE(appState().CorrectCount, std::int16_t(1));
    QCOMPARE(appState().WrongCount, std::int16_t(0));
    closeAllScreens();

    Screen* ordering = openOrdering(env, {3, 1, 2});
    for (int i : {1, 2, 0})
        click(ordering, u"ComandoNumero", i);
    // The comparison left this count at 1, so 1 here also shows that the ordering screen began
    // again from zero.
    QCOMPARE(appState().CorrectCount, std::int16_t(1));
    QCOMPARE(QApplication::focusWidget(), widget(ordering, u"BottoneAvanti"));
    pushOrdering(env, {9, 8, 7});
    pressEnterOnFocus();
    QCOMPARE(buttonCaptions(ordering, 3), numerals({9, 8, 7}));
    QVERIFY(shownList(ordering).isEmpty());
    QCOMPARE(appState().CorrectCount, std::int16_t(1));
    QCOMPARE(appState().WrongCount, std::int16_t(0));
}

// Each number picked by the keyboard passes it on to the next number still to pick, round to
// the first; after a wrong order it starts again at the first.
void TestCompareOrder::pickPassesTheKeyboardOn()
{
    TestEnvironment env;
    Screen* ordering = openOrdering(env, {3, 1, 2});
    widget(ordering, u"ComandoNumero", 1)->setFocus();
    // Starting on button 1, Space picks the 1 and the focus goes to button 2; Space picks the 2
    // and the focus wraps round to button 0, the only one left.
    for (const int next : {2, 0}) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QCOMPARE(QApplication::focusWidget(), widget(ordering, u"ComandoNumero", next));
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QCOMPARE(shownList(ordering), (QStringList{"1", "2", "3"}));
    QCOMPARE(appState().CorrectCount, std::int16_t(1));

    pushOrdering(env, {3, 1, 2});
    // The right order has put the focus on "avanti", so Enter asks the question just queued.
    pressEnterOnFocus();
    for (const int picked : {0, 1}) {
        // Picks by mouse move the focus on in the same way. Taking 3, 1, 2 from left to right is a
        // wrong order, so the third click sends the focus back to button 0.
        click(ordering, u"ComandoNumero", picked);
        QCOMPARE(QApplication::focusWidget(), widget(ordering, u"ComandoNumero", picked + 1));
    }
    click(ordering, u"ComandoNumero", 2);
    QCOMPARE(appState().WrongCount, std::int16_t(1));
    QCOMPARE(QApplication::focusWidget(), widget(ordering, u"ComandoNumero", 0));
}

void TestCompareOrder::questionOpensWithoutAFocusedAnswer_data()
{
    QTest::addColumn<QString>("screen");
    QTest::newRow("comparison") << "FormMM";
    QTest::newRow("ordering") << "FormOrd";
}

void TestCompareOrder::questionOpensWithoutAFocusedAnswer()
{
    QFETCH(QString, screen);
    TestEnvironment env;
    Screen* opened =
        screen == "FormMM" ? openComparison(env, 30, 12) : openOrdering(env, {3, 1, 2});
    // Qt reports no focused widget until a window of the application is active, so the test waits
    // for that before reading the focus.
    opened->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(opened));
    // Enter and Space go to whatever holds the focus; neither may answer for the child.
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Space, Qt::Key_Return}) {
        // Read again for every key, since a key press may itself move the focus. Something must
        // hold it, but not a button, which Space would press.
        QWidget* focused = QApplication::focusWidget();
        QVERIFY(focused);
        QVERIFY2(!qobject_cast<QAbstractButton*>(focused), qPrintable(focused->objectName()));
        QTest::keyClick(focused, key);
    }
    QCOMPARE(appState().WrongCount, std::int16_t(0));
    QCOMPARE(appState().CorrectCount, std::int16_t(0));
    if (screen == "FormOrd")
        QVERIFY(shownList(opened).isEmpty());
}

void TestCompareOrder::newCountAfterARightAnswerAsksFirst()
{
    TestEnvironment env;
    Screen* screen = openOrdering(env, {3, 1, 2});
    for (int i : {1, 2, 0})
        click(screen, u"ComandoNumero", i);
    QVERIFY(widget(screen, u"BottoneAvanti")->isEnabled());
    // Another count is another question: it is answered before "avanti" can skip it.
    pushOrdering(env, {9, 8, 7, 6});
    triggerMenu(screen, u"MenuQuantiNumeri");
    choose(screen, 1);
    QCOMPARE(buttonCaptions(screen, 4), numerals({9, 8, 7, 6}));
    // The earlier right answer had enabled "avanti"; the new question must disable it again.
    QVERIFY(!widget(screen, u"BottoneAvanti")->isEnabled());
}

// Supplies main() with the application object that widgets need. The moc file is included after it
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestCompareOrder)
#include "test_compare_order.moc"
