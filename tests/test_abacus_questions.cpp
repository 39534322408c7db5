/*
 * Checks the random draws behind the abacus questions in two ways. One test feeds scripted random
 * values and compares the exact whole and parts that come out; the other draws 4000 questions for
 * each row and checks ranges, parts and regrouping. Both go through one helper that brings the
 * four kinds of question into the same three numbers, so one table layout serves them all. The
 * test environment has to exist before the first draw, because the scripted values are queued in
 * its random source.
 */
#include "TestSupport.h"

#include "screens/abacus/AbacusQuestions.h"

#include <QSet>
#include <QTest>

namespace {

enum class Draw { Build, Read, Addition, Subtraction };

// The whole, the first part and the second part as the screens show them: an addition
// second + first = whole, a subtraction whole - first = second.
struct Drawn {
    // Parts stay 0 for questions that only show a number.
    int whole = 0;
    int firstPart = 0;
    int secondPart = 0;
};

// Build and Read use only maxNumber and Addition and Subtraction use only rule, so the other
// argument in a table row has no effect on the result.
Drawn drawOf(Draw draw, ExchangeRule rule, int maxNumber)
{
    WholeAndPart q;
    switch (draw) {
    case Draw::Build:
        return {.whole = drawNumberToBuild(maxNumber)};
    case Draw::Read:
        return {.whole = abacus::drawNumberToRead(maxNumber)};
    case Draw::Addition:
        q = abacus::drawAddition(rule);
        break;
    case Draw::Subtraction:
        q = abacus::drawSubtraction(rule);
        break;
    }
    // The drawn part is the second one and the first is what remains: whole 23 with part 12 gives
    // 11 and 12.
    return {q.whole, q.whole - q.part, q.part};
}

} // namespace

// The test tables store Draw as a column value, which goes through Qt's metatype system. The macro
// has to stand at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(Draw)

class TestAbacusQuestions : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test pairs a test with its table by the _data suffix, so both slots have to be renamed
    // together.
    void scriptedDraws_data();
    void scriptedDraws();
    void manyDraws_data();
    void manyDraws();
};

void TestAbacusQuestions::scriptedDraws_data()
{
    QTest::addColumn<Draw>("draw");
    QTest::addColumn<ExchangeRule>("rule");
    QTest::addColumn<int>("maxNumber");
    QTest::addColumn<Draws>("script");
    QTest::addColumn<int>("whole");
    QTest::addColumn<int>("firstPart");
    QTest::addColumn<int>("secondPart");

    // Only a filler for the column, as building and reading take no rule.
    const ExchangeRule none = ExchangeRule::Either;
    // Building starts at 1 and can reach maxNumber, while the reading rows below start at 0 and
    // stop one short of it, at 98 or 18.
    QTest::newRow("build lowest") << Draw::Build << none << 99 << Draws{0.0} << 1 << 0 << 0;
    QTest::newRow("build highest") << Draw::Build << none << 99 << Draws{0.99999} << 99 << 0 << 0;
    QTest::newRow("build within 19") << Draw::Build << none << 19 << Draws{0.99999} << 19 << 0 << 0;
    QTest::newRow("read 0") << Draw::Read << none << 99 << Draws{0.0} << 0 << 0 << 0;
    QTest::newRow("read highest") << Draw::Read << none << 99 << Draws{0.99999} << 98 << 0 << 0;
    QTest::newRow("read within 19") << Draw::Read << none << 19 << Draws{0.99999} << 18 << 0 << 0;

    const ExchangeRule noCarry = ExchangeRule::Never;
    const ExchangeRule carry = ExchangeRule::Always;
    const ExchangeRule carryOrNot = ExchangeRule::Either;
    // Digits T, U of the sum, redrawn below 9 and at 10 and 11; then the part's digits below
    // T and U, redrawn while the part is 0.
    QTest::newRow("no carry: 8, 10, 11 drawn again, part 0 drawn again")
        << Draw::Addition << noCarry << 99
        << Draws{drawFor(0, 10),
                 drawFor(8, 10),
                 drawFor(1, 10),
                 drawFor(0, 10),
                 drawFor(1, 10),
                 drawFor(1, 10),
                 drawFor(2, 10),
                 drawFor(3, 10),
                 0.0,
                 0.0,
                 drawFor(1, 2),
                 drawFor(2, 3)}
        << 23 << 11 << 12;
    // The value 0.99 is spent on the part's tens digit, which can only be 0 here. The units digit
    // then gives part 4, leaving 5.
    QTest::newRow("no carry: sum 9, a tens digit of 0 still takes its draw")
        << Draw::Addition << noCarry << 99
        << Draws{drawFor(0, 10), drawFor(9, 10), 0.99, drawFor(4, 9)} << 9 << 5 << 4;
    // The whole is one of 89 values from 10 to 98, and the part starts at 5 with whole - 10
    // choices. For 10 that leaves no choice, so 0.7 still gives 5.
    QTest::newRow("carry: sum 10 is 5 + 5")
        << Draw::Addition << carry << 99 << Draws{drawFor(0, 89), 0.7} << 10 << 5 << 5;
    // Index 9 gives whole 19 and index 0 gives part 5. After the rejection the whole comes from
    // the 79 values 20 to 98: index 12 gives 32, then index 4 of 22 gives part 9, and 23 + 9
    // carries.
    QTest::newRow("carry: 5 + 14 does not carry, drawn again from 20")
        << Draw::Addition << carry << 99
        << Draws{drawFor(9, 89), drawFor(0, 9), drawFor(12, 79), drawFor(4, 22)} << 32 << 23 << 9;
    QTest::newRow("either: 15 + 30 stays")
        << Draw::Addition << carryOrNot << 99 << Draws{drawFor(35, 89), drawFor(10, 35)} << 45 << 30
        << 15;

    const ExchangeRule noBorrow = ExchangeRule::Never;
    const ExchangeRule borrowOrNot = ExchangeRule::Either;
    const ExchangeRule borrow = ExchangeRule::Always;
    // The rejected wholes take two draws each, one per digit, and none for a part. Then 4 and 7
    // make 47, and the part's digits 2 and 5 make 25, leaving 22 to take away.
    QTest::newRow("no borrow: 0, 1, 10, 11 drawn again") << Draw::Subtraction << noBorrow << 99
                                                         << Draws{0.0,
                                                                  0.0,
                                                                  0.0,
                                                                  drawFor(1, 10),
                                                                  drawFor(1, 10),
                                                                  0.0,
                                                                  drawFor(1, 10),
                                                                  drawFor(1, 10),
                                                                  drawFor(4, 10),
                                                                  drawFor(7, 10),
                                                                  drawFor(2, 4),
                                                                  drawFor(5, 7)}
                                                         << 47 << 22 << 25;
    QTest::newRow("either: 10 - 5")
        << Draw::Subtraction << borrowOrNot << 99 << Draws{drawFor(0, 89), 0.3} << 10 << 5 << 5;
    // Index 35 gives 45 and index 10 gives part 15, so 45 - 30 needs no borrow and is rejected.
    // Unlike the carry case, the second whole is again drawn from 10: index 42 gives 52, and index
    // 40 gives part 45.
    QTest::newRow("borrow: 45 - 30 drawn again, 52 - 7 stays")
        << Draw::Subtraction << borrow << 99
        << Draws{drawFor(35, 89), drawFor(10, 35), drawFor(42, 89), drawFor(40, 42)} << 52 << 7
        << 45;
}

void TestAbacusQuestions::scriptedDraws()
{
    QFETCH(Draw, draw);
    QFETCH(ExchangeRule, rule);
    QFETCH(int, maxNumber);
    QFETCH(Draws, script);
    QFETCH(int, whole);
    QFETCH(int, firstPart);
    QFETCH(int, secondPart);
    TestEnvironment env;
    pushDraws(env.random(), script);
    // Queued behind the script, so it must be the next value once the question is drawn. A draw
    // too few leaves a scripted value in front of it, and a draw too many uses it up.
    constexpr double sentinel = 0.321;
    env.random().push(sentinel);

    const Drawn q = drawOf(draw, rule, maxNumber);
    QCOMPARE(q.whole, whole);
    QCOMPARE(q.firstPart, firstPart);
    QCOMPARE(q.secondPart, secondPart);
    QCOMPARE(Rnd(), sentinel); // exactly the scripted draws were taken
}

void TestAbacusQuestions::manyDraws_data()
{
    QTest::addColumn<Draw>("draw");
    QTest::addColumn<ExchangeRule>("rule");
    QTest::addColumn<int>("maxNumber");
    QTest::addColumn<int>("lowest");
    QTest::addColumn<int>("highest");
    QTest::addColumn<int>("leastPart");
    // What the result must show, kept apart from the rule passed in. Build and Read rows fill this
    // and leastPart with values that are not checked.
    QTest::addColumn<Regroup>("regroup");

    QTest::newRow("build 99") << Draw::Build << ExchangeRule::Either << 99 << 1 << 99 << 0
                              << Regroup::Never;
    QTest::newRow("build 19") << Draw::Build << ExchangeRule::Either << 19 << 1 << 19 << 0
                              << Regroup::Never;
    QTest::newRow("read 99") << Draw::Read << ExchangeRule::Either << 99 << 0 << 98 << 0
                             << Regroup::Never;
    QTest::newRow("read 19") << Draw::Read << ExchangeRule::Either << 19 << 0 << 18 << 0
                             << Regroup::Never;
    QTest::newRow("addition without carry")
        << Draw::Addition << ExchangeRule::Never << 99 << 9 << 99 << 1 << Regroup::Never;
    QTest::newRow("addition with carry")
        << Draw::Addition << ExchangeRule::Always << 99 << 10 << 98 << 5 << Regroup::Always;
    QTest::newRow("addition with or without carry")
        << Draw::Addition << ExchangeRule::Either << 99 << 10 << 98 << 5 << Regroup::Either;
    // The lowest whole is 2, split into 1 and 1. A whole of 1 would leave only 0 for a part whose
    // units digit lies below its own.
    QTest::newRow("subtraction without borrow")
        << Draw::Subtraction << ExchangeRule::Never << 99 << 2 << 99 << 1 << Regroup::Never;
    QTest::newRow("subtraction with or without borrow")
        << Draw::Subtraction << ExchangeRule::Either << 99 << 10 << 98 << 5 << Regroup::Either;
    QTest::newRow("subtraction with borrow")
        << Draw::Subtraction << ExchangeRule::Always << 99 << 10 << 98 << 5 << Regroup::Always;
}

// Questions from the unscripted generator: every one keeps its rules whatever is drawn.
void TestAbacusQuestions::manyDraws()
{
    QFETCH(Draw, draw);
    QFETCH(ExchangeRule, rule);
    QFETCH(int, maxNumber);
    QFETCH(int, lowest);
    QFETCH(int, highest);
    QFETCH(int, leastPart);
    QFETCH(Regroup, regroup);
    TestEnvironment env;
    // Build and Read have no parts, so only their range is checked.
    const bool operation = draw == Draw::Addition || draw == Draw::Subtraction;
    QSet<int> wholes;
    QSet<bool> regrouped;
    for (int i = 0; i < 4000; ++i) {
        const Drawn q = drawOf(draw, rule, maxNumber);
        const QString what =
            QStringLiteral("%1 %2 %3").arg(q.whole).arg(q.firstPart).arg(q.secondPart);
        QVERIFY2(q.whole >= lowest && q.whole <= highest, qPrintable(what));
        wholes << q.whole;
        if (!operation)
            continue;
        QCOMPARE(q.firstPart + q.secondPart, q.whole);
        QVERIFY2(q.firstPart >= leastPart && q.secondPart >= leastPart, qPrintable(what));
        // No pair of parts without a regroup makes 10 or 11, so those are drawn again.
        if (regroup == Regroup::Never)
            QVERIFY2(q.whole != 10 && q.whole != 11, qPrintable(what));
        // With parts of at least 5, ten is only ever 5 and 5.
        if (q.whole == 10)
            QVERIFY2(q.firstPart == 5, qPrintable(what));
        // The carry is judged on the two parts, the borrow on the whole and the part taken away
        // from it.
        const bool r = draw == Draw::Addition ? unitsCarry(q.firstPart, q.secondPart)
                                              : unitsBorrow(q.whole, q.firstPart);
        if (regroup != Regroup::Either)
            QVERIFY2(r == (regroup == Regroup::Always), qPrintable(what));
        regrouped << r;
    }
    // The checks in the loop would also pass for a range that is too narrow. Seeing both ends
    // shows that the limits are really reached, which needs enough rounds for rare wholes to turn
    // up.
    QCOMPARE(wholes.contains(lowest), true);
    QCOMPARE(wholes.contains(highest), true);
    // Two entries mean that questions both with and without a regroup came up.
    if (regroup == Regroup::Either)
        QCOMPARE(regrouped.size(), 2);
}

// Provides a main without a GUI application. The moc file is included below because the class with
// Q_OBJECT is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestAbacusQuestions)
#include "test_abacus_questions.moc"
