/*
 * Drives the two number-line exercises, FormGradi20 and FormGradi20bis, by scripting the random
 * draws, typing answers and reading back which ticks are red and which labels show. The two
 * drawing functions are tested alone first, then whole lines of five questions run through the
 * real screens, and last come odd input, activation, resizing and tick lengths. A line's state is
 * read from the controls: a red tick with a visible label is known, a red tick without one is the
 * question. Since visibility counts, a screen has to be shown before the helpers can tell the two
 * apart.
 */
#include "TestSupport.h"

#include "frame/AppState.h"
#include "screens/numberlines/NumberLine.h"
#include "screens/numberlines/NumberLineQuestions.h"
#include "ui/ControlText.h"
#include "ui/Controls.h"
#include "ui/Screen.h"

#include <QApplication>
#include <QSet>
#include <QTest>
#include <algorithm>

namespace {

// Ticks and labels are control arrays that share the index k, from 0 to kTickCount - 1. The number
// a tick stands for is the line's start plus k.
LineControl* tick(const Screen* screen, int k)
{
    return screen->get<LineControl>(u"Line2", k);
}
LabelControl* label(const Screen* screen, int k)
{
    return screen->get<LabelControl>(u"Label3", k);
}
TextBoxControl* answerBox(const Screen* screen)
{
    return screen->get<TextBoxControl>(u"Text1");
}
ButtonControl* avanti(const Screen* screen)
{
    return screen->get<ButtonControl>(u"BottoneAvanti");
}

// Red covers two states, a tick whose number is known and the tick being asked; the label's
// visibility separates them.
bool isRed(const Screen* screen, int k)
{
    return tick(screen, k)->colour() == QColor(0xFF0000);
}

// Runs through the ticks in order, so the result is ascending. Tests that compare it with their
// own list have to sort that list first.
QList<int> labelledTicks(const Screen* screen)
{
    QList<int> ticks;
    for (int k = 0; k < kTickCount; ++k) {
        if (label(screen, k)->isVisible())
            ticks << k;
    }
    return ticks;
}

// The tick asked now: red and still without its number.
QList<int> askedTicks(const Screen* screen)
{
    QList<int> ticks;
    for (int k = 0; k < kTickCount; ++k) {
        if (isRed(screen, k) && !label(screen, k)->isVisible())
            ticks << k;
    }
    return ticks;
}

// Every labelled tick is red and carries its own number; nothing else is red.
void verifyTicks(const Screen* screen, int lineStart)
{
    // A failed check in here ends this helper but not its caller, which is why callers look at
    // QTest::currentTestFailed() afterwards.
    for (int k = 0; k < kTickCount; ++k) {
        const bool labelled = label(screen, k)->isVisible();
        if (labelled) {
            QVERIFY2(isRed(screen, k), qPrintable(QString::number(k)));
            QCOMPARE(caption(label(screen, k)), ' ' + QString::number(lineStart + k));
        }
    }
    // Requires an open question. On a finished line no tick is asked and this check would fail, so
    // callers run it before typing the answer.
    QCOMPARE(askedTicks(screen).size(), 1);
}

// Each shown label is centred over its tick, whole, inside the screen and above the tick's top.
void verifyLabelsPlaced(const Screen* screen)
{
    // The widget geometry is in pixels while the tick ends are in twips, hence the divisions by
    // kTwipsPerPixel below.
    const QRect area = screen->canvas()->rect();
    for (int k = 0; k < kTickCount; ++k) {
        const LabelControl* text = label(screen, k);
        if (!text->isVisible())
            continue;
        const LineControl::Ends ends = tick(screen, k)->ends();
        const QRect box = text->geometry();
        const QString where = QStringLiteral("label %1 at %2,%3 %4x%5")
                                  .arg(k)
                                  .arg(box.x())
                                  .arg(box.y())
                                  .arg(box.width())
                                  .arg(box.height());
        // Dividing by 2.0 keeps the half pixel of an odd width. The 1.5 pixels of tolerance leave
        // room for rounding both the label's position and its size.
        QVERIFY2(std::abs(box.x() + box.width() / 2.0 - ends.x1 / kTwipsPerPixel) <= 1.5,
                 qPrintable(where));
        QVERIFY2(area.contains(box), qPrintable(where));
        // A box narrower than its size hint would cut off part of the number, even with its centre
        // in the right place.
        QVERIFY2(box.width() >= text->sizeHint().width(), qPrintable(where));
        // y1 is the upper end of the tick, and y grows downwards, so a smaller bottom means that
        // the label clears the tick.
        QVERIFY2(box.bottom() < ends.y1 / kTwipsPerPixel, qPrintable(where));
    }
}

} // namespace

class TestNumberLines : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void drawLine_data();
    void drawLine();
    void drawAsked_data();
    void drawAsked();
    void wholeLine_data();
    void wholeLine();
    void manyLines_data();
    void manyLines();
    void typedAnswers_data();
    void typedAnswers();
    void loadLeavesQuestionToActivation();
    void labelsFollowResize_data();
    void labelsFollowResize();
    void longTicks_data();
    void longTicks();
};

void TestNumberLines::drawLine_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("maxNumber");
    QTest::addColumn<QList<double>>("script");
    QTest::addColumn<int>("lineStart");
    QTest::addColumn<QList<int>>("labelled");

    // The kinds travel through the data table as plain int and are cast back to LineKind in
    // drawLine().
    const int tens = static_cast<int>(LineKind::FixedTens);
    const int free = static_cast<int>(LineKind::FreeStart);
    QTest::newRow("tens lowest") << tens << 99 << QList<double>{0.0} << 10 << QList<int>{0, 10, 20};
    // Together with the row above this fixes the range of starts at 10 to 70. With steps of ten
    // that makes seven choices, so the 0.5 of the next row gives Int(0.5 * 7) = 3 and the start
    // 40.
    QTest::newRow("tens highest") << tens << 99 << QList<double>{0.9999} << 70
                                  << QList<int>{0, 10, 20};
    // A limit of 19 would not leave room for a line from 40 to 60; the expected start shows that
    // this kind does not look at it.
    QTest::newRow("tens ignore MaxNumber")
        << tens << 19 << QList<double>{0.5} << 40 << QList<int>{0, 10, 20};
    QTest::newRow("free 99 lowest") << free << 99 << QList<double>{0.0, 0.0} << 0 << QList<int>{0};
    // With 21 ticks the start 78 puts 98 on the last tick, so the highest start is MaxNumber - 21,
    // not MaxNumber - 20.
    QTest::newRow("free 99 highest")
        << free << 99 << QList<double>{0.99999, 0.99999} << 78 << QList<int>{20};
    // The start has one possible value here, yet it still takes a draw: 0.99 is used up by it and
    // the second value picks tick 10. At 20 and below that first draw is gone.
    QTest::newRow("free 21 only from 0")
        << free << 21 << QList<double>{0.99, drawFor(10, kTickCount)} << 0 << QList<int>{10};
    // Within 20 the start takes no draw: the first value picks the labelled tick.
    QTest::newRow("free 20") << free << 20 << QList<double>{drawFor(3, kTickCount)} << 0
                             << QList<int>{3};
    QTest::newRow("free 19") << free << 19 << QList<double>{drawFor(17, kTickCount)} << 0
                             << QList<int>{17};
}

void TestNumberLines::drawLine()
{
    QFETCH(int, kind);
    QFETCH(int, maxNumber);
    QFETCH(QList<double>, script);
    QFETCH(int, lineStart);
    QFETCH(QList<int>, labelled);
    TestEnvironment env;
    pushDraws(env.random(), script);
    // Pushed behind the script as a marker. If the function drew too few values, a scripted one
    // would come out at the end; if it drew too many, the marker would be gone.
    constexpr double sentinel = 0.123;
    env.random().push(sentinel);

    const NumberLineStart line = drawNumberLine(static_cast<LineKind>(kind), maxNumber);
    QCOMPARE(line.lineStart, lineStart);
    QCOMPARE(QList<int>(line.labelled.begin(), line.labelled.end()), labelled);
    QCOMPARE(Rnd(), sentinel); // exactly the scripted draws were taken
}

void TestNumberLines::drawAsked_data()
{
    QTest::addColumn<QList<int>>("red");
    QTest::addColumn<QList<double>>("script");
    QTest::addColumn<int>("asked");

    QTest::newRow("nothing red") << QList<int>{} << QList<double>{0.0} << 0;
    QTest::newRow("last tick") << QList<int>{} << QList<double>{0.99999} << 20;
    // 0.0, the draw for 10 and 0.99999 land on ticks 0, 10 and 20, all red already. The fourth
    // draw gives 11, which is free and ends the search.
    QTest::newRow("tens skipped") << QList<int>{0, 10, 20}
                                  << QList<double>{0.0, drawFor(10, kTickCount), 0.99999,
                                                   drawFor(11, kTickCount)}
                                  << 11;
    // Ticks 1, 2 and 20 are rejected in turn before 5 is accepted. A number found earlier is
    // skipped just like one labelled from the beginning.
    QTest::newRow("found ticks skipped")
        << QList<int>{0, 10, 20, 1, 2, 3, 4}
        << QList<double>{drawFor(1, kTickCount), drawFor(2, kTickCount), drawFor(20, kTickCount),
                         drawFor(5, kTickCount)}
        << 5;
}

void TestNumberLines::drawAsked()
{
    QFETCH(QList<int>, red);
    QFETCH(QList<double>, script);
    QFETCH(int, asked);
    TestEnvironment env;
    pushDraws(env.random(), script);
    constexpr double sentinel = 0.456;
    env.random().push(sentinel);

    // One flag per tick, true where the tick is already red; the braces start them all as false.
    std::array<bool, kTickCount> marks{};
    for (const int k : red)
        marks[static_cast<std::size_t>(k)] = true;
    QCOMPARE(drawAskedTick(marks), asked);
    // Shows that each rejected tick cost one draw and that drawing stopped at the first free one.
    QCOMPARE(Rnd(), sentinel);
}

// In the first row 0.9 gives the start 70. The draws 0, 10 and 20 hit labelled ticks, so 1 is the
// first question. The next 1 is rejected as found and 9 is asked, then 11 and 19, and for the last
// question 0 and 9 are rejected before 5. The answers typed are thus 71, 79, 81, 89 and 75.
void TestNumberLines::wholeLine_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<int>("maxNumber");
    QTest::addColumn<QList<double>>("script");
    QTest::addColumn<int>("lineStart");
    QTest::addColumn<QList<int>>("labelled");
    QTest::addColumn<QList<int>>("asked");

    // Draws: the start, (FormGradi20bis) the labelled tick, then one tick per question, redrawn
    // while it is red.
    QTest::newRow("tens from 70") << "FormGradi20" << 99
                                  << QList<double>{0.9,
                                                   0.0,
                                                   drawFor(10, kTickCount),
                                                   drawFor(20, kTickCount),
                                                   drawFor(1, kTickCount),
                                                   drawFor(1, kTickCount),
                                                   drawFor(9, kTickCount),
                                                   drawFor(11, kTickCount),
                                                   drawFor(19, kTickCount),
                                                   drawFor(0, kTickCount),
                                                   drawFor(9, kTickCount),
                                                   drawFor(5, kTickCount)}
                                  << 70 << QList<int>{0, 10, 20} << QList<int>{1, 9, 11, 19, 5};
    // 0.99999 gives the start 78 and the next draw labels tick 20, which reads 98. The repeated 20
    // and the repeated 0 are rejected draws, so the questions are 0, 7, 14, 19 and 13.
    QTest::newRow("free up to 99, from 78") << "FormGradi20bis" << 99
                                            << QList<double>{0.99999,
                                                             drawFor(20, kTickCount),
                                                             drawFor(20, kTickCount),
                                                             drawFor(0, kTickCount),
                                                             drawFor(0, kTickCount),
                                                             drawFor(7, kTickCount),
                                                             drawFor(14, kTickCount),
                                                             drawFor(19, kTickCount),
                                                             drawFor(13, kTickCount)}
                                            << 78 << QList<int>{20} << QList<int>{0, 7, 14, 19, 13};
    // No draw for the start: the first 6 labels a tick, the second 6 is rejected because that tick
    // is now red.
    QTest::newRow("free up to 20")
        << "FormGradi20bis" << 20
        << QList<double>{drawFor(6, kTickCount), drawFor(6, kTickCount), drawFor(2, kTickCount),
                         drawFor(3, kTickCount), drawFor(4, kTickCount), drawFor(5, kTickCount),
                         drawFor(7, kTickCount)}
        << 0 << QList<int>{6} << QList<int>{2, 3, 4, 5, 7};
    // Tick 20 is asked although MaxNumber is 19. The line still has all its ticks from 0 on, so
    // the expected answer is 20.
    QTest::newRow("free up to 19")
        << "FormGradi20bis" << 19
        << QList<double>{drawFor(0, kTickCount), drawFor(20, kTickCount), drawFor(1, kTickCount),
                         drawFor(2, kTickCount), drawFor(3, kTickCount),  drawFor(4, kTickCount)}
        << 0 << QList<int>{0} << QList<int>{20, 1, 2, 3, 4};
}

void TestNumberLines::wholeLine()
{
    QFETCH(QString, screen);
    QFETCH(int, maxNumber);
    QFETCH(QList<double>, script);
    QFETCH(int, lineStart);
    QFETCH(QList<int>, labelled);
    QFETCH(QList<int>, asked);
    TestEnvironment env;
    // The limit and the script have to be in place before the screen opens, since opening it
    // already draws the line and the first question.
    appState().MaxNumber = static_cast<std::int16_t>(maxNumber);
    pushDraws(env.random(), script);
    Screen* s = openTestScreen(screen);
    QVERIFY(s);
    TextBoxControl* box = answerBox(s);
    QVERIFY(box->text().isEmpty());
    QCOMPARE(labelledTicks(s), labelled);

    // Starts with the given labels and grows by one tick per right answer, as the labels on the
    // screen should.
    QList<int> found = labelled;
    for (int i = 0; i < asked.size(); ++i) {
        QCOMPARE(askedTicks(s), QList<int>{asked[i]});
        verifyTicks(s, lineStart);
        // verifyTicks returns here even after a failure; stopping now avoids a trail of follow-up
        // failures.
        if (QTest::currentTestFailed())
            return;
        QVERIFY(box->isEnabled());
        QVERIFY(!avanti(s)->isEnabled());
        QCOMPARE(s->background(), QColor(0xC000C0));
        // The number typed is the tick's value and not its index: tick 9 on a line from 70 needs
        // 79.
        typeAnswer(box, QString::number(lineStart + asked[i]));
        found << asked[i];
        // labelledTicks reports in tick order while the questions come in drawn order, so the list
        // is sorted before the comparison.
        std::sort(found.begin(), found.end());
        QCOMPARE(labelledTicks(s), found);
        QCOMPARE(caption(s->control(u"EtichettaEsatti")), ' ' + QString::number(i + 1));
    }
    verifyLabelsPlaced(s);
    if (QTest::currentTestFailed())
        return;

    // The line is finished: no tick asked, the box locked, Enter again goes on to a new line.
    QVERIFY(askedTicks(s).isEmpty());
    QVERIFY(!box->isEnabled());
    QVERIFY(avanti(s)->isEnabled());
    QCOMPARE(s->focusWidget(), avanti(s));
    // The button holds the focus after the last answer, so a second Enter from the user reaches it
    // and not the locked box.
    QTest::keyClick(avanti(s), Qt::Key_Return);
    QVERIFY(box->isEnabled());
    QVERIFY(!avanti(s)->isEnabled());
    QCOMPARE(s->focusWidget(), box);
    // The script covered one line, so the new line's ticks are not known here. What can be checked
    // is their number: the starting labels and one question.
    QCOMPARE(labelledTicks(s).size(), labelled.size());
    QCOMPARE(askedTicks(s).size(), 1);
    QCOMPARE(s->background(), QColor(0xC000C0));
}

// lowest, highest and step describe the permitted starts. For a limit of 29 the highest is 29 - 21
// = 8; for 20 and 19 the start stays at 0.
void TestNumberLines::manyLines_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<int>("maxNumber");
    QTest::addColumn<int>("lowest");
    QTest::addColumn<int>("highest");
    QTest::addColumn<int>("step");

    QTest::newRow("tens") << "FormGradi20" << 99 << 10 << 70 << 10;
    QTest::newRow("free 99") << "FormGradi20bis" << 99 << 0 << 78 << 1;
    QTest::newRow("free 29") << "FormGradi20bis" << 29 << 0 << 8 << 1;
    QTest::newRow("free 20") << "FormGradi20bis" << 20 << 0 << 0 << 1;
    QTest::newRow("free 19") << "FormGradi20bis" << 19 << 0 << 0 << 1;
}

// Lines from the unscripted generator: every line keeps its rules whatever is drawn.
void TestNumberLines::manyLines()
{
    QFETCH(QString, screen);
    QFETCH(int, maxNumber);
    QFETCH(int, lowest);
    QFETCH(int, highest);
    QFETCH(int, step);
    TestEnvironment env;
    appState().MaxNumber = static_cast<std::int16_t>(maxNumber);
    Screen* s = openTestScreen(screen);
    QVERIFY(s);
    const bool tens = screen == QLatin1String("FormGradi20");
    // Collects the different starts of the 40 lines. More than one is expected exactly where the
    // range has more than one value, so a generator stuck on one start would show up.
    QSet<int> starts;
    for (int line = 0; line < 40; ++line) {
        const QList<int> labelled = labelledTicks(s);
        QCOMPARE(labelled.size(), tens ? 3 : 1);
        if (tens)
            QCOMPARE(labelled, (QList<int>{0, 10, 20}));
        // Works the start out from the screen: a label of 45 on tick 7 means 38. toInt() skips the
        // space in front of the caption.
        const int start = caption(label(s, labelled[0])).toInt() - labelled[0];
        QVERIFY2(start >= lowest && start <= highest && (start - lowest) % step == 0,
                 qPrintable(QString::number(start)));
        starts << start;
        QList<int> asked;
        for (int i = 0; i < 5; ++i) {
            verifyTicks(s, start);
            if (QTest::currentTestFailed())
                return;
            // value(0) would give tick 0 for an empty list, but verifyTicks has just made sure
            // that one tick is asked.
            const int k = askedTicks(s).value(0);
            // Five different ticks per line, none of them labelled at the start: this is the
            // redraw rule seen from the screen.
            QVERIFY(!labelled.contains(k));
            QVERIFY(!asked.contains(k));
            asked << k;
            typeAnswer(answerBox(s), QString::number(start + k));
        }
        QVERIFY(askedTicks(s).isEmpty());
        QVERIFY(!answerBox(s)->isEnabled());
        QCOMPARE(s->background(), QColor(0xC000C0));
        // Begins the next line. It is also clicked after the fortieth, so the loop leaves one line
        // open and unanswered.
        QTest::mouseClick(avanti(s), Qt::LeftButton);
    }
    // 40 lines of five answers. The total also shows that going on to a new line does not reset
    // the count.
    QCOMPARE(appState().CorrectCount, 200);
    QCOMPARE(appState().WrongCount, 0);
    // The starts are drawn, not fixed.
    QCOMPARE(starts.size() > 1, highest > lowest);
}

// A right answer empties the box and a wrong one leaves the text as filtered. right + wrong is the
// number of answers judged, 0 for the empty box. In the first row reading stops at the comma, so
// "4,5" counts as 4.
void TestNumberLines::typedAnswers_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("right");
    QTest::addColumn<int>("wrong");

    // The asked tick stands for 4.
    QTest::newRow("comma ends the number") << "4,5"
                                           << "" << 1 << 0;
    QTest::newRow("leading zero") << "04"
                                  << "" << 1 << 0;
    QTest::newRow("letters dropped") << "x4"
                                     << "" << 1 << 0;
    // The period is removed while typing and not taken as a decimal sign, so the box holds 45,
    // which is wrong for 4.
    QTest::newRow("period dropped") << "4.5"
                                    << "45" << 0 << 1;
    QTest::newRow("wrong keeps the text") << "5"
                                          << "5" << 0 << 1;
    // The comma is kept in the box, but there is no digit before it, so the value is 0 and the
    // answer is wrong.
    QTest::newRow("comma first reads 0") << ",4"
                                         << ",4" << 0 << 1;
    QTest::newRow("empty box ignored") << ""
                                       << "" << 0 << 0;
}

void TestNumberLines::typedAnswers()
{
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(int, right);
    QFETCH(int, wrong);
    TestEnvironment env;
    appState().MaxNumber = 20;
    // Needed for the count of played sounds below, one for each answer judged.
    appState().SoundsOn = kTrue;
    // With MaxNumber 20 the start takes no draw: tick 10 gets the label, 4 is asked, and 7 is the
    // question that follows a right answer.
    env.random().push({drawFor(10, kTickCount), drawFor(4, kTickCount), drawFor(7, kTickCount)});
    Screen* s = openTestScreen(QStringLiteral("FormGradi20bis"));
    QVERIFY(s);
    TextBoxControl* box = answerBox(s);

    typeAnswer(box, typed);
    QCOMPARE(box->text(), shown);
    QCOMPARE(int(appState().CorrectCount), right);
    QCOMPARE(int(appState().WrongCount), wrong);
    QCOMPARE(env.sound().played.size(), right + wrong);
    QCOMPARE(label(s, 4)->isVisible(), right == 1);
    // A right answer moves on to the next scripted tick; a wrong one and an ignored empty box both
    // keep asking for 4.
    QCOMPARE(askedTicks(s), QList<int>{right == 1 ? 7 : 4});
    if (wrong) {
        QVERIFY(s->get<QWidget>(u"ComandoIconaNo")->isVisible());
        QVERIFY(!s->get<QWidget>(u"ComandoIconaSi")->isVisible());
        QCOMPARE(caption(s->control(u"EtichettaErrati")), QStringLiteral(" 1"));
        // Nothing is typed in between, so this also shows that a wrong answer leaves the box ready
        // to be judged again.
        releaseEnter(box); // the same wrong text counts again
        QCOMPARE(int(appState().WrongCount), 2);
        QCOMPARE(box->text(), shown);
        QCOMPARE(s->focusWidget(), box);
    }
    if (right)
        QCOMPARE(caption(label(s, 4)), QStringLiteral(" 4"));
}

void TestNumberLines::loadLeavesQuestionToActivation()
{
    TestEnvironment env;
    // The texts differ from the design captions, so the checks can tell when they are applied:
    // "Giusti" replaces "Esatti" and "next!" replaces "avanti".
    appState().CommonTexts = {"Uscire?", "Giusti", "Sbagliati", "Info", "Azzera", "next!"};
    appState().CorrectCount = 3;
    // 0.0 gives the start 10 and the second draw asks tick 1. Both are meant for activation, as no
    // question may exist after load().
    env.random().push({0.0, drawFor(1, kTickCount)});
    // Takes the screen before it is loaded or shown, so that load() and activate() can be checked
    // one after the other.
    auto* s = createTestScreen(QStringLiteral("FormGradi20"));
    QVERIFY(s);

    s->load();
    QCOMPARE(caption(avanti(s)), QStringLiteral("avanti"));
    QCOMPARE(caption(s->control(u"LabelEST")), QStringLiteral("Esatti"));
    QCOMPARE(int(appState().CorrectCount), 3);
    QVERIFY(!answerBox(s)->text().isEmpty()); // the design text is still there
    // No label is visible before show(), so an empty list here means that no tick is red at all,
    // not even one that will be labelled.
    QVERIFY(askedTicks(s).isEmpty());

    s->show();
    s->activate();
    QCOMPARE(caption(avanti(s)), QStringLiteral("next!"));
    QCOMPARE(caption(s->control(u"LabelEST")), QStringLiteral("Giusti"));
    QCOMPARE(caption(s->control(u"MenuAzzera")), QStringLiteral("Azzera"));
    // The 3 set above survives load() and is cleared on activation, together with the displayed
    // count.
    QCOMPARE(int(appState().CorrectCount), 0);
    QCOMPARE(caption(s->control(u"EtichettaEsatti")), QStringLiteral("0"));
    QVERIFY(answerBox(s)->text().isEmpty());
    QCOMPARE(labelledTicks(s), (QList<int>{0, 10, 20}));
    QCOMPARE(askedTicks(s), QList<int>{1});
    QCOMPARE(caption(label(s, 0)), QStringLiteral(" 10"));
    // The test deletes the screen itself, while the environment it was created in still exists.
    delete s;
}

void TestNumberLines::labelsFollowResize_data()
{
    QTest::addColumn<QString>("screen");
    QTest::newRow("tens") << "FormGradi20";
    QTest::newRow("free") << "FormGradi20bis";
}

void TestNumberLines::labelsFollowResize()
{
    QFETCH(QString, screen);
    TestEnvironment env;
    appState().MaxNumber = 99;
    Screen* s = openTestScreen(screen);
    QVERIFY(s);
    // Half a line: labels of one and two digits, shown at the start and found later.
    for (int i = 0; i < 3; ++i) {
        // The draws are not scripted here, so start and question are read from the screen. The
        // first label may change as ticks are found, but its caption minus its index still gives
        // the same start.
        const int start = caption(label(s, labelledTicks(s)[0])).toInt() - labelledTicks(s)[0];
        typeAnswer(answerBox(s), QString::number(start + askedTicks(s).value(0)));
    }
    // Three answers add three labels to the three or one that were there from the beginning.
    QCOMPARE(labelledTicks(s).size(), screen == QLatin1String("FormGradi20") ? 6 : 4);
    verifyLabelsPlaced(s);
    if (QTest::currentTestFailed())
        return;
    // The middle size is wider in proportion than the other two, so width and height are also
    // scaled by different factors.
    for (const QSize size : {QSize(800, 600), QSize(1280, 720), QSize(1024, 768)}) {
        s->setGeometry(QRect(QPoint(0, 0), size));
        // Lets pending resize and layout events run before positions are measured.
        QCoreApplication::processEvents();
        QCOMPARE(s->size(), size);
        verifyLabelsPlaced(s);
        if (QTest::currentTestFailed())
            return;
        // The ticks stay evenly spaced.
        const double step = tick(s, 1)->ends().x1 - tick(s, 0)->ends().x1;
        // The first gap serves as the measure for the rest. The ends are in twips, so the allowed
        // difference is less than one twip, well under a pixel.
        for (int k = 1; k < kTickCount; ++k)
            QVERIFY(std::abs(tick(s, k)->ends().x1 - tick(s, k - 1)->ends().x1 - step) < 1);
    }
}

// The expected ticks are given by index, so 0, 10 and 20 are the two ends and the middle of the
// line.
void TestNumberLines::longTicks_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QList<int>>("longer"); // the ticks longer than the others
    QTest::newRow("tens fixed: the tens") << "FormGradi20" << QList<int>{0, 10, 20};
    QTest::newRow("free start: all alike") << "FormGradi20bis" << QList<int>{};
}

// Where the tens stay, their ticks reach higher; a line that starts anywhere has all ticks alike.
void TestNumberLines::longTicks()
{
    QFETCH(QString, screen);
    QFETCH(QList<int>, longer);
    TestEnvironment env;
    appState().MaxNumber = 99;
    Screen* s = openTestScreen(screen);
    QVERIFY(s);
    auto length = [s](int k) { return tick(s, k)->ends().y2 - tick(s, k)->ends().y1; };
    // The shortest tick has to be known before any can be called longer, hence two passes over the
    // line.
    double shortest = length(0);
    for (int k = 1; k < kTickCount; ++k)
        shortest = std::min(shortest, length(k));
    QList<int> drawnLonger;
    for (int k = 0; k < kTickCount; ++k) {
        QVERIFY(length(k) > 0);
        // The margin of one twip keeps tiny differences from scaling from counting as a longer
        // tick.
        if (length(k) > shortest + 1)
            drawnLonger << k;
    }
    QCOMPARE(drawnLonger, longer);
}

QTEST_MAIN(TestNumberLines)
#include "test_number_lines.moc"
