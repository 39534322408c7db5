/*
 * Checks how a number typed out in words is judged, for the language numbers 1 to 6, and how long
 * such an answer may be. Two tables feed fixed spellings to wordsAnswerMatches: one gives a
 * verdict in each row, the other sets an accepted spelling beside a refused one.
 * longestAnswerFitsAndIsAccepted has no table; it builds its spellings from NumberWordsApart and
 * holds wordsAnswerMatches and longestWordsAnswer to the same limit. longestAnswer then pins some
 * lengths to fixed figures, so that an error shared by those functions still shows.
 */
#include "words/NumberToWords.h"
#include "words/WordsAnswer.h"

#include <QTest>

// Qt Test runs the private slots in this order and pairs a slot with its table by name alone:
// matches() gets the rows of matches_data(). Renaming one of a pair without the other leaves the
// test without its data.
class TestWordsAnswer : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void matches_data();
    void matches();
    void spellings_data();
    void spellings();
    void longestAnswerFitsAndIsAccepted();
    void longestAnswer_data();
    void longestAnswer();
};

void TestWordsAnswer::matches_data()
{
    // The types here must be exactly those QFETCH names in matches(). The numbers are qlonglong
    // because the last row goes beyond the range of an int.
    QTest::addColumn<int>("language");
    QTest::addColumn<qlonglong>("number");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("right");

    // The parameter types do the converting: streamed directly, a literal 23 would be an int and
    // would not fit the qlonglong column. The typed text goes through fromUtf8 because it holds
    // accented letters.
    auto row = [](const char* name, int language, qlonglong number, const char* typed, bool right) {
        QTest::newRow(name) << language << number << QString::fromUtf8(typed) << right;
    };
    row("Italian with its accent", 1, 23, "VENTITRÉ", true);
    row("Italian accent left out", 1, 23, "VENTITRE", true);
    row("Italian in small letters", 1, 23, "ventitré", true);
    row("Italian blanks around", 1, 23, "  VENTITRE ", true);
    // Accents are forgiven in one direction only: VENTITRÉ may lose its accent, but TRE may not
    // gain one.
    row("Italian accent the words lack", 1, 3, "TRÉ", false);
    row("Italian blank inside", 1, 23, "VENTI TRE", false);
    row("Italian hyphen inside", 1, 21, "VENT-UNO", false);
    row("Italian a letter missing", 1, 21, "VENTUN", false);
    row("Italian zero", 1, 0, "ZERO", true);

    row("English hyphen", 2, 21, "TWENTY-ONE", true);
    row("English blank", 2, 21, "TWENTY ONE", true);
    row("English nothing between", 2, 21, "TWENTYONE", true);
    // A gap is accepted only where the words are apart. TWENTY-ONE has such a place, SEVENTEEN has
    // none.
    row("English blank inside a word", 2, 17, "SEVEN TEEN", false);
    row("English trailing hyphen", 2, 21, "TWENTY-ONE-", false);
    row("English leading hyphen", 2, 21, "-TWENTY-ONE", false);
    row("English hundreds", 2, 121, "ONE HUNDRED TWENTY-ONE", true);

    row("French blanks", 3, 71, "SOIXANTE ET ONZE", true);
    row("French hyphens", 3, 71, "SOIXANTE-ET-ONZE", true);
    row("French nothing between", 3, 71, "SOIXANTEETONZE", true);
    // Each place between words is judged by itself, so one answer may mix a blank and a hyphen.
    row("French each place its own", 3, 71, "SOIXANTE ET-ONZE", true);
    row("French a word missing", 3, 71, "SOIXANTE-ONZE", false);
    row("French plural eighty", 3, 80, "QUATRE-VINGTS", true);
    row("French eighty without its s", 3, 80, "QUATRE-VINGT", false);
    row("French eighty-one without s", 3, 81, "QUATRE-VINGT-UN", true);
    row("French zero accent left out", 3, 0, "ZERO", true);

    row("German sharp s", 4, 30, "DREIßIG", true);
    row("German sharp s as SS", 4, 30, "DREISSIG", true);
    row("German capital sharp s", 4, 30, "DREI\u1E9EIG", true);
    row("German small letters", 4, 30, "dreißig", true);
    row("German one s", 4, 30, "DREISIG", false);
    row("German umlaut", 4, 35, "FÜNFUNDDREIßIG", true);
    row("German umlaut left out", 4, 35, "FUNFUNDDREISSIG", true);
    row("German blanks between", 4, 35, "FÜNF UND DREIßIG", false);
    row("German hyphens between", 4, 21, "EIN-UND-ZWANZIG", false);

    row("Spanish accent", 5, 22, "VEINTIDÓS", true);
    row("Spanish accent left out", 5, 22, "VEINTIDOS", true);
    row("Spanish twenties are one word", 5, 22, "VEINTI DOS", false);
    row("Spanish blanks", 5, 31, "TREINTA Y UNO", true);
    row("Spanish nothing between", 5, 31, "TREINTAYUNO", true);
    row("Spanish hyphens", 5, 31, "TREINTA-Y-UNO", true);
    row("Spanish blank inside a word", 5, 31, "TREIN TA Y UNO", false);
    row("Spanish old faulty words", 5, 31, "TRENTIUNO", false);

    row("Albanian accents", 6, 21, "NJËZET E NJË", true);
    row("Albanian accents left out", 6, 21, "NJEZET E NJE", true);
    row("Albanian some accents left out", 6, 21, "NJËZET E NJE", true);
    row("Albanian nothing between", 6, 21, "NJËZETENJË", true);
    row("Albanian a letter too many", 6, 21, "NJËZET E NJËË", false);
    // Leaving out the dots of an Ë is forgiven, leaving out the letter is not: this row lacks the
    // E after KAT that the next one has.
    row("Albanian a letter missing", 6, 14, "KATRMBEDHJETE", false);
    row("Albanian accent left out", 6, 14, "KATERMBEDHJETE", true);

    // Here the accent is a combining mark after a plain E, two characters where "É" is one. Both
    // forms must count as the same letter.
    row("decomposed accent", 1, 23, "VENTITRE\u0301", true);
    row("empty", 1, 5, "", false);
    row("digits", 1, 21, "21", false);
    // A number without words has no right answer, so even a message in place of the words is
    // refused when typed.
    row("no words for a negative value", 1, -1, "** Valore non calcolabile **", false);
    row("no words beyond the largest", 2, 1'000'000'000'000, "** Value not calculable **", false);
}

void TestWordsAnswer::matches()
{
    QFETCH(int, language);
    QFETCH(qlonglong, number);
    QFETCH(QString, typed);
    QFETCH(bool, right);
    // The number comes before the language here, the reverse of the columns. Both are integers, so
    // swapping them would still compile.
    QCOMPARE(wordsAnswerMatches(typed, number, language), right);
}

void TestWordsAnswer::spellings_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<qlonglong>("number");
    QTest::addColumn<QString>("accepted");
    QTest::addColumn<QString>("refused");

    // Each spelling a teacher accepts beside one that is still wrong.
    auto row = [](const char* name, int language, qlonglong number, const char* accepted,
                  const char* refused) {
        QTest::newRow(name) << language << number << QString::fromUtf8(accepted)
                            << QString::fromUtf8(refused);
    };
    row("German ue for ü, a letter too many", 4, 5, "FUENF", "FUENNF");
    row("German oe for ö, letters swapped", 4, 12, "zwoelf", "zwolef");
    row("German ue and ss, a letter missing", 4, 35, "fuenfunddreissig", "fuenfunddreisig");
    // UE stands only for a Ü: the U of UND is a plain one and may not be stretched.
    row("German ue only for ü", 4, 21, "EINUNDZWANZIG", "EINUENDZWANZIG");
    row("Italian grave for acute, another accent", 1, 23, "ventitrè", "ventitrê");
    // The pair above lets a grave stand for the acute of VENTITRÉ; TRE has no accent to replace.
    // The two rows below show that French and Spanish do not share this leniency.
    row("Italian grave only where the word has an accent", 1, 3, "TRE", "TRÈ");
    row("French keeps its acute", 3, 0, "ZÉRO", "ZÈRO");
    row("Spanish keeps its acute", 5, 23, "VEINTITRÉS", "VEINTITRÈS");
    row("hyphen with blanks, another number", 2, 21, "TWENTY - ONE", "TWENTY - TWO");
    // One gap may hold a single dash with blanks beside it, or up to two blanks without a dash, as
    // the next row shows. A second hyphen or a third blank makes the answer wrong.
    row("blank on one side, two hyphens", 2, 21, "TWENTY -ONE", "TWENTY--ONE");
    row("two blanks, three", 2, 21, "twenty  one", "twenty   one");
    row("en dash, a letter missing", 2, 21, "TWENTY\u2013ONE", "TWENTY\u2013ON");
    row("en dash with blanks, a word missing", 3, 71, "SOIXANTE \u2013 ET \u2013 ONZE",
        "SOIXANTE \u2013 ONZE");
    row("French dashes, another number", 3, 99, "QUATRE - VINGT - DIX - NEUF",
        "QUATRE - VINGT - NEUF");
    row("Spanish two blanks, another number", 5, 31, "TREINTA  Y  UNO", "TREINTA  Y  DOS");
    row("Albanian dashes with blanks, a letter too many", 6, 21, "NJEZET - E - NJE",
        "NJEZET - E - NJEE");
    row("dash at the end", 2, 21, "TWENTY - ONE", "TWENTY - ONE -");
    row("Italian one word, no dash inside", 1, 21, "VENTUNO", "VENT - UNO");
    row("German one word, no blanks inside", 4, 21, "EINUNDZWANZIG", "EIN  UND  ZWANZIG");
}

void TestWordsAnswer::spellings()
{
    QFETCH(int, language);
    QFETCH(qlonglong, number);
    QFETCH(QString, accepted);
    QFETCH(QString, refused);
    // Both checks use the same number and language, so the accepted spelling proves that the
    // refusal below comes from the spelling alone.
    QVERIFY(wordsAnswerMatches(accepted, number, language));
    QVERIFY(!wordsAnswerMatches(refused, number, language));
}

void TestWordsAnswer::longestAnswerFitsAndIsAccepted()
{
    // The longest accepted way of writing a number: a dash with two blanks on each side at
    // every place the words may be apart, two letters for every "ß" and umlaut. An answer box
    // as long as that takes every accepted answer.
    for (int language = 1; language <= 6; ++language) {
        for (int n = 0; n <= 999; ++n) {
            // For 35 in German there is no joint: FÜNFUNDDREIßIG has 14 letters, and Ü and ß each
            // grow by one, which gives FUENFUNDDREISSIG with 16. For 21 in English one joint of
            // five characters gives 6 + 5 + 3 = 14.
            const QString longest = NumberWordsApart(n, language)
                                        .join(QStringLiteral("  -  "))
                                        .replace(u'ß', QStringLiteral("SS"))
                                        .replace(u'Ü', QStringLiteral("UE"))
                                        .replace(u'Ö', QStringLiteral("OE"));
            // No data row names the failing case here, so the message must. It is kept in a
            // variable because constData() points into it while the checks run.
            const QByteArray where = QByteArray::number(language) + ' ' + longest.toUtf8();
            QVERIFY2(wordsAnswerMatches(longest, n, language), where.constData());
            // One hyphen after the last word is enough to spoil the answer, since a dash needs a
            // word on both sides.
            QVERIFY2(!wordsAnswerMatches(longest + u'-', n, language), where.constData());
            // Equality is asked for, not just enough room: a smaller result would cut off an
            // accepted answer, a larger one would promise a length that no accepted answer has.
            QCOMPARE(longestWordsAnswer(n, language), longest.size());
        }
    }
}

void TestWordsAnswer::longestAnswer_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<int>("number");
    QTest::addColumn<bool>("below100"); // the room for every number from 0 to 99 instead
    QTest::addColumn<int>("length");

    // Writing "  -  " for a joint of two blanks, a hyphen and two blanks:
    QTest::newRow("Italian, one word") << 1 << 23 << false << 8;         // VENTITRÉ
    // The four words have 3 + 7 + 6 + 3 = 19 letters and the three joints add 15, which makes 34.
    QTest::newRow("English, joints between") << 2 << 121 << false << 34; // ONE  -  HUNDRED  -  ...
    QTest::newRow("French, and between") << 3 << 71 << false << 24;      // SOIXANTE  -  ET  -  ONZE
    QTest::newRow("German, ue and ss") << 4 << 35 << false << 16;        // FUENFUNDDREISSIG
    QTest::newRow("Spanish, y between") << 5 << 31 << false << 21;       // TREINTA  -  Y  -  UNO
    QTest::newRow("Albanian, e between") << 6 << 21 << false << 20;      // NJËZET  -  E  -  NJË
    QTest::newRow("no words for a negative value") << 1 << -1 << false << 0;
    // From here on the number is only a filler, since the length covers the whole range 0 to 99.
    // Joints can outweigh letters: the French words have 18 letters, but three joints bring them
    // to 33.
    QTest::newRow("Italian below 100") << 1 << 0 << true << 16; // CINQUANTAQUATTRO
    QTest::newRow("English below 100") << 2 << 0 << true << 17; // SEVENTY  -  THREE
    QTest::newRow("French below 100") << 3 << 0 << true << 33;  // QUATRE  -  VINGT  -  DIX  -  NEUF
    QTest::newRow("German below 100") << 4 << 0 << true << 17;  // SIEBENUNDFUENFZIG
    QTest::newRow("Spanish below 100") << 5 << 0 << true << 26; // CINCUENTA  -  Y  -  CUATRO
    QTest::newRow("Albanian below 100") << 6 << 0 << true << 31; // GJASHTËDHJETË  -  E  -  GJASHTË
}

void TestWordsAnswer::longestAnswer()
{
    QFETCH(int, language);
    QFETCH(int, number);
    QFETCH(bool, below100);
    QFETCH(int, length);
    QCOMPARE(below100 ? longestWordsAnswerBelow100(language) : longestWordsAnswer(number, language),
             length);
}

QTEST_APPLESS_MAIN(TestWordsAnswer)
#include "test_words_answer.moc"
