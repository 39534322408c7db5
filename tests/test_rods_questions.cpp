/*
 * Checks the drawing of rods questions in two ways. Scripted draws pushed into the
 * TestEnvironment's generator must give one known question and be used up; thousands of unscripted
 * draws must then keep within the bounds of their exchange rule. Before each test slot, Qt Test
 * calls the slot of the same name ending in _data and runs the test once per row. Each run makes
 * its own TestEnvironment before drawing, so no script reaches the next row.
 */
#include "RodsDraws.h"
#include "TestSupport.h"
#include "screens/rods/RodsQuestions.h"

#include <QTest>

class TestRodsQuestions : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void wholeAndPart_data();
    void wholeAndPart();
    void manyDraws_data();
    void manyDraws();
    void numbersWithinTheLargest_data();
    void numbersWithinTheLargest();
};

void TestRodsQuestions::wholeAndPart_data()
{
    QTest::addColumn<ExchangeRule>("rule");
    QTest::addColumn<Draws>("draws");
    QTest::addColumn<int>("whole");
    QTest::addColumn<int>("part");
    QTest::addColumn<bool>("exchange");

    using enum ExchangeRule;
    // No exchange means no digit of the part exceeds the whole's: 57 and 23 leave 5 - 2 = 3 tens
    // and 7 - 3 = 4 units.
    QTest::newRow("without: 57 and 23") << Never << withoutExchange(57, 23) << 57 << 23 << false;
    QTest::newRow("without: units only") << Never << withoutExchange(5, 3) << 5 << 3 << false;
    QTest::newRow("without: tens only") << Never << withoutExchange(60, 40) << 60 << 40 << false;
    QTest::newRow("without: 0, 1, 10 and 11 drawn again")
        << Never
        << Draws{drawFor(0, 10), drawFor(0, 10), drawFor(0, 10), drawFor(1, 10),
                 drawFor(1, 10), drawFor(0, 10), drawFor(1, 10), drawFor(1, 10)} +
               withoutExchange(34, 12)
        << 34 << 12 << false;
    // The digits 2 and 5 make 25. The part's digits are then drawn below 2 and below 5: 0 and 0
    // are refused, 1 and 3 make 13. The whole is kept.
    QTest::newRow("without: a part of 0 drawn again alone")
        << Never << Draws{drawFor(2, 10), drawFor(5, 10), drawFor(0, 2),
                          drawFor(0, 5),  drawFor(1, 2),  drawFor(3, 5)}
        << 25 << 13 << false;
    QTest::newRow("with: 42 and 17") << Always << fromTwenty(42, 17) << 42 << 17 << true;
    // The units 0 and 4 force an exchange, and the rest is 6, the least that manyDraws allows
    // here.
    QTest::newRow("with: smallest whole, largest part")
        << Always << fromTwenty(20, 14) << 20 << 14 << true;
    // 45 and 12 need no exchange (5 - 2 = 3), so both numbers are drawn again.
    QTest::newRow("with: no exchange drawn again")
        << Always << fromTwenty(45, 12) + fromTwenty(98, 89) << 98 << 89 << true;
    QTest::newRow("either: once, no exchange") << Either << fromTwenty(45, 12) << 45 << 12 << false;
    QTest::newRow("either: once, an exchange") << Either << fromTwenty(61, 5) << 61 << 5 << true;
}

void TestRodsQuestions::wholeAndPart()
{
    QFETCH(ExchangeRule, rule);
    QFETCH(Draws, draws);
    QFETCH(int, whole);
    QFETCH(int, part);
    QFETCH(bool, exchange);
    TestEnvironment env;
    for (double r : draws)
        env.random().push(r);
    const WholeAndPart q = rods::drawOperation(rule);
    // Draws left over would mean that fewer attempts were made than the row scripts, even if the
    // numbers happened to match.
    QVERIFY(env.random().exhausted());
    QCOMPARE(q.whole, whole);
    QCOMPARE(q.part, part);
    QCOMPARE(q.rest(), whole - part);
    QCOMPARE(q.crossesTen(), exchange);
}

void TestRodsQuestions::manyDraws_data()
{
    QTest::addColumn<ExchangeRule>("rule");
    QTest::newRow("without an exchange") << ExchangeRule::Never;
    QTest::newRow("with an exchange") << ExchangeRule::Always;
    QTest::newRow("either") << ExchangeRule::Either;
}

// Questions from the unscripted generator keep the rules of their kind whatever is drawn.
void TestRodsQuestions::manyDraws()
{
    QFETCH(ExchangeRule, rule);
    TestEnvironment env;
    int exchanges = 0;
    const int count = 5000;
    for (int i = 0; i < count; ++i) {
        const WholeAndPart q = rods::drawOperation(rule);
        const QString text = QStringLiteral("%1 and %2").arg(q.whole).arg(q.part);
        // A negative difference is what an exchange means: 42 and 17 give 2 - 7 = -5.
        const int unitsLeft = q.whole % 10 - q.part % 10;
        QCOMPARE(q.crossesTen(), unitsLeft < 0);
        // Both numbers of the operation are at least 1, as its answer.
        QVERIFY2(q.part >= 1 && q.whole - q.part >= 1, qPrintable(text));
        if (rule == ExchangeRule::Never) {
            QVERIFY2(q.whole <= 99, qPrintable(text));
            // Each digit of the part is below the whole's, or both are 0.
            const int tensLeft = q.whole / 10 - q.part / 10;
            QVERIFY2(tensLeft > 0 || q.whole / 10 == 0, qPrintable(text));
            // A whole such as 60 passes here with any part; the count of exchanges, which must end
            // at 0, rules out 60 and 45.
            QVERIFY2(unitsLeft > 0 || q.whole % 10 == 0, qPrintable(text));
        } else {
            QVERIFY2(q.whole >= 20 && q.whole <= 98, qPrintable(text));
            QVERIFY2(q.part >= 5 && q.part <= q.whole - 6, qPrintable(text));
        }
        // Seen as an addition, an exchange is a carry: 42 is 17 + 25, and 7 + 5 makes 12.
        if (rule == ExchangeRule::Always) {
            // The units of the two addends make 10 to 18.
            const int units = q.part % 10 + (q.whole - q.part) % 10;
            QVERIFY2(units >= 10 && units <= 18, qPrintable(text));
        }
        exchanges += q.crossesTen() ? 1 : 0;
    }
    switch (rule) {
    case ExchangeRule::Never:
        QCOMPARE(exchanges, 0);
        break;
    case ExchangeRule::Always:
        QCOMPARE(exchanges, count);
        break;
    case ExchangeRule::Either:
        // Either must really mix both kinds over the run, not settle on one.
        QVERIFY(exchanges > 0 && exchanges < count);
        break;
    }
}

void TestRodsQuestions::numbersWithinTheLargest_data()
{
    QTest::addColumn<int>("maxNumber");
    QTest::newRow("19") << 19;
    QTest::newRow("49") << 49;
    QTest::newRow("99") << 99;
}

void TestRodsQuestions::numbersWithinTheLargest()
{
    QFETCH(int, maxNumber);
    TestEnvironment env;
    QSet<int> seen;
    for (int i = 0; i < 3000; ++i) {
        const int n = drawNumberToBuild(maxNumber);
        QVERIFY2(n >= 1 && n <= maxNumber, qPrintable(QString::number(n)));
        seen << n;
    }
    // With the range checked above, a set this large proves that every number from 1 to maxNumber
    // came up.
    QCOMPARE(seen.size(), maxNumber);
}

QTEST_MAIN(TestRodsQuestions)
#include "test_rods_questions.moc"
