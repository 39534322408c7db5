/*
 * Checks the written exercises' questions: for a mode, a maximum number M, a language and a text
 * lookup, writtenQuestion must give the expected caption and answer, or nothing for a mode it does
 * not know. Chance is taken out by queuing draws in the test environment before the call; they are
 * consumed in the order they were pushed. One group of tests scripts exact questions, another
 * tries the two ends of the draws for 18 modes, and the last two use language files with GetText
 * to check the wording. Qt Test runs each slot once per row of the _data slot with the same name.
 */
#include "TestSupport.h"
#include "lang/Catalogue.h"
#include "screens/written/WrittenQuestions.h"

#include <QRegularExpression>
#include <QTest>

namespace {

// An r whose draw floor(r * span) gives k.
constexpr double kTop = 0.999999;

// Takes the place of GetText where the wording does not matter. The key itself lands in the
// caption, so a row shows which text was looked up and needs no language file.
QString bracketKey(const QString& key)
{
    return "[" + key + "]";
}

} // namespace

class TestWrittenQuestions : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void question_data();
    void question();
    void staysAnswerable_data();
    void staysAnswerable();
    void unknownModeAsksNothing_data();
    void unknownModeAsksNothing();
    void oneTenOrUnitInEveryLanguage_data();
    void oneTenOrUnitInEveryLanguage();
    void timesSignInEveryLanguage_data();
    void timesSignInEveryLanguage();
};

// Each row lists its draws in the order the question takes them. The span given to drawFor is part
// of the expectation: a changed range in the question can turn the same r into another number.
void TestWrittenQuestions::question_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<int>("maxNumber");
    QTest::addColumn<int>("language");
    QTest::addColumn<QList<double>>("draws");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("answer");

    // The values must be streamed in the order and with the types of the columns above, hence the
    // conversion of mode to QString. Rows that leave out the language use 1.
    auto row = [](const char* name, const char* mode, int m, QList<double> draws,
                  const QString& caption, int answer, int language = 1) {
        QTest::newRow(name) << QString::fromLatin1(mode) << m << language << draws << caption
                            << answer;
    };

    // A draw of k out of 99 stands for the number k + 1, so 20 gives 21 and zero is not asked.
    row("1 italian 21", "1", 99, {drawFor(20, 99)}, "VENTUNO", 21);
    row("1 english 3", "1", 99, {drawFor(2, 99)}, "THREE", 3, 2);

    // Mode 2: [c] then the number's draws, then the order k (1 = tens first).
    row("2 forty tens first", "2", 99, {drawFor(2, 6), drawFor(3, 9), drawFor(1, 2)}, " 4[0034]",
        40);
    // Here c = 0 takes the number from the whole range, 39 + 1 = 40, while c = 2 in the row above
    // draws whole tens, (3 + 1) * 10. Both leave out the empty units part. The order also picks
    // the keys: 0034 and 0035 with tens first, 0036 and 0037 with units first.
    row("2 forty units first", "2", 99, {drawFor(0, 6), drawFor(39, 99), drawFor(0, 2)}, " 4[0037]",
        40);
    // c = 3 draws units alone, 6 + 1 = 7, and the tens part is left out.
    row("2 seven tens first", "2", 99, {drawFor(3, 6), drawFor(6, 9), drawFor(1, 2)}, " 7[0035]",
        7);
    row("2 seven units first", "2", 99, {drawFor(3, 6), drawFor(6, 9), drawFor(0, 2)}, " 7[0036]",
        7);
    row("2 both tens first", "2", 99, {drawFor(5, 6), drawFor(34, 99), drawFor(1, 2)},
        " 3[0034] 5[0035]", 35);
    row("2 both units first", "2", 99, {drawFor(4, 6), drawFor(34, 99), drawFor(0, 2)},
        " 5[0036] 3[0037]", 35);
    // Only one ten fits in 19, so even the top draw gives 10. A count of one has its own key, 0065
    // in place of 0034.
    row("2 only ten below 19", "2", 19, {drawFor(2, 6), kTop, drawFor(1, 2)}, " 1[0065]", 10);

    // The draw is the left neighbour: k = 0 shows 0 and 2 around the answer 1. The span is M - 2,
    // so the right neighbour ends at 98.
    row("3 lowest", "3", 99, {drawFor(0, 97)}, " 0 _______ 2", 1);
    row("3 highest", "3", 99, {kTop}, " 96 _______ 98", 97);
    row("4 lowest", "4", 99, {drawFor(0, 99)}, " 0 ___", 1);
    row("4 highest", "4", 99, {kTop}, " 98 ___", 99);
    // M limits the answer, not the number shown: k = 98 gives the answer 99 and shows 100.
    row("5 before 100", "5", 99, {drawFor(98, 99)}, "  ___  100", 99);
    row("5 lowest", "5", 19, {drawFor(0, 19)}, "  ___  2", 1);
    // 34 + 1 = 35 splits into 3 tens and 5 units. A zero digit drops its whole bracket along with
    // the plus sign, as the next two rows show for 30 and 7.
    row("6 tens and units", "6", 99, {drawFor(34, 99)}, "(10 [0087]  3) + (1 [0087]  5) = ", 35);
    row("6 tens only", "6", 99, {drawFor(29, 99)}, "(10 [0087]  3) = ", 30);
    row("6 units only", "6", 99, {drawFor(6, 99)}, "(1 [0087]  7) = ", 7);

    row("7 lowest", "7", 99, {drawFor(0, 99)}, " 0 + 1 = ", 1);
    row("7 highest", "7", 99, {drawFor(98, 99)}, " 98 + 1 = ", 99);
    // The first draw fixes the result and the second is taken off it: 27 + 10 = 37, then 37 - 5 =
    // 32 for the left number. This keeps the sum in range whatever units are drawn.
    row("8 worked", "8", 99, {drawFor(27, 88), drawFor(5, 10)}, " 32 +  5 = ", 37);
    row("9 lowest", "9", 99, {drawFor(0, 89)}, " 0 + 10 = ", 10);
    row("9 middle", "9", 99, {drawFor(37, 89)}, " 37 + 10 = ", 47);
    // The tens come first because they set the span of the other number: (2 + 1) * 10 = 30 leaves
    // 99 - 30 = 69 values, 0 to 68, so the sum stays below M.
    row("10 thirty", "10", 99, {drawFor(2, 9), drawFor(25, 69)}, " 25 +  30 = ", 55);
    row("10 ninety", "10", 99, {drawFor(8, 9), drawFor(0, 9)}, " 0 +  90 = ", 90);
    row("10 tens below 29", "10", 29, {kTop, drawFor(8, 9)}, " 8 +  20 = ", 28);
    // In modes 11, 12, 17 and 18 the first draw, out of 2, picks the kind of sum: 0 for ones, 1
    // for tens. The later spans depend on that choice.
    row("11 plus one", "11", 99, {drawFor(0, 2), drawFor(4, 99)}, " 4 + 1 = ", 5);
    row("11 plus ten", "11", 99, {drawFor(1, 2), drawFor(0, 89)}, " 0 + 10 = ", 10);
    row("12 units", "12", 99, {drawFor(0, 2), drawFor(88, 89), drawFor(9, 10)}, " 89 +  9 = ", 98);
    row("12 tens", "12", 99, {drawFor(1, 2), drawFor(0, 9), drawFor(5, 89)}, " 5 +  10 = ", 15);
    row("12 tens below 19", "12", 19, {drawFor(1, 2), kTop, drawFor(8, 9)}, " 8 +  10 = ", 18);

    row("13 highest", "13", 99, {drawFor(97, 98)}, " 99 - 1 = ", 98);
    // The answer is drawn first, 87 + 10 = 97, and the 9 is added back to give 106. The left
    // number may therefore be above M.
    row("14 highest minuend", "14", 99, {drawFor(87, 88), drawFor(9, 10)}, " 106 -  9 = ", 97);
    row("14 zero units", "14", 99, {drawFor(27, 88), drawFor(0, 10)}, " 37 -  0 = ", 37);
    row("15 highest", "15", 99, {drawFor(87, 88)}, " 107 -  10 = ", 97);
    // The left number is the tens plus a draw, with 98 - 90 = 8 values for ninety: 90 to 97. An
    // answer of 0 is allowed here.
    row("16 ninety lowest", "16", 99, {drawFor(8, 9), drawFor(0, 8)}, " 90 -  90 = ", 0);
    row("16 ninety highest", "16", 99, {drawFor(8, 9), kTop}, " 97 -  90 = ", 7);
    row("16 tens below 28", "16", 29, {kTop, kTop}, " 27 -  20 = ", 7);
    row("17 minus one", "17", 99, {drawFor(0, 2), drawFor(95, 96)}, " 97 - 1 = ", 96);
    row("17 minus ten", "17", 99, {drawFor(1, 2), drawFor(0, 87)}, " 20 - 10 = ", 10);
    // With one unit taken away the left number starts at 2, so the answer is at least 1. The plain
    // 0.0 gives the lowest unit whatever its span is.
    row("18 fewest units", "18", 99, {drawFor(0, 2), 0.0, drawFor(0, 98)}, " 2 -  1 = ", 1);
    row("18 ninety", "18", 99, {drawFor(1, 2), drawFor(8, 9), drawFor(8, 9)}, " 99 -  90 = ", 9);
    row("18 tens below 19", "18", 19, {drawFor(1, 2), kTop, kTop}, " 19 -  10 = ", 9);
}

void TestWrittenQuestions::question()
{
    QFETCH(QString, mode);
    QFETCH(int, maxNumber);
    QFETCH(int, language);
    QFETCH(QList<double>, draws);
    QFETCH(QString, caption);
    QFETCH(int, answer);

    TestEnvironment env;
    for (double r : draws)
        env.random().push(r);

    const auto question = writtenQuestion(mode, maxNumber, language, bracketKey);
    // A failed QVERIFY returns from the slot, so the empty optional is not dereferenced below.
    QVERIFY(question.has_value());
    QCOMPARE(question->caption, caption);
    QCOMPARE(question->answer, answer);
    // Exactly the scripted draws were taken, so a draw out of order or too many shows.
    QVERIFY(env.random().exhausted());
}

void TestWrittenQuestions::staysAnswerable_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("maxNumber");
    QTest::addColumn<double>("r");

    // 0.0 and kTop drive every draw of a question to its lowest or highest value. M = 19 and 20
    // lie on either side of the point where a second whole ten fits.
    for (int mode = 1; mode <= 18; ++mode) {
        for (int m : {19, 20, 99}) {
            for (double r : {0.0, kTop}) {
                QTest::addRow("mode %d M %d r %g", mode, m, r) << mode << m << r;
            }
        }
    }
}

void TestWrittenQuestions::staysAnswerable()
{
    QFETCH(int, mode);
    QFETCH(int, maxNumber);
    QFETCH(double, r);

    // Lowest answer and distance of the highest answer below M, for modes 1 to 18.
    struct Range {
        int low;
        int belowMax;
    };
    // Indexed by mode - 1, so the order must follow the modes. Mode 16 has {0, 12}: its largest
    // answer is M - 2 less one ten, which for 99 is 97 - 10 = 87.
    static constexpr Range ranges[] = {{1, 0}, {1, 0},  {1, 2},  {1, 0},  {1, 0}, {1, 0},
                                       {1, 0}, {10, 2}, {10, 1}, {10, 1}, {1, 0}, {10, 1},
                                       {1, 1}, {10, 2}, {10, 2}, {0, 12}, {1, 3}, {1, 1}};
    const Range range = ranges[mode - 1];

    TestEnvironment env;
    // Four draws are more than these questions take, so leftovers are expected and exhausted() is
    // not checked here.
    env.random().push({r, r, r, r});
    const auto question = writtenQuestion(QString::number(mode), maxNumber, 1, bracketKey);
    QVERIFY(question.has_value());
    QVERIFY2(question->answer >= range.low && question->answer <= maxNumber - range.belowMax,
             qPrintable(question->caption));
    // A negative numeral would need a minus sign the answer box refuses.
    QVERIFY2(!question->caption.contains(QRegularExpression(QStringLiteral("-\\d"))),
             qPrintable(question->caption));

    // From mode 7 on the caption is a plain sum, so it can be worked out again from its own text:
    // " 32 +  5 = " must have the answer 37. The pattern allows several spaces before the right
    // number.
    if (mode >= 7) {
        static const QRegularExpression sum(QStringLiteral("^ (\\d+) ([+-]) +(\\d+) = $"));
        const auto match = sum.match(question->caption);
        QVERIFY2(match.hasMatch(), qPrintable(question->caption));
        const int left = match.captured(1).toInt();
        const int right = match.captured(3).toInt();
        const int result = match.captured(2) == u"+" ? left + right : left - right;
        QCOMPARE(result, question->answer);
    }
}

void TestWrittenQuestions::unknownModeAsksNothing_data()
{
    QTest::addColumn<QString>("mode");
    // "07" and " 7" would pass as 7 if the mode were read as a number; they must be refused
    // because the mode is matched as exact text.
    for (const char* mode : {"", "0", "19", "07", " 7", "x"})
        QTest::newRow(mode) << QString::fromLatin1(mode);
}

void TestWrittenQuestions::unknownModeAsksNothing()
{
    QFETCH(QString, mode);
    TestEnvironment env;
    // This draw must still be there after the call: an unknown mode may not use up any randomness.
    env.random().push(0.5);
    QVERIFY(!writtenQuestion(mode, 99, 1, bracketKey).has_value());
    QVERIFY(!env.random().exhausted());
}

// The tens-and-units question as the shipped files word it, tens first and units first; "Old"
// is a file written before the words for one ten or one unit had keys of their own.
void TestWrittenQuestions::oneTenOrUnitInEveryLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("tensFirst");
    QTest::addColumn<QString>("unitsFirst");
    struct Row {
        const char* language;
        int number;
        const char* tensFirst;
        const char* unitsFirst;
    };
    // The numbers cover one ten, one unit, both together, several tens with one unit, and tens
    // alone. The leading space of each word belongs to the language text, since the question puts
    // the count directly before it.
    static constexpr Row rows[] = {
        {"Italian", 1, " 1 unità", " 1 unità"},
        {"Italian", 10, " 1 decina", " 1 decina"},
        {"Italian", 11, " 1 decina 1 unità", " 1 unità 1 decina"},
        {"Italian", 21, " 2 decine 1 unità", " 1 unità 2 decine"},
        {"Italian", 31, " 3 decine 1 unità", " 1 unità 3 decine"},
        {"Italian", 40, " 4 decine", " 4 decine"},
        {"English", 1, " 1 one", " 1 one"},
        {"English", 10, " 1 ten", " 1 ten"},
        {"English", 11, " 1 ten 1 one", " 1 one 1 ten"},
        {"English", 21, " 2 tens 1 one", " 1 one 2 tens"},
        {"English", 31, " 3 tens 1 one", " 1 one 3 tens"},
        {"English", 40, " 4 tens", " 4 tens"},
        {"French", 1, " 1 unité", " 1 unité"},
        {"French", 10, " 1 dizaine", " 1 dizaine"},
        {"French", 11, " 1 dizaine 1 unité", " 1 unité 1 dizaine"},
        {"French", 21, " 2 dizaines 1 unité", " 1 unité 2 dizaines"},
        {"French", 31, " 3 dizaines 1 unité", " 1 unité 3 dizaines"},
        {"French", 40, " 4 dizaines", " 4 dizaines"},
        {"German", 1, " 1 Einer", " 1 Einer"},
        {"German", 10, " 1 Zehner", " 1 Zehner"},
        {"German", 11, " 1 Zehner 1 Einer", " 1 Einer 1 Zehner"},
        {"German", 21, " 2 Zehner 1 Einer", " 1 Einer 2 Zehner"},
        {"German", 31, " 3 Zehner 1 Einer", " 1 Einer 3 Zehner"},
        {"German", 40, " 4 Zehner", " 4 Zehner"},
        {"Spanish", 1, " 1 unidad", " 1 unidad"},
        {"Spanish", 10, " 1 decena", " 1 decena"},
        {"Spanish", 11, " 1 decena 1 unidad", " 1 unidad 1 decena"},
        {"Spanish", 21, " 2 decenas 1 unidad", " 1 unidad 2 decenas"},
        {"Spanish", 31, " 3 decenas 1 unidad", " 1 unidad 3 decenas"},
        {"Spanish", 40, " 4 decenas", " 4 decenas"},
        {"Albanian", 1, " 1 njëshe", " 1 njëshe"},
        {"Albanian", 10, " 1 dhjetëshe", " 1 dhjetëshe"},
        {"Albanian", 11, " 1 dhjetëshe 1 njëshe", " 1 njëshe 1 dhjetëshe"},
        {"Albanian", 21, " 2 dhjetëshe 1 njëshe", " 1 njëshe 2 dhjetëshe"},
        {"Albanian", 31, " 3 dhjetëshe 1 njëshe", " 1 njëshe 3 dhjetëshe"},
        {"Albanian", 40, " 4 dhjetëshe", " 4 dhjetëshe"},
        {"Old", 11, " 1 decine 1 unità", " 1 unità 1 decine"},
        {"Old", 21, " 2 decine 1 unità", " 1 unità 2 decine"},
    };
    // The wordings hold accented letters as UTF-8, so they need fromUtf8; the language names are
    // plain ASCII.
    for (const Row& row : rows)
        QTest::addRow("%s %d", row.language, row.number)
            << QString::fromLatin1(row.language) << row.number << QString::fromUtf8(row.tensFirst)
            << QString::fromUtf8(row.unitsFirst);
}

void TestWrittenQuestions::oneTenOrUnitInEveryLanguage()
{
    QFETCH(QString, language);
    QFETCH(int, number);
    QFETCH(QString, tensFirst);
    QFETCH(QString, unitsFirst);
    TestEnvironment env;
    // The file has just the four general keys, so one ten must fall back to the plural " decine".
    // The bytes c3 a0 are "à" in UTF-8.
    if (language == u"Old")
        env.writeFile("Old.lng", "[Strings]\r\n0034=\" decine\"\r\n0035=\" unit\xc3\xa0\"\r\n"
                                 "0036=\" unit\xc3\xa0\"\r\n0037=\" decine\"\r\n");
    else
        env.copyShipped(language + ".lng");
    languageState().CurrentLanguage = language;
    // Any number from 1 to 99, then the order: 1 puts the tens first.
    for (const auto& [order, expected] : {std::pair{1, tensFirst}, {0, unitsFirst}}) {
        // c = 0 takes the number from the whole range, so 21 is scripted as a draw of 20 out of
        // 99. Each pass must use up its three draws, or the second one would start with a
        // leftover.
        env.random().push({drawFor(0, 6), drawFor(number - 1, 99), drawFor(order, 2)});
        const auto question = writtenQuestion(QStringLiteral("2"), 99, 1, GetText);
        QVERIFY(question.has_value());
        QCOMPARE(question->caption, expected);
        QCOMPARE(question->answer, number);
    }
}

void TestWrittenQuestions::timesSignInEveryLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("caption");
    // The rows all ask for 35 and differ in the multiplication sign alone.
    QTest::newRow("Italian") << "Italian" << QStringLiteral("(10 x  3) + (1 x  5) = ");
    QTest::newRow("English") << "English" << QStringLiteral("(10 \u00D7  3) + (1 \u00D7  5) = ");
    QTest::newRow("French") << "French" << QStringLiteral("(10 \u00D7  3) + (1 \u00D7  5) = ");
    QTest::newRow("German") << "German" << QStringLiteral("(10 \u00B7  3) + (1 \u00B7  5) = ");
    QTest::newRow("Spanish") << "Spanish" << QStringLiteral("(10 \u00D7  3) + (1 \u00D7  5) = ");
    QTest::newRow("Albanian") << "Albanian" << QStringLiteral("(10 \u00B7  3) + (1 \u00B7  5) = ");
    // A file of its own without the sign keeps the design's.
    QTest::newRow("Old") << "Old" << QStringLiteral("(10 x  3) + (1 x  5) = ");
}

void TestWrittenQuestions::timesSignInEveryLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, caption);
    TestEnvironment env;
    // The file has a [Strings] section but no key 0087, the one the sign is looked up under.
    if (language == u"Old")
        env.writeFile("Old.lng", "[Strings]\r\n0034=\" decine\"\r\n");
    else
        env.copyShipped(language + ".lng");
    languageState().CurrentLanguage = language;
    env.random().push(drawFor(34, 99));
    const auto question = writtenQuestion(QStringLiteral("6"), 99, 1, GetText);
    QVERIFY(question.has_value());
    QCOMPARE(question->caption, caption);
    QCOMPARE(question->answer, 35);
}

// Runs the tests on a QCoreApplication, so no display is needed. The .moc include below is
// required because the Q_OBJECT class is defined in a source file.
QTEST_GUILESS_MAIN(TestWrittenQuestions)
#include "test_written_questions.moc"
