/*
 * Tests the exercises on the table of the numbers 0 to 99: finding a cell, recognising a painted
 * one, and moving by adding or taking away. Chance is scripted: a test queues draws between 0 and
 * 1, opens a screen or presses "avanti", and the screen uses them up in order, first for
 * backgrounds and then for the question. A missing or extra draw would shift the ones after it, so
 * many tests end by checking that the script is exhausted. Helpers read the table back as lists of
 * red or labelled cells, and the application state supplies the number asked and the counters.
 */
#include "TestSupport.h"

#include "frame/AppState.h"
#include "frame/ExerciseFrame.h"
#include "frame/Numerals.h"
#include "screens/hundred/HundredGrid.h"
#include "screens/hundred/HundredQuestions.h"
#include "ui/ControlText.h"
#include "ui/Controls.h"
#include "ui/Screen.h"

#include <QAction>
#include <QSet>
#include <QTest>

namespace {

// The index of a cell in the control array is also the number it stands for, from 0 to 99.
ButtonControl* cell(Screen* screen, int k)
{
    return screen->get<ButtonControl>(u"Numero", k);
}

QColor colourOf(Screen* screen, int k)
{
    return cell(screen, k)->backColour();
}

// Lists the cells in ascending order, so tests can compare the result with a written list.
QList<int> redCells(Screen* screen)
{
    QList<int> red;
    for (int k = 0; k < 100; ++k) {
        if (colourOf(screen, k) == cellColour(CellColour::Red))
            red << k;
    }
    return red;
}

QList<int> labelledCells(Screen* screen)
{
    QList<int> labelled;
    for (int k = 0; k < 100; ++k) {
        const QString text = cell(screen, k)->text();
        if (!text.isEmpty()) {
            // A label is always the standard form of the cell's own number.
            if (text != SpacedNumeral(k))
                return {-1};
            labelled << k;
        }
    }
    return labelled;
}

// The cells that carry a number at the medium level: 0 to 9 across the top and the tens down the
// side.
QList<int> firstRowAndColumn()
{
    return {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 20, 30, 40, 50, 60, 70, 80, 90};
}

// Both ends are included: range(11, 19) gives nine cells.
QList<int> range(int from, int to)
{
    QList<int> cells;
    for (int k = from; k <= to; ++k)
        cells << k;
    return cells;
}

Screen* openWithDraws(TestEnvironment& env, const QString& name, const Draws& draws)
{
    // The draws are queued before the screen opens, because loading it already uses some for the
    // background and the first question.
    pushDraws(env.random(), draws);
    return openTestScreen(name);
}

void pushDraws(TestEnvironment& env, const Draws& draws)
{
    pushDraws(env.random(), draws);
}

ButtonControl* next(Screen* screen)
{
    return screen->get<ButtonControl>(u"BottoneAvanti");
}

// The right answer on either screen of the find family: the click of the cell or the number typed.
void answerRight(Screen* screen)
{
    const int asked = appState().CurrentNumber;
    // The two screens are told apart by whether they have a text box: get() yields null on the one
    // answered by clicks.
    if (auto* box = screen->get<TextBoxControl>(u"Text1"))
        typeAnswer(box, QString::number(asked));
    else
        QTest::mouseClick(cell(screen, asked), Qt::LeftButton);
}

// The draws of one question of the find family asking cell k: background, first candidate.
Draws asking(int k)
{
    // The half puts the draw in the middle of the cell's share, so rounding cannot tip it into the
    // neighbour: 0.29 * 100 comes out just below 29 in floating point, while 0.295 * 100 is
    // clearly cell 29. The cell is asked only if it is eligible; otherwise the screen needs more
    // draws than these two.
    return {0.0, (k + 0.5) / 100.0};
}

} // namespace

class TestHundredTable : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void levels_data();
    void levels();
    void drawTableNumber_data();
    void drawTableNumber();
    void findClicks();
    void findNeverAsksAFoundCell();
    void recogniseNeverPaintsALabelledCell();
    void levelChangeFreesRecognisedCells();
    void typedAnswer_data();
    void typedAnswer();
    void tenthRightAnswerResets_data();
    void tenthRightAnswerResets();
    void smallMaxNumberDoesNotHang_data();
    void smallMaxNumberDoesNotHang();
    void moveQuestion_data();
    void moveQuestion();
    void moveResultRanges_data();
    void moveResultRanges();
};

void TestHundredTable::levels_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QStringList>("items"); // level items clicked after the first question
    QTest::addColumn<QList<int>>("labelled");

    const QStringList none;
    QTest::newRow("find, medium at design") << "Form100Trova" << none << firstRowAndColumn();
    QTest::newRow("recognise, medium at design") << "Form100Ricon" << none << firstRowAndColumn();
    QTest::newRow("find, easy") << "Form100Trova" << QStringList{"mnuFacile"} << range(0, 99);
    QTest::newRow("find, hard") << "Form100Trova" << QStringList{"mnuDifficile"} << QList<int>{};
    QTest::newRow("recognise, hard then medium")
        << "Form100Ricon" << QStringList{"mnuDifficile", "mnuMedia"} << firstRowAndColumn();
    QTest::newRow("recognise, hard")
        << "Form100Ricon" << QStringList{"mnuDifficile"} << QList<int>{};
}

void TestHundredTable::levels()
{
    QFETCH(QString, screen);
    QFETCH(QStringList, items);
    QFETCH(QList<int>, labelled);
    TestEnvironment env;
    appState().MaxNumber = 99;
    // The draws are the background at load, the background of the question and the first
    // candidate: 0.555 * 100 falls on cell 55, which is unlabelled at the medium level and so can
    // be asked on both screens.
    Screen* s = openWithDraws(env, screen, {0.0, 0.0, 0.555});
    QVERIFY(s);
    // Empty on the find screen, while the recognise screen has already painted the cell it asks
    // about.
    const QList<int> redBefore = redCells(s);
    for (const QString& item : items)
        s->get<QAction>(item)->trigger();

    QCOMPARE(labelledCells(s), labelled);
    if (labelled.contains(0))
        QCOMPARE(cell(s, 0)->text(), QStringLiteral(" 0"));
    // The relabelling keeps the colours and the question.
    QCOMPARE(redCells(s), redBefore);
    QCOMPARE(appState().CurrentNumber, 55);
    // Exactly one level carries the mark.
    const QString marked = items.isEmpty() ? QStringLiteral("mnuMedia") : items.last();
    // Counting the marks as well as comparing them by name catches a level change that leaves the
    // old mark standing. The easy item is looked up with care because the recognise screen does
    // not have it.
    int checked = 0;
    for (const char16_t* name : {u"mnuFacile", u"mnuMedia", u"mnuDifficile"}) {
        if (auto* item = s->get<QAction>(name)) {
            checked += item->isChecked() ? 1 : 0;
            QCOMPARE(item->isChecked(), item->objectName() == marked);
        }
    }
    QCOMPARE(checked, 1);
    QCOMPARE(s->get<QAction>(u"mnuFacile") != nullptr, screen == "Form100Trova");
}

void TestHundredTable::drawTableNumber_data()
{
    QTest::addColumn<QList<int>>("excluded");
    QTest::addColumn<int>("maxNumber");
    QTest::addColumn<Draws>("draws");
    QTest::addColumn<int>("expected"); // -1: none

    // The first candidate covers the whole table whatever the largest number is: 0.955 * 100 gives
    // 95 although the limit is 29.
    QTest::newRow("first candidate over the whole table")
        << QList<int>{} << 29 << Draws{0.955} << 95;
    // Cell 95 is excluded, so the next draw is spread over the numbers below 29: 0.5 * 29 = 14.5
    // gives 14.
    QTest::newRow("redraw below the largest number")
        << QList<int>{95} << 29 << Draws{0.955, 0.5} << 14;
    // After 95 and 14, 0.1 * 29 = 2.9 gives 2, excluded too, and 0.96 * 29 = 27.84 gives 27.
    QTest::newRow("redraws until eligible")
        << QList<int>{95, 14, 2} << 29 << Draws{0.955, 0.5, 0.1, 0.96} << 27;
    // With 0 to 19 used up, nothing below 20 is left and drawing there could never end. The second
    // draw therefore picks from the eligible cells of the whole table, 20 to 99, and 0.0 takes the
    // first.
    QTest::newRow("20 with every small cell used") << range(0, 19) << 20 << Draws{0.055, 0.0} << 20;
    // Here 19 to 99 are left, 81 cells, and 0.999 * 81 = 80.9 takes the one at index 80, which is
    // 99.
    QTest::newRow("19 with every small cell used, last eligible")
        << range(0, 18) << 19 << Draws{0.055, 0.999} << 99;
    // There is no number below 0 to draw from, so once 3 is refused the second draw goes straight
    // to the eligible cells.
    QTest::newRow("no largest number") << QList<int>{3} << 0 << Draws{0.035, 0.0} << 0;
    // The first candidate is still drawn and refused, but no second draw follows when no cell is
    // left.
    QTest::newRow("nothing eligible") << range(0, 99) << 99 << Draws{0.5} << -1;
}

void TestHundredTable::drawTableNumber()
{
    QFETCH(QList<int>, excluded);
    QFETCH(int, maxNumber);
    QFETCH(Draws, draws);
    QFETCH(int, expected);
    TestEnvironment env;
    pushDraws(env, draws);
    const QSet<int> out(excluded.begin(), excluded.end());
    // The leading :: is needed because this test slot has the same name as the function and would
    // hide it.
    const std::optional<int> drawn =
        ::drawTableNumber([&](int k) { return !out.contains(k); }, maxNumber);
    QCOMPARE(drawn.value_or(-1), expected);
    // Every scripted draw was used, and no more.
    QVERIFY(env.random().exhausted());
}

void TestHundredTable::findClicks()
{
    TestEnvironment env;
    appState().MaxNumber = 99;
    Screen* s = openWithDraws(env, "Form100Trova", {0.0, 0.0, 0.425});
    QCOMPARE(captionOf(s, u"EtichettaNumero"), QStringLiteral(" 42"));
    // A wrong click is counted and leaves "avanti" disabled, so the same question stays open.
    QTest::mouseClick(cell(s, 41), Qt::LeftButton);
    QCOMPARE(appState().WrongCount, 1);
    QVERIFY(!next(s)->isEnabled());

    QTest::mouseClick(cell(s, 42), Qt::LeftButton);
    QCOMPARE(appState().CorrectCount, 1);
    QCOMPARE(redCells(s), QList<int>{42});
    QCOMPARE(cell(s, 42)->text(), QStringLiteral(" 42"));
    // The found cell is disabled, which is why the second click on it below counts neither as
    // right nor as wrong.
    QVERIFY(!cell(s, 42)->isEnabled());
    QVERIFY(next(s)->isEnabled());

    // Another cell after the right answer is wrong; the found one does nothing.
    QTest::mouseClick(cell(s, 43), Qt::LeftButton);
    QTest::mouseClick(cell(s, 42), Qt::LeftButton);
    QCOMPARE(appState().CorrectCount, 1);
    QCOMPARE(appState().WrongCount, 2);

    pushDraws(env, asking(7));
    QTest::mouseClick(next(s), Qt::LeftButton);
    // The next question enables the found cell again, although it keeps out of the draw for the
    // rest of the cycle.
    QVERIFY(cell(s, 42)->isEnabled());
    QVERIFY(!next(s)->isEnabled());
    QCOMPARE(captionOf(s, u"EtichettaNumero"), QStringLiteral(" 7"));
    QCOMPARE(cell(s, 0)->cursor().shape(), Qt::PointingHandCursor);
    QCOMPARE(cell(s, 99)->cursor().shape(), Qt::PointingHandCursor);
}

void TestHundredTable::findNeverAsksAFoundCell()
{
    TestEnvironment env;
    appState().MaxNumber = 29;
    Screen* s = openWithDraws(env, "Form100Trova", {0.0, 0.0, 0.955});
    QCOMPARE(appState().CurrentNumber, 95); // the first candidate may pass the largest number
    answerRight(s);

    // The background comes first; then 95 is refused as already found, and 0.5 * 29 = 14.5 gives
    // 14.
    pushDraws(env, {0.0, 0.955, 0.5}); // 95 again, then a redraw below 29
    QTest::mouseClick(next(s), Qt::LeftButton);
    QCOMPARE(appState().CurrentNumber, 14);
    answerRight(s);

    // 0.145 falls on 14 in the first draw over the table, and 0.5 gives 14 once more in the draw
    // below 29. Then 0.965 * 29 = 27.985 gives 27.
    pushDraws(env, {0.0, 0.145, 0.5, 0.965}); // 14 twice, then 27
    QTest::mouseClick(next(s), Qt::LeftButton);
    QCOMPARE(appState().CurrentNumber, 27);
    QCOMPARE(captionOf(s, u"EtichettaNumero"), QStringLiteral(" 27"));
    QVERIFY(env.random().exhausted());
}

void TestHundredTable::recogniseNeverPaintsALabelledCell()
{
    TestEnvironment env;
    appState().MaxNumber = 99;
    // 5 and 30 are labelled at the medium level; 33 is not.
    Screen* s = openWithDraws(env, "Form100Ricon", {0.0, 0.0, 0.055, 0.31, 0.34});
    QCOMPARE(appState().CurrentNumber, 33);
    QCOMPARE(redCells(s), QList<int>{33});
    QVERIFY(cell(s, 33)->text().isEmpty());
    QVERIFY(env.random().exhausted());
}

void TestHundredTable::levelChangeFreesRecognisedCells()
{
    TestEnvironment env;
    appState().MaxNumber = 99;
    Screen* s = openWithDraws(env, "Form100Ricon", Draws{0.0} + asking(33));
    answerRight(s);
    QCOMPARE(cell(s, 33)->text(), QStringLiteral(" 33"));
    pushDraws(env, asking(47));
    QTest::mouseClick(next(s), Qt::LeftButton);
    // A recognised cell keeps its red and its number when the next question is asked, so two cells
    // are red here.
    QCOMPARE(redCells(s), (QList<int>{33, 47}));

    // The level already marked, chosen again: 33 loses its number and may be asked again, so
    // it looks like any other cell; the one red cell without a number is the one asked.
    s->get<QAction>(u"mnuMedia")->trigger();
    QCOMPARE(labelledCells(s), firstRowAndColumn());
    QCOMPARE(redCells(s), QList<int>{47});
    QCOMPARE(colourOf(s, 33), cellColour(CellColour::Normal));

    // A level that takes away the number just recognised, then the next question: that cell
    // too looks like any other again.
    answerRight(s);
    // This time 47 has been answered but "avanti" not yet pressed. The level removes its number,
    // and its red has to go by the next question at the latest, or two red cells without a number
    // would be left.
    s->get<QAction>(u"mnuDifficile")->trigger();
    pushDraws(env, asking(58));
    QTest::mouseClick(next(s), Qt::LeftButton);
    QCOMPARE(redCells(s), QList<int>{58});
    QCOMPARE(labelledCells(s), QList<int>{});
}

void TestHundredTable::typedAnswer_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("right");

    QTest::newRow("seven comma") << "7,"
                                 << "7," << true;
    QTest::newRow("leading zero") << "07"
                                  << "07" << true;
    QTest::newRow("letter dropped") << "7a"
                                    << "7" << true;
    QTest::newRow("comma first") << ",7"
                                 << ",7" << false;
    QTest::newRow("seventy") << "70"
                             << "70" << false;
    // The box takes four characters, so the 7 is cut off and "0000" is judged as a wrong answer.
    QTest::newRow("four characters at most") << "00007"
                                             << "0000" << false;
}

void TestHundredTable::typedAnswer()
{
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(bool, right);
    TestEnvironment env;
    appState().MaxNumber = 99;
    Screen* s = openWithDraws(env, "Form100Ricon", Draws{0.0} + asking(47));
    // Seven is labelled at the medium level: ask it at the hard level.
    s->get<QAction>(u"mnuDifficile")->trigger();
    pushDraws(env, asking(7));
    // Called directly because "avanti" is enabled only after a right answer, and 47 has not been
    // answered.
    qobject_cast<ExerciseFrame*>(s)->NewQuestion();
    auto* box = s->get<TextBoxControl>(u"Text1");
    QVERIFY(box->hasFocus());

    typeAnswer(box, typed);
    QCOMPARE(box->text(), shown);
    QCOMPARE(appState().CorrectCount, right ? 1 : 0);
    QCOMPARE(appState().WrongCount, right ? 0 : 1);
    // A wrong answer must not give the number away, so the cell stays red but unlabelled and the
    // box stays open for another try.
    QCOMPARE(cell(s, 7)->text(), right ? QStringLiteral(" 7") : QString());
    QCOMPARE(colourOf(s, 7), cellColour(CellColour::Red));
    QCOMPARE(box->isEnabled(), !right);
    QCOMPARE(next(s)->isEnabled(), right);
    // A right answer passes the keyboard to "avanti", so the next Enter goes on.
    QCOMPARE(next(s)->hasFocus(), right);
}

void TestHundredTable::tenthRightAnswerResets_data()
{
    QTest::addColumn<QString>("screen");
    QTest::newRow("find") << "Form100Trova";
    QTest::newRow("recognise") << "Form100Ricon";
}

void TestHundredTable::tenthRightAnswerResets()
{
    QFETCH(QString, screen);
    TestEnvironment env;
    appState().MaxNumber = 99;
    // 80 is left out because it is labelled at the medium level, so the recognise screen could not
    // ask it.
    const QList<int> asked = {71, 72, 73, 74, 75, 76, 77, 78, 79, 81};
    Screen* s = openWithDraws(env, screen, Draws{0.0} + asking(asked[0]));
    for (int i = 0; i < asked.size(); ++i) {
        QCOMPARE(appState().CurrentNumber, asked[i]);
        answerRight(s);
        if (i + 1 < asked.size()) {
            // Solved cells stay red through the cycle, so their number grows by one with each
            // right answer.
            QCOMPARE(redCells(s).size(), i + 1);
            pushDraws(env, asking(asked[i + 1]));
            QTest::mouseClick(next(s), Qt::LeftButton);
        }
    }
    QCOMPARE(appState().CorrectCount, 10);
    // The tenth answer itself clears colours and extra labels: "avanti" has not been pressed
    // since. The counter keeps its 10.
    QCOMPARE(redCells(s), QList<int>{});
    QCOMPARE(labelledCells(s), firstRowAndColumn());
    // On the find screen the last cell found stays disabled until the next question, even though
    // the table has been cleared.
    if (screen == "Form100Trova")
        QVERIFY(!cell(s, 81)->isEnabled());

    // A fresh cycle: the cells found before can be asked again.
    pushDraws(env, asking(71));
    QTest::mouseClick(next(s), Qt::LeftButton);
    QVERIFY(cell(s, 81)->isEnabled());
    QCOMPARE(appState().CurrentNumber, 71);
    QVERIFY(env.random().exhausted());
}

void TestHundredTable::smallMaxNumberDoesNotHang_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<int>("maxNumber");
    QTest::addColumn<QList<int>>("answered");
    QTest::addColumn<Draws>("draws"); // of the question after them
    QTest::addColumn<int>("expected");

    // Recognised cells keep their labels: at the medium level 11..19 are all the empty cells
    // below 20, and the first candidate falls on a labelled one.
    QTest::newRow("recognise, 20")
        << "Form100Ricon" << 20 << range(11, 19) << Draws{0.0, 0.055, 0.0} << 21;
    // Cell 19 has not been recognised yet but is not below the limit of 19, so it is reached
    // through the free cells of the whole table.
    QTest::newRow("recognise, 19")
        << "Form100Ricon" << 19 << range(11, 18) << Draws{0.0, 0.055, 0.0} << 19;
    // Cells 0 to 2 are found and 0.015 falls on 1, so 3 is the first free cell.
    QTest::newRow("find, 3") << "Form100Trova" << 3 << range(0, 2) << Draws{0.0, 0.015, 0.0} << 3;
}

void TestHundredTable::smallMaxNumberDoesNotHang()
{
    QFETCH(QString, screen);
    QFETCH(int, maxNumber);
    QFETCH(QList<int>, answered);
    QFETCH(Draws, draws);
    QFETCH(int, expected);
    TestEnvironment env;
    appState().MaxNumber = static_cast<std::int16_t>(maxNumber);
    Screen* s = openWithDraws(env, screen, Draws{0.0} + asking(answered[0]));
    for (int i = 0; i < answered.size(); ++i) {
        QCOMPARE(appState().CurrentNumber, answered[i]);
        answerRight(s);
        // The draws for the coming question have to be queued before "avanti" is clicked. After
        // the last answered cell they are those of the row under test.
        pushDraws(env, i + 1 < answered.size() ? asking(answered[i + 1]) : draws);
        QTest::mouseClick(next(s), Qt::LeftButton);
    }
    QCOMPARE(appState().CurrentNumber, expected);
    QVERIFY(env.random().exhausted());
}

void TestHundredTable::moveQuestion_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("mode");
    QTest::addColumn<Draws>("draws"); // from the load on
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("answered"); // the label after the right click

    auto row = [](const char* name, const char* screen, const char* mode, Draws draws, int start,
                  int result, const char* answered) {
        QTest::newRow(name) << screen << mode << draws << start << result << answered;
    };
    // Form100, Form100a and Form100d take a background at load as well.
    row("add units", "Form100a", "", {0, 0, 0.5, 0.5}, 50, 54, " 50 +  4 =  54");
    row("add 0 units", "Form100a", "", {0, 0, 0.5, 0.0}, 50, 50, " 50 +  0 =  50");
    row("add tens", "Form100b", "", {0, 0.5, 0.5}, 30, 50, " 30 +  20 =  50");
    // The draw after the backgrounds chooses the kind: on this screen 0.2 gives units and 0.7, in
    // the next row, gives tens.
    row("units or tens: 0 units", "Form100d", "", {0, 0, 0.2, 0.5, 0.0}, 50, 50, " 50 +  0 =  50");
    row("units or tens: tens", "Form100d", "", {0, 0, 0.7, 0.5, 0.5}, 30, 50, " 30 +  20 =  50");
    row("add any, from 0", "Form100", "", {0, 0, 0.5, 0.0}, 0, 50, " 0 +  50 =  50");
    row("take units", "Form100c", "1", {0, 0.5, 0.5}, 50, 46, " 50 -  4 =  46");
    row("take 0 units", "Form100c", "1", {0, 0.5, 0.0}, 50, 50, " 50 -  0 =  50");
    row("take tens", "Form100c", "2", {0, 0.5, 0.5}, 50, 30, " 50 -  20 =  30");
    // In this mode the choice runs the other way round: 0.2 gives tens here, and 0.7 gives units
    // in the next row.
    row("take tens of units or tens", "Form100c", "3", {0, 0.2, 0.5, 0.5}, 50, 30,
        " 50 -  20 =  30");
    // The start is 3, and 0.75 gives more units than can be taken from it. A further draw of 0.5
    // gives 2, so the result stays inside the table.
    row("too many units drawn again", "Form100c", "3", {0, 0.7, 0.03, 0.75, 0.5}, 3, 1,
        " 3 -  2 =  1");
    row("take any, down to 0", "Form100c", "4", {0, 0.0, 0.0}, 1, 0, " 1 -  1 =  0");
}

void TestHundredTable::moveQuestion()
{
    QFETCH(QString, screen);
    QFETCH(QString, mode);
    QFETCH(Draws, draws);
    QFETCH(int, start);
    QFETCH(int, result);
    QFETCH(QString, answered);
    TestEnvironment env;
    appState().ExerciseMode = mode;
    Screen* s = openWithDraws(env, screen, draws);
    QVERIFY(env.random().exhausted());
    QCOMPARE(cell(s, 37)->text(), QStringLiteral(" 37"));
    QCOMPARE(colourOf(s, start), cellColour(CellColour::Green));
    // Before the answer the caption stops at the equals sign, for example " 50 +  4 = ". Adding
    // the spaced result " 54" has to give the full text that the right click will show.
    QCOMPARE(captionOf(s, u"EtichettaNumero") + SpacedNumeral(result), answered);

    if (start != result) {
        // The start cell is right only when nothing is added or taken away.
        QTest::mouseClick(cell(s, start), Qt::LeftButton);
        QCOMPARE(appState().WrongCount, 1);
    }
    const int wrongBefore = appState().WrongCount;
    QTest::mouseClick(cell(s, result), Qt::LeftButton);
    QCOMPARE(appState().CorrectCount, 1);
    QCOMPARE(colourOf(s, result), cellColour(CellColour::Red));
    QVERIFY(!cell(s, result)->isEnabled());
    QCOMPARE(captionOf(s, u"EtichettaNumero"), answered);
    QVERIFY(next(s)->isEnabled());

    // Until "avanti" another cell is wrong and the result cannot be clicked again.
    const int other = result == 99 ? 98 : result + 1;
    QTest::mouseClick(cell(s, other), Qt::LeftButton);
    QTest::mouseClick(cell(s, result), Qt::LeftButton);
    QCOMPARE(appState().WrongCount, wrongBefore + 1);
    QCOMPARE(appState().CorrectCount, 1);

    QTest::mouseClick(next(s), Qt::LeftButton);
    QVERIFY(!next(s)->isEnabled());
    QVERIFY(cell(s, result)->isEnabled());
    // The draws of this new question are not scripted, so the test cannot name its start cell. It
    // checks instead that one cell is green and that the red of the old result is gone.
    int green = 0;
    for (int k = 0; k < 100; ++k) {
        const QColor colour = colourOf(s, k);
        QVERIFY(colour != cellColour(CellColour::Red));
        green += colour == cellColour(CellColour::Green) ? 1 : 0;
    }
    QCOMPARE(green, 1);
}

void TestHundredTable::moveResultRanges_data()
{
    QTest::addColumn<MoveKind>("kind");
    QTest::addColumn<int>("sign");
    QTest::addColumn<int>("lowest");
    QTest::addColumn<int>("highest");

    QTest::newRow("add units") << MoveKind::AddUnits << 1 << 10 << 97;
    QTest::newRow("add tens") << MoveKind::AddTens << 1 << 1 << 99;
    QTest::newRow("add units or tens") << MoveKind::AddUnitsOrTens << 1 << 1 << 99;
    QTest::newRow("add any") << MoveKind::AddAny << 1 << 1 << 99;
    QTest::newRow("mode 1") << MoveKind::TakeUnits << -1 << 2 << 89;
    QTest::newRow("mode 2") << MoveKind::TakeTens << -1 << 1 << 99;
    // The bounds are the lowest and highest result allowed. Each drawn move has to stay between
    // them, but the test does not require the bounds themselves to come up.
    QTest::newRow("mode 3") << MoveKind::TakeUnitsOrTens << -1 << 0 << 99;
    QTest::newRow("mode 4") << MoveKind::TakeAny << -1 << 0 << 98;
}

void TestHundredTable::moveResultRanges()
{
    QFETCH(MoveKind, kind);
    QFETCH(int, sign);
    QFETCH(int, lowest);
    QFETCH(int, highest);
    TestEnvironment env; // a scripted source without values: a fixed-seed generator
    for (int i = 0; i < 5000; ++i) {
        const TableMove move = drawTableMove(kind);
        QVERIFY2(move.result >= lowest && move.result <= highest,
                 qPrintable(move.caption + QString::number(move.result)));
        QVERIFY(move.start >= 0 && move.start <= 99);
        // The sign ties the parts of a move together: 50 with a first part of 4 must give 54 when
        // adding and 46 when taking away.
        QCOMPARE(move.start + sign * move.firstPart, move.result);
    }
}

QTEST_MAIN(TestHundredTable)
#include "test_hundred_table.moc"
