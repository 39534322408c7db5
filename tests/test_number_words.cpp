/*
 * Checks the spelling of whole numbers as words in six languages, for a number given as an integer
 * or as typed text, and the reading of a language number from a setting's text. The data functions
 * fill tables of inputs and expected results, and the test function of the same name runs once per
 * row and makes one comparison. A last sweep needs no table: it puts the numbers 0 to 999 through
 * each language and checks properties of the words instead of exact spellings. Languages are
 * numbered from 1 while the shared arrays count from 0, so index and language differ by one
 * throughout.
 */
#include "words/NumberToWords.h"

#include <QSet>
#include <QTest>

#include <array>

namespace {

// Used only to label rows and failure messages; the entry for language n stands at n - 1.
constexpr std::array<const char*, 6> LanguageNames = {"Italian", "English", "French",
                                                      "German",  "Spanish", "Albanian"};

// The expected text for a refused number, again at language - 1. Spanish shares the English text
// and Albanian the Italian one, so a refusal in those two cannot show which of the two languages
// produced it.
const std::array<QString, 6> Refusals = {
    QStringLiteral("** Valore non calcolabile **"), QStringLiteral("** Value not calculable **"),
    QStringLiteral("** Valeur pas calculable **"),  QStringLiteral("** Unberechenbarer Wert **"),
    QStringLiteral("** Value not calculable **"),   QStringLiteral("** Valore non calcolabile **")};

// One number with its spelling in the six languages. Position i in words belongs to language i +
// 1, so the order of the initialisers carries meaning; a row with too few words would leave null
// pointers, which turn into empty expected strings.
struct WorkedRow {
    long long value;
    std::array<const char*, 6> words; // Italian, English, French, German, Spanish, Albanian
};

// UTF-8 literals: the words carry accents, umlauts and sharp s.
const WorkedRow WorkedResults[] = {
    {0, {"Zero", "Zero", "Zéro", "Null", "CERO", "ZERO"}},
    {1, {"Uno", "One", "Un", "Eins", "UNO", "NJË"}},
    {17, {"Diciassette", "Seventeen", "DixSept", "Siebzehn", "DIECISIETE", "SHTATËMBËDHJETË"}},
    {20, {"Venti", "Twenty", "Vingt", "Zwanzig", "VEINTE", "NJËZET"}},
    {21, {"VentUno", "TwentyOne", "VingtEtUn", "EinUndZwanzig", "VEINTIUNO", "NJËZET E NJË"}},
    {28, {"VentOtto", "TwentyEight", "VingtHuit", "AchtUndZwanzig", "VEINTIOCHO", "NJËZET E TETË"}},
    {71,
     {"SettantUno", "SeventyOne", "SoixanteEtOnze", "EinUndSiebzig", "SETENTA Y UNO",
      "SHTATËDHJETË E NJË"}},
    {80, {"Ottanta", "Eighty", "QuatreVingts", "Achtzig", "OCHENTA", "TETËDHJETË"}},
    {81,
     {"OttantUno", "EightyOne", "QuatreVingtUn", "EinUndAchtzig", "OCHENTA Y UNO",
      "TETËDHJETË E NJË"}},
    {99,
     {"NovantaNove", "NinetyNine", "QuatreVingtDixNeuf", "NeunUndNeunzig", "NOVENTA Y NUEVE",
      "NËNTËDHJETË E NËNTË"}},
    {100, {"Cento", "OneHundred", "Cent", "Hundert", "CIEN", "NJËQIND"}},
    {101, {"CentoUno", "OneHundredOne", "CentUn", "HundertEins", "CIENTO UNO", "NJËQIND E NJË"}},
    {121,
     {"CentoVentUno", "OneHundredTwentyOne", "CentVingtEtUn", "HundertEinUndZwanzig",
      "CIENTO VEINTIUNO", "NJËQIND E NJËZET E NJË"}},
    {1'000, {"Mille", "OneThousand", "Mille", "Tausend", "MIL", "NJË MIJË"}},
    {1'001, {"MilleUno", "OneThousandOne", "MilleUn", "TausendEins", "MIL UNO", "NJË MIJË E NJË"}},
    {2'001,
     {"DueMilaUno", "TwoThousandOne", "DeuxMilleUn", "ZweiTausendEins", "DOS MIL UNO",
      "DY MIJË E NJË"}},
    {21'000,
     {"VentUnoMila", "TwentyOneThousand", "VingtEtUnMille", "EinUndZwanzigTausend", "VEINTIÚN MIL",
      "NJËZET E NJË MIJË"}},
    {1'000'000, {"UnMilione", "OneMillion", "UnMillion", "EineMillion", "UN MILLÓN", "NJË MILION"}},
    {2'000'000,
     {"DueMilioni", "TwoMillion", "DeuxMillions", "ZweiMillionen", "DOS MILLONES", "DY MILIONË"}},
};

} // namespace

// Qt Test runs the private slots as tests and pairs a slot with its data function by the "_data"
// suffix, so the two must be renamed together.
class TestNumberWords : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void numberWords_data();
    void numberWords();
    void textValue_data();
    void textValue();
    void languageNumber_data();
    void languageNumber();
    void everyNumberBelowThousandHasWords();
};

void TestNumberWords::numberWords_data()
{
    // The values streamed into a row must match these column types in order and type, which is why
    // the numbers below carry LL: a plain int would not fit a qlonglong column.
    QTest::addColumn<qlonglong>("value");
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("expected");

    for (const WorkedRow& row : WorkedResults) {
        // Each worked number becomes six rows, named like "21 German", so a failure names both the
        // number and the language.
        for (int i = 0; i < 6; ++i)
            QTest::addRow("%lld %s", row.value, LanguageNames[i])
                << qlonglong(row.value) << i + 1 << QString::fromUtf8(row.words[i]);
    }

    // Twelve nines is the largest number that has words and fills all four groups of three digits;
    // together with the 10^12 rows further down it fixes the upper limit from both sides.
    QTest::newRow("largest Italian")
        << 999'999'999'999LL << 1
        << QStringLiteral("NovecentoNovantaNoveMiliardiNovecentoNovantaNoveMilioni"
                          "NovecentoNovantaNoveMilaNovecentoNovantaNove");
    QTest::newRow("largest German")
        << 999'999'999'999LL << 4
        << QStringLiteral("NeunhundertNeunUndNeunzigMilliardenNeunhundertNeunUndNeunzigMillionen"
                          "NeunhundertNeunUndNeunzigTausendNeunhundertNeunUndNeunzig");
    QTest::newRow("one billion English") << 1'000'000'000LL << 2 << QStringLiteral("OneBillion");
    // The groups are 1, 001, 001 and 001: Milliard and Million take "Un" before them, the thousand
    // is a bare "Mille", and the last group gives the final "Un".
    QTest::newRow("every group a one French")
        << 1'001'001'001LL << 3 << QStringLiteral("UnMilliardUnMillionMilleUn");
    // A thousand millions has a scale word of its own here, with a plural in the next row, and is
    // not spelled as "MIL MILLONES".
    QTest::newRow("one billion Spanish") << 1'000'000'000LL << 5 << QStringLiteral("UN MILLARDO");
    QTest::newRow("two billion Spanish") << 2'000'000'000LL << 5 << QStringLiteral("DOS MILLARDOS");
    QTest::newRow("two billion French") << 2'000'000'000LL << 3 << QStringLiteral("DeuxMilliards");
    QTest::newRow("two billion English") << 2'000'000'000LL << 2 << QStringLiteral("TwoBillion");
    QTest::newRow("largest Albanian")
        << 999'999'999'999LL << 6
        << QString::fromUtf8("NËNTËQIND E NËNTËDHJETË E NËNTË MILIARË E NËNTËQIND E NËNTËDHJETË E "
                             "NËNTË MILIONË E NËNTËQIND E NËNTËDHJETË E NËNTË MIJË E NËNTËQIND E "
                             "NËNTËDHJETË E NËNTË");
    QTest::newRow("one billion Albanian")
        << 1'000'000'000LL << 6 << QString::fromUtf8("NJË MILIAR");

    // Italian elides a tens word before 1 and 8, a hundreds word before 8 and the eighties.
    QTest::newRow("23 Italian") << 23LL << 1 << QString::fromUtf8("VentiTré");
    QTest::newRow("11 Italian") << 11LL << 1 << QStringLiteral("Undici");
    // "Cento" gives way to the "O" of "Otto" and "Ottanta", not to the "U" of "Uno".
    QTest::newRow("108 Italian") << 108LL << 1 << QStringLiteral("CentOtto");
    // Both joins lose a vowel: "Cento" drops its "o" before "Ottanta", which in turn drops its "a"
    // before "Otto".
    QTest::newRow("188 Italian") << 188LL << 1 << QStringLiteral("CentOttantOtto");
    QTest::newRow("111 Italian") << 111LL << 1 << QStringLiteral("CentoUndici");
    QTest::newRow("880 Italian") << 880LL << 1 << QStringLiteral("OttocentOttanta");
    QTest::newRow("38 Italian") << 38LL << 1 << QStringLiteral("TrentOtto");

    // Only a group of exactly "001" takes the singular scale word.
    QTest::newRow("2,000 Italian") << 2'000LL << 1 << QStringLiteral("DueMila");
    // The thousands group is 101: it ends in one but is not "001", so it is written out and
    // followed by the plural "Mila".
    QTest::newRow("101,000 Italian") << 101'000LL << 1 << QStringLiteral("CentoUnoMila");
    // Groups 1, 001 and 000: the middle one becomes "Mille" without "Un", and the empty last one
    // adds nothing.
    QTest::newRow("1,001,000 Italian") << 1'001'000LL << 1 << QStringLiteral("UnMilioneMille");
    QTest::newRow("1,001,000 Albanian")
        << 1'001'000LL << 6 << QString::fromUtf8("NJË MILION E NJË MIJË");

    // German "s" only after a final lone "Ein".
    QTest::newRow("1,001 German") << 1'001LL << 4 << QStringLiteral("TausendEins");
    QTest::newRow("2,000 German") << 2'000LL << 4 << QStringLiteral("ZweiTausend");
    // Million is feminine, hence "Eine"; the thousands group is zero and leaves no word, and the
    // closing 1 gets its "s".
    QTest::newRow("1,000,001 German") << 1'000'001LL << 4 << QStringLiteral("EineMillionEins");
    QTest::newRow("1,000,000,000 German")
        << 1'000'000'000LL << 4 << QStringLiteral("EineMilliarde");
    QTest::newRow("35 German") << 35LL << 4 << QString::fromUtf8("FünfUndDreißig");

    // Spanish writes its words apart with one blank, never one at the end; "UNO" before a
    // scale word is "UN".
    QTest::newRow("2,000 Spanish") << 2'000LL << 5 << QStringLiteral("DOS MIL");
    QTest::newRow("31 Spanish") << 31LL << 5 << QStringLiteral("TREINTA Y UNO");
    QTest::newRow("45 Spanish") << 45LL << 5 << QStringLiteral("CUARENTA Y CINCO");
    // A last group of exactly 100 is "CIEN", whereas 101 begins with "CIENTO".
    QTest::newRow("200,100 Spanish") << 200'100LL << 5 << QStringLiteral("DOSCIENTOS MIL CIEN");
    // The shortening to "UN" goes by the end of the group, not by the whole group being 1: 101
    // gives "CIENTO UN" before "MIL".
    QTest::newRow("101,000 Spanish") << 101'000LL << 5 << QStringLiteral("CIENTO UN MIL");
    QTest::newRow("31,000,000 Spanish")
        << 31'000'000LL << 5 << QStringLiteral("TREINTA Y UN MILLONES");
    QTest::newRow("22,000 Spanish") << 22'000LL << 5 << QString::fromUtf8("VEINTIDÓS MIL");

    // French "s" of "Vingts" and "Cents" stays only at the end and before the nouns Millions
    // and Milliards; "Trois" keeps its own.
    QTest::newRow("2,000 French") << 2'000LL << 3 << QStringLiteral("DeuxMille");
    QTest::newRow("3,000 French") << 3'000LL << 3 << QStringLiteral("TroisMille");
    // "Mille" is no noun in this rule, so "Vingts" loses its "s" here but keeps it before
    // "Millions" below.
    QTest::newRow("80,000 French") << 80'000LL << 3 << QStringLiteral("QuatreVingtMille");
    QTest::newRow("200,000 French") << 200'000LL << 3 << QStringLiteral("DeuxCentMille");
    // Both cases in one number: "Cent" is followed by more words and loses its "s", while "Vingts"
    // ends the number and keeps it.
    QTest::newRow("280 French") << 280LL << 3 << QStringLiteral("DeuxCentQuatreVingts");
    QTest::newRow("200,000,000 French")
        << 200'000'000LL << 3 << QStringLiteral("DeuxCentsMillions");
    QTest::newRow("80,000,000 French")
        << 80'000'000LL << 3 << QStringLiteral("QuatreVingtsMillions");

    // Italian "tre" takes its accent only at the very end of a longer number.
    QTest::newRow("23,000 Italian") << 23'000LL << 1 << QStringLiteral("VentiTreMila");
    // The same digit twice: the 3 of the thousands stays "Tre", and only the last one is accented.
    QTest::newRow("3,003 Italian") << 3'003LL << 1 << QString::fromUtf8("TreMilaTré");
    QTest::newRow("3 Italian") << 3LL << 1 << QStringLiteral("Tre");
    QTest::newRow("2,100 Albanian") << 2'100LL << 6 << QString::fromUtf8("DY MIJË E NJËQIND");

    QTest::newRow("2,000 English") << 2'000LL << 2 << QStringLiteral("TwoThousand");
    QTest::newRow("40 Albanian") << 40LL << 6 << QStringLiteral("DYZET");

    // Out of range, in the language's own refusal text.
    QTest::newRow("10^12 Italian") << 1'000'000'000'000LL << 1 << Refusals[0];
    QTest::newRow("10^12 German") << 1'000'000'000'000LL << 4 << Refusals[3];
    QTest::newRow("-1 French") << -1LL << 3 << Refusals[2];
    // The sign leads to a refusal; the words for 21 must not appear without it.
    QTest::newRow("-21 Spanish") << -21LL << 5 << Refusals[4];

    // A language outside 1..6 falls back to Italian, table and rules alike.
    QTest::newRow("21 language 0") << 21LL << 0 << QStringLiteral("VentUno");
    QTest::newRow("1,000 language 9") << 1'000LL << 9 << QStringLiteral("Mille");
    QTest::newRow("-1 language 9") << -1LL << 9 << Refusals[0];
}

void TestNumberWords::numberWords()
{
    QFETCH(qlonglong, value);
    QFETCH(int, language);
    QFETCH(QString, expected);
    QCOMPARE(NumberToWords(value, language), expected);
}

// These rows go to the overload that takes text, which must decide whether the text is a plain
// whole number before it can be spelled.
void TestNumberWords::textValue_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("expected");

    QTest::newRow("plain") << QStringLiteral("21") << 1 << QStringLiteral("VentUno");
    QTest::newRow("surrounding blanks")
        << QStringLiteral("  21 ") << 4 << QStringLiteral("EinUndZwanzig");
    QTest::newRow("zero") << QStringLiteral("0") << 5 << QStringLiteral("CERO");
    // Sixteen characters but a value of 1,001: the limit applies to the value, not to the length
    // of the text.
    QTest::newRow("leading zeros")
        << QStringLiteral("0000000000001001") << 2 << QStringLiteral("OneThousandOne");
    QTest::newRow("largest") << QStringLiteral("999999999999") << 3
                             << QStringLiteral("NeufCentQuatreVingtDixNeufMilliardsNeufCent"
                                               "QuatreVingtDixNeufMillionsNeufCentQuatreVingtDix"
                                               "NeufMilleNeufCentQuatreVingtDixNeuf");

    QTest::newRow("13 digits") << QStringLiteral("1000000000000") << 1 << Refusals[0];
    // Thirty digits do not fit in a long long, so this must end in a refusal and not in a wrapped
    // or cut-off number; the 13 digits above would still fit.
    QTest::newRow("beyond long long")
        << QStringLiteral("123456789012345678901234567890") << 2 << Refusals[1];
    QTest::newRow("negative") << QStringLiteral("-3") << 3 << Refusals[2];
    // QString::toLongLong reads "+3" as 3, so a successful conversion alone is not enough to
    // accept a text.
    QTest::newRow("plus sign") << QStringLiteral("+3") << 4 << Refusals[3];
    QTest::newRow("fraction") << QStringLiteral("1.5") << 4 << Refusals[3];
    QTest::newRow("decimal comma") << QStringLiteral("1,5") << 5 << Refusals[4];
    // Blanks are dropped only around the number; one between digits makes the text invalid.
    QTest::newRow("digit grouping") << QStringLiteral("1 000") << 2 << Refusals[1];
    QTest::newRow("exponent") << QStringLiteral("1e3") << 6 << Refusals[5];
    QTest::newRow("hexadecimal") << QStringLiteral("0x10") << 1 << Refusals[0];
    QTest::newRow("letters") << QStringLiteral("abc") << 6 << Refusals[5];
    // No digits at all is a refusal, not zero, for a null string as well as for one that is empty
    // once its blanks are gone.
    QTest::newRow("empty") << QString() << 2 << Refusals[1];
    QTest::newRow("blanks only") << QStringLiteral("   ") << 3 << Refusals[2];
    QTest::newRow("letters language 0") << QStringLiteral("abc") << 0 << Refusals[0];
    QTest::newRow("fraction language 9") << QStringLiteral("2.5") << 9 << Refusals[0];
}

void TestNumberWords::textValue()
{
    QFETCH(QString, text);
    QFETCH(int, language);
    QFETCH(QString, expected);
    QCOMPARE(NumberToWords(text, language), expected);
}

// The texts "1" to "6" give their own number and the other texts tried here give 1, Italian, the
// same fallback that the spelling itself uses.
void TestNumberWords::languageNumber_data()
{
    QTest::addColumn<QString>("wordsLanguage");
    QTest::addColumn<int>("expected");

    for (int i = 1; i <= 6; ++i)
        QTest::addRow("%d", i) << QString::number(i) << i;
    QTest::newRow("0") << QStringLiteral("0") << 1;
    QTest::newRow("7") << QStringLiteral("7") << 1;
    // The whole text counts: taking just the last digit would give 6, and dropping the sign in the
    // row after next would give 4.
    QTest::newRow("16") << QStringLiteral("16") << 1;
    QTest::newRow("-4") << QStringLiteral("-4") << 1;
    QTest::newRow("empty") << QString() << 1;
    QTest::newRow("letter") << QStringLiteral("x") << 1;
}

void TestNumberWords::languageNumber()
{
    QFETCH(QString, wordsLanguage);
    QFETCH(int, expected);
    QCOMPARE(wordsLanguageNumber(wordsLanguage), expected);
}

// Catches gaps and clashes that the chosen examples could miss, over 6 x 1,000 numbers. The first
// failed check ends the function, so later numbers and languages then go untested.
void TestNumberWords::everyNumberBelowThousandHasWords()
{
    for (int language = 1; language <= 6; ++language) {
        // A fresh set for each language, since two languages may share a word: 0 is "Zero" in both
        // Italian and English.
        QSet<QString> seen;
        for (int n = 0; n <= 999; ++n) {
            const QString words = NumberToWords(n, language);
            // Names the case in a failure, for example "German 21: EinUndZwanzig". It is kept in a
            // variable because constData() points into it.
            const QByteArray where = QByteArray(LanguageNames[language - 1]) + ' ' +
                                     QByteArray::number(n) + ": " + words.toUtf8();
            QVERIFY2(!words.isEmpty(), where.constData());
            QVERIFY2(words != Refusals[language - 1], where.constData());
            // Guards the joining of words in the languages that write them apart, where an empty
            // part could leave a stray blank at an end or a double one inside.
            QVERIFY2(!words.startsWith(u' ') && !words.endsWith(u' '), where.constData());
            QVERIFY2(!words.contains(QStringLiteral("  ")), where.constData());
            // Two numbers written alike would make a typed answer ambiguous.
            QVERIFY2(!seen.contains(words), where.constData());
            // Must follow the check above, or each number would be found as its own duplicate.
            seen.insert(words);
        }
    }
}

// Makes a main() without an application object, as these tests need no event loop or window.
QTEST_APPLESS_MAIN(TestNumberWords)
#include "test_number_words.moc"
