/*
 * Checks the numbers 0 to 99 in words in six languages against one table written by hand. The
 * first test compares the program's own spelling with the table, character by character. The
 * second takes the table's words, derives other ways of typing them and requires the answer
 * checker to accept each one. Together they ensure that the words shown on the screen are also a
 * right answer when typed. Languages are numbered from 1 to 6 throughout, and the same order rules
 * the names, the table's columns and the test rows.
 */
#include "words/NumberToWords.h"
#include "words/WordsAnswer.h"

#include <QRegularExpression>
#include <QTest>

#include <array>

namespace {

// Entry language - 1 names the language, so Italian is 1 and Albanian is 6. The names only label
// the test rows, but their order must follow the columns of the table, or a failure would be
// reported under the wrong language.
constexpr std::array<const char*, 6> LanguageNames = {"Italian", "English", "French",
                                                      "German",  "Spanish", "Albanian"};

// One row of the table: a number and its spelling in each language. Rows are found by their
// position and not by searching for the number, so the row for n must stand at index n.
struct ShownRow {
    // Repeats the row's index. It is there so that asTeachersWriteThem can detect a row that is
    // missing, doubled or out of place.
    int number;
    // The literals are read as UTF-8, which matters for letters such as "Ë" and "Ü". A language
    // added here needs its name in LanguageNames and a wider loop in asTeachersWriteThem_data as
    // well.
    std::array<const char*, 6> words; // Italian, English, French, German, Spanish, Albanian
};

// The numbers in words as a teacher writes them in capitals on the board, written out as ICU
// spells them (French in its 1990 spelling, hyphens throughout) and in full capitals ("SS").
const ShownRow Shown[] = {
    {0, {"ZERO", "ZERO", "ZÉRO", "NULL", "CERO", "ZERO"}},
    {1, {"UNO", "ONE", "UN", "EINS", "UNO", "NJË"}},
    {2, {"DUE", "TWO", "DEUX", "ZWEI", "DOS", "DY"}},
    {3, {"TRE", "THREE", "TROIS", "DREI", "TRES", "TRE"}},
    {4, {"QUATTRO", "FOUR", "QUATRE", "VIER", "CUATRO", "KATËR"}},
    {5, {"CINQUE", "FIVE", "CINQ", "FÜNF", "CINCO", "PESË"}},
    {6, {"SEI", "SIX", "SIX", "SECHS", "SEIS", "GJASHTË"}},
    {7, {"SETTE", "SEVEN", "SEPT", "SIEBEN", "SIETE", "SHTATË"}},
    {8, {"OTTO", "EIGHT", "HUIT", "ACHT", "OCHO", "TETË"}},
    {9, {"NOVE", "NINE", "NEUF", "NEUN", "NUEVE", "NËNTË"}},
    {10, {"DIECI", "TEN", "DIX", "ZEHN", "DIEZ", "DHJETË"}},
    {11, {"UNDICI", "ELEVEN", "ONZE", "ELF", "ONCE", "NJËMBËDHJETË"}},
    {12, {"DODICI", "TWELVE", "DOUZE", "ZWÖLF", "DOCE", "DYMBËDHJETË"}},
    {13, {"TREDICI", "THIRTEEN", "TREIZE", "DREIZEHN", "TRECE", "TREMBËDHJETË"}},
    {14, {"QUATTORDICI", "FOURTEEN", "QUATORZE", "VIERZEHN", "CATORCE", "KATËRMBËDHJETË"}},
    {15, {"QUINDICI", "FIFTEEN", "QUINZE", "FÜNFZEHN", "QUINCE", "PESËMBËDHJETË"}},
    {16, {"SEDICI", "SIXTEEN", "SEIZE", "SECHZEHN", "DIECISÉIS", "GJASHTËMBËDHJETË"}},
    {17, {"DICIASSETTE", "SEVENTEEN", "DIX-SEPT", "SIEBZEHN", "DIECISIETE", "SHTATËMBËDHJETË"}},
    {18, {"DICIOTTO", "EIGHTEEN", "DIX-HUIT", "ACHTZEHN", "DIECIOCHO", "TETËMBËDHJETË"}},
    {19, {"DICIANNOVE", "NINETEEN", "DIX-NEUF", "NEUNZEHN", "DIECINUEVE", "NËNTËMBËDHJETË"}},
    {20, {"VENTI", "TWENTY", "VINGT", "ZWANZIG", "VEINTE", "NJËZET"}},
    {21, {"VENTUNO", "TWENTY-ONE", "VINGT-ET-UN", "EINUNDZWANZIG", "VEINTIUNO", "NJËZET E NJË"}},
    {22, {"VENTIDUE", "TWENTY-TWO", "VINGT-DEUX", "ZWEIUNDZWANZIG", "VEINTIDÓS", "NJËZET E DY"}},
    {23,
     {"VENTITRÉ", "TWENTY-THREE", "VINGT-TROIS", "DREIUNDZWANZIG", "VEINTITRÉS", "NJËZET E TRE"}},
    {24,
     {"VENTIQUATTRO", "TWENTY-FOUR", "VINGT-QUATRE", "VIERUNDZWANZIG", "VEINTICUATRO",
      "NJËZET E KATËR"}},
    {25,
     {"VENTICINQUE", "TWENTY-FIVE", "VINGT-CINQ", "FÜNFUNDZWANZIG", "VEINTICINCO",
      "NJËZET E PESË"}},
    {26,
     {"VENTISEI", "TWENTY-SIX", "VINGT-SIX", "SECHSUNDZWANZIG", "VEINTISÉIS", "NJËZET E GJASHTË"}},
    {27,
     {"VENTISETTE", "TWENTY-SEVEN", "VINGT-SEPT", "SIEBENUNDZWANZIG", "VEINTISIETE",
      "NJËZET E SHTATË"}},
    {28,
     {"VENTOTTO", "TWENTY-EIGHT", "VINGT-HUIT", "ACHTUNDZWANZIG", "VEINTIOCHO", "NJËZET E TETË"}},
    {29,
     {"VENTINOVE", "TWENTY-NINE", "VINGT-NEUF", "NEUNUNDZWANZIG", "VEINTINUEVE", "NJËZET E NËNTË"}},
    {30, {"TRENTA", "THIRTY", "TRENTE", "DREISSIG", "TREINTA", "TRIDHJETË"}},
    {31,
     {"TRENTUNO", "THIRTY-ONE", "TRENTE-ET-UN", "EINUNDDREISSIG", "TREINTA Y UNO",
      "TRIDHJETË E NJË"}},
    {32,
     {"TRENTADUE", "THIRTY-TWO", "TRENTE-DEUX", "ZWEIUNDDREISSIG", "TREINTA Y DOS",
      "TRIDHJETË E DY"}},
    {33,
     {"TRENTATRÉ", "THIRTY-THREE", "TRENTE-TROIS", "DREIUNDDREISSIG", "TREINTA Y TRES",
      "TRIDHJETË E TRE"}},
    {34,
     {"TRENTAQUATTRO", "THIRTY-FOUR", "TRENTE-QUATRE", "VIERUNDDREISSIG", "TREINTA Y CUATRO",
      "TRIDHJETË E KATËR"}},
    {35,
     {"TRENTACINQUE", "THIRTY-FIVE", "TRENTE-CINQ", "FÜNFUNDDREISSIG", "TREINTA Y CINCO",
      "TRIDHJETË E PESË"}},
    {36,
     {"TRENTASEI", "THIRTY-SIX", "TRENTE-SIX", "SECHSUNDDREISSIG", "TREINTA Y SEIS",
      "TRIDHJETË E GJASHTË"}},
    {37,
     {"TRENTASETTE", "THIRTY-SEVEN", "TRENTE-SEPT", "SIEBENUNDDREISSIG", "TREINTA Y SIETE",
      "TRIDHJETË E SHTATË"}},
    {38,
     {"TRENTOTTO", "THIRTY-EIGHT", "TRENTE-HUIT", "ACHTUNDDREISSIG", "TREINTA Y OCHO",
      "TRIDHJETË E TETË"}},
    {39,
     {"TRENTANOVE", "THIRTY-NINE", "TRENTE-NEUF", "NEUNUNDDREISSIG", "TREINTA Y NUEVE",
      "TRIDHJETË E NËNTË"}},
    {40, {"QUARANTA", "FORTY", "QUARANTE", "VIERZIG", "CUARENTA", "DYZET"}},
    {41,
     {"QUARANTUNO", "FORTY-ONE", "QUARANTE-ET-UN", "EINUNDVIERZIG", "CUARENTA Y UNO",
      "DYZET E NJË"}},
    {42,
     {"QUARANTADUE", "FORTY-TWO", "QUARANTE-DEUX", "ZWEIUNDVIERZIG", "CUARENTA Y DOS",
      "DYZET E DY"}},
    {43,
     {"QUARANTATRÉ", "FORTY-THREE", "QUARANTE-TROIS", "DREIUNDVIERZIG", "CUARENTA Y TRES",
      "DYZET E TRE"}},
    {44,
     {"QUARANTAQUATTRO", "FORTY-FOUR", "QUARANTE-QUATRE", "VIERUNDVIERZIG", "CUARENTA Y CUATRO",
      "DYZET E KATËR"}},
    {45,
     {"QUARANTACINQUE", "FORTY-FIVE", "QUARANTE-CINQ", "FÜNFUNDVIERZIG", "CUARENTA Y CINCO",
      "DYZET E PESË"}},
    {46,
     {"QUARANTASEI", "FORTY-SIX", "QUARANTE-SIX", "SECHSUNDVIERZIG", "CUARENTA Y SEIS",
      "DYZET E GJASHTË"}},
    {47,
     {"QUARANTASETTE", "FORTY-SEVEN", "QUARANTE-SEPT", "SIEBENUNDVIERZIG", "CUARENTA Y SIETE",
      "DYZET E SHTATË"}},
    {48,
     {"QUARANTOTTO", "FORTY-EIGHT", "QUARANTE-HUIT", "ACHTUNDVIERZIG", "CUARENTA Y OCHO",
      "DYZET E TETË"}},
    {49,
     {"QUARANTANOVE", "FORTY-NINE", "QUARANTE-NEUF", "NEUNUNDVIERZIG", "CUARENTA Y NUEVE",
      "DYZET E NËNTË"}},
    {50, {"CINQUANTA", "FIFTY", "CINQUANTE", "FÜNFZIG", "CINCUENTA", "PESËDHJETË"}},
    {51,
     {"CINQUANTUNO", "FIFTY-ONE", "CINQUANTE-ET-UN", "EINUNDFÜNFZIG", "CINCUENTA Y UNO",
      "PESËDHJETË E NJË"}},
    {52,
     {"CINQUANTADUE", "FIFTY-TWO", "CINQUANTE-DEUX", "ZWEIUNDFÜNFZIG", "CINCUENTA Y DOS",
      "PESËDHJETË E DY"}},
    {53,
     {"CINQUANTATRÉ", "FIFTY-THREE", "CINQUANTE-TROIS", "DREIUNDFÜNFZIG", "CINCUENTA Y TRES",
      "PESËDHJETË E TRE"}},
    {54,
     {"CINQUANTAQUATTRO", "FIFTY-FOUR", "CINQUANTE-QUATRE", "VIERUNDFÜNFZIG", "CINCUENTA Y CUATRO",
      "PESËDHJETË E KATËR"}},
    {55,
     {"CINQUANTACINQUE", "FIFTY-FIVE", "CINQUANTE-CINQ", "FÜNFUNDFÜNFZIG", "CINCUENTA Y CINCO",
      "PESËDHJETË E PESË"}},
    {56,
     {"CINQUANTASEI", "FIFTY-SIX", "CINQUANTE-SIX", "SECHSUNDFÜNFZIG", "CINCUENTA Y SEIS",
      "PESËDHJETË E GJASHTË"}},
    {57,
     {"CINQUANTASETTE", "FIFTY-SEVEN", "CINQUANTE-SEPT", "SIEBENUNDFÜNFZIG", "CINCUENTA Y SIETE",
      "PESËDHJETË E SHTATË"}},
    {58,
     {"CINQUANTOTTO", "FIFTY-EIGHT", "CINQUANTE-HUIT", "ACHTUNDFÜNFZIG", "CINCUENTA Y OCHO",
      "PESËDHJETË E TETË"}},
    {59,
     {"CINQUANTANOVE", "FIFTY-NINE", "CINQUANTE-NEUF", "NEUNUNDFÜNFZIG", "CINCUENTA Y NUEVE",
      "PESËDHJETË E NËNTË"}},
    {60, {"SESSANTA", "SIXTY", "SOIXANTE", "SECHZIG", "SESENTA", "GJASHTËDHJETË"}},
    {61,
     {"SESSANTUNO", "SIXTY-ONE", "SOIXANTE-ET-UN", "EINUNDSECHZIG", "SESENTA Y UNO",
      "GJASHTËDHJETË E NJË"}},
    {62,
     {"SESSANTADUE", "SIXTY-TWO", "SOIXANTE-DEUX", "ZWEIUNDSECHZIG", "SESENTA Y DOS",
      "GJASHTËDHJETË E DY"}},
    {63,
     {"SESSANTATRÉ", "SIXTY-THREE", "SOIXANTE-TROIS", "DREIUNDSECHZIG", "SESENTA Y TRES",
      "GJASHTËDHJETË E TRE"}},
    {64,
     {"SESSANTAQUATTRO", "SIXTY-FOUR", "SOIXANTE-QUATRE", "VIERUNDSECHZIG", "SESENTA Y CUATRO",
      "GJASHTËDHJETË E KATËR"}},
    {65,
     {"SESSANTACINQUE", "SIXTY-FIVE", "SOIXANTE-CINQ", "FÜNFUNDSECHZIG", "SESENTA Y CINCO",
      "GJASHTËDHJETË E PESË"}},
    {66,
     {"SESSANTASEI", "SIXTY-SIX", "SOIXANTE-SIX", "SECHSUNDSECHZIG", "SESENTA Y SEIS",
      "GJASHTËDHJETË E GJASHTË"}},
    {67,
     {"SESSANTASETTE", "SIXTY-SEVEN", "SOIXANTE-SEPT", "SIEBENUNDSECHZIG", "SESENTA Y SIETE",
      "GJASHTËDHJETË E SHTATË"}},
    {68,
     {"SESSANTOTTO", "SIXTY-EIGHT", "SOIXANTE-HUIT", "ACHTUNDSECHZIG", "SESENTA Y OCHO",
      "GJASHTËDHJETË E TETË"}},
    {69,
     {"SESSANTANOVE", "SIXTY-NINE", "SOIXANTE-NEUF", "NEUNUNDSECHZIG", "SESENTA Y NUEVE",
      "GJASHTËDHJETË E NËNTË"}},
    {70, {"SETTANTA", "SEVENTY", "SOIXANTE-DIX", "SIEBZIG", "SETENTA", "SHTATËDHJETË"}},
    {71,
     {"SETTANTUNO", "SEVENTY-ONE", "SOIXANTE-ET-ONZE", "EINUNDSIEBZIG", "SETENTA Y UNO",
      "SHTATËDHJETË E NJË"}},
    {72,
     {"SETTANTADUE", "SEVENTY-TWO", "SOIXANTE-DOUZE", "ZWEIUNDSIEBZIG", "SETENTA Y DOS",
      "SHTATËDHJETË E DY"}},
    {73,
     {"SETTANTATRÉ", "SEVENTY-THREE", "SOIXANTE-TREIZE", "DREIUNDSIEBZIG", "SETENTA Y TRES",
      "SHTATËDHJETË E TRE"}},
    {74,
     {"SETTANTAQUATTRO", "SEVENTY-FOUR", "SOIXANTE-QUATORZE", "VIERUNDSIEBZIG", "SETENTA Y CUATRO",
      "SHTATËDHJETË E KATËR"}},
    {75,
     {"SETTANTACINQUE", "SEVENTY-FIVE", "SOIXANTE-QUINZE", "FÜNFUNDSIEBZIG", "SETENTA Y CINCO",
      "SHTATËDHJETË E PESË"}},
    {76,
     {"SETTANTASEI", "SEVENTY-SIX", "SOIXANTE-SEIZE", "SECHSUNDSIEBZIG", "SETENTA Y SEIS",
      "SHTATËDHJETË E GJASHTË"}},
    {77,
     {"SETTANTASETTE", "SEVENTY-SEVEN", "SOIXANTE-DIX-SEPT", "SIEBENUNDSIEBZIG", "SETENTA Y SIETE",
      "SHTATËDHJETË E SHTATË"}},
    {78,
     {"SETTANTOTTO", "SEVENTY-EIGHT", "SOIXANTE-DIX-HUIT", "ACHTUNDSIEBZIG", "SETENTA Y OCHO",
      "SHTATËDHJETË E TETË"}},
    {79,
     {"SETTANTANOVE", "SEVENTY-NINE", "SOIXANTE-DIX-NEUF", "NEUNUNDSIEBZIG", "SETENTA Y NUEVE",
      "SHTATËDHJETË E NËNTË"}},
    {80, {"OTTANTA", "EIGHTY", "QUATRE-VINGTS", "ACHTZIG", "OCHENTA", "TETËDHJETË"}},
    {81,
     {"OTTANTUNO", "EIGHTY-ONE", "QUATRE-VINGT-UN", "EINUNDACHTZIG", "OCHENTA Y UNO",
      "TETËDHJETË E NJË"}},
    {82,
     {"OTTANTADUE", "EIGHTY-TWO", "QUATRE-VINGT-DEUX", "ZWEIUNDACHTZIG", "OCHENTA Y DOS",
      "TETËDHJETË E DY"}},
    {83,
     {"OTTANTATRÉ", "EIGHTY-THREE", "QUATRE-VINGT-TROIS", "DREIUNDACHTZIG", "OCHENTA Y TRES",
      "TETËDHJETË E TRE"}},
    {84,
     {"OTTANTAQUATTRO", "EIGHTY-FOUR", "QUATRE-VINGT-QUATRE", "VIERUNDACHTZIG", "OCHENTA Y CUATRO",
      "TETËDHJETË E KATËR"}},
    {85,
     {"OTTANTACINQUE", "EIGHTY-FIVE", "QUATRE-VINGT-CINQ", "FÜNFUNDACHTZIG", "OCHENTA Y CINCO",
      "TETËDHJETË E PESË"}},
    {86,
     {"OTTANTASEI", "EIGHTY-SIX", "QUATRE-VINGT-SIX", "SECHSUNDACHTZIG", "OCHENTA Y SEIS",
      "TETËDHJETË E GJASHTË"}},
    {87,
     {"OTTANTASETTE", "EIGHTY-SEVEN", "QUATRE-VINGT-SEPT", "SIEBENUNDACHTZIG", "OCHENTA Y SIETE",
      "TETËDHJETË E SHTATË"}},
    {88,
     {"OTTANTOTTO", "EIGHTY-EIGHT", "QUATRE-VINGT-HUIT", "ACHTUNDACHTZIG", "OCHENTA Y OCHO",
      "TETËDHJETË E TETË"}},
    {89,
     {"OTTANTANOVE", "EIGHTY-NINE", "QUATRE-VINGT-NEUF", "NEUNUNDACHTZIG", "OCHENTA Y NUEVE",
      "TETËDHJETË E NËNTË"}},
    {90, {"NOVANTA", "NINETY", "QUATRE-VINGT-DIX", "NEUNZIG", "NOVENTA", "NËNTËDHJETË"}},
    {91,
     {"NOVANTUNO", "NINETY-ONE", "QUATRE-VINGT-ONZE", "EINUNDNEUNZIG", "NOVENTA Y UNO",
      "NËNTËDHJETË E NJË"}},
    {92,
     {"NOVANTADUE", "NINETY-TWO", "QUATRE-VINGT-DOUZE", "ZWEIUNDNEUNZIG", "NOVENTA Y DOS",
      "NËNTËDHJETË E DY"}},
    {93,
     {"NOVANTATRÉ", "NINETY-THREE", "QUATRE-VINGT-TREIZE", "DREIUNDNEUNZIG", "NOVENTA Y TRES",
      "NËNTËDHJETË E TRE"}},
    {94,
     {"NOVANTAQUATTRO", "NINETY-FOUR", "QUATRE-VINGT-QUATORZE", "VIERUNDNEUNZIG",
      "NOVENTA Y CUATRO", "NËNTËDHJETË E KATËR"}},
    {95,
     {"NOVANTACINQUE", "NINETY-FIVE", "QUATRE-VINGT-QUINZE", "FÜNFUNDNEUNZIG", "NOVENTA Y CINCO",
      "NËNTËDHJETË E PESË"}},
    {96,
     {"NOVANTASEI", "NINETY-SIX", "QUATRE-VINGT-SEIZE", "SECHSUNDNEUNZIG", "NOVENTA Y SEIS",
      "NËNTËDHJETË E GJASHTË"}},
    {97,
     {"NOVANTASETTE", "NINETY-SEVEN", "QUATRE-VINGT-DIX-SEPT", "SIEBENUNDNEUNZIG",
      "NOVENTA Y SIETE", "NËNTËDHJETË E SHTATË"}},
    {98,
     {"NOVANTOTTO", "NINETY-EIGHT", "QUATRE-VINGT-DIX-HUIT", "ACHTUNDNEUNZIG", "NOVENTA Y OCHO",
      "NËNTËDHJETË E TETË"}},
    {99,
     {"NOVANTANOVE", "NINETY-NINE", "QUATRE-VINGT-DIX-NEUF", "NEUNUNDNEUNZIG", "NOVENTA Y NUEVE",
      "NËNTËDHJETË E NËNTË"}},
};

// Looks up the expected spelling by position: number 21 and language 3 give row 21, column 2,
// "VINGT-ET-UN". Nothing is checked here, so number must be from 0 to 99 and language from 1 to 6;
// other values would read outside the arrays.
QString shownWords(int number, int language)
{
    return QString::fromUtf8(Shown[number].words[language - 1]);
}

// Gives the words as typed on a keyboard without accented letters: "VENTITRÉ" becomes "VENTITRE",
// "FÜNF" becomes "FUNF" and "NJË" becomes "NJE". Blanks and hyphens stay as they are.
QString withoutAccents(const QString& words)
{
    QString plain;
    // Form D splits an accented letter into its base letter and a combining mark, "É" into "E" and
    // an acute accent. Without this step the letter would be a single character of its own and the
    // filter below would find no mark to drop.
    for (const QChar c : words.normalized(QString::NormalizationForm_D)) {
        // Combining accents are in the non-spacing category; base letters, blanks and hyphens are
        // not, so they are copied in their order.
        if (c.category() != QChar::Mark_NonSpacing)
            plain += c;
    }
    return plain;
}

} // namespace

// The two tests share the table and the language rows. The second never asks the program for its
// spelling, so it says something about the words really shown only as long as the first one
// passes.
class TestShownWords : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Supplies one row per language, so a fault in one language is reported by name and the others
    // are still tested.
    void asTeachersWriteThem_data();
    void asTeachersWriteThem();
    // Has the same rows as the first test, but Qt Test looks for a data slot by the test's own
    // name, so it needs this one.
    void acceptedAsBefore_data();
    void acceptedAsBefore();
};

void TestShownWords::asTeachersWriteThem_data()
{
    QTest::addColumn<int>("language");
    // The value passed on is the language number from 1, as the functions under test take it; only
    // the name lookup shifts it down to an index from 0.
    for (int language = 1; language <= 6; ++language)
        QTest::newRow(LanguageNames[language - 1]) << language;
}

// Compares the spelling of every number in one language and reports all differences at once.
// Stopping at the first would hide how far a wrong rule reaches, for instance a wrong joint in all
// the numbers from 21 to 99.
void TestShownWords::asTeachersWriteThem()
{
    QFETCH(int, language);
    QStringList differences;
    // The table has to hold a hundred rows for this range. If the range grows, the table must grow
    // with it, as must the loop in acceptedAsBefore.
    for (int n = 0; n <= 99; ++n) {
        // This comes before the row's words are used: with a row out of place, each comparison
        // after it would blame the spelling for a fault of the table. Unlike a difference in the
        // words, it ends the test for this language at once.
        QCOMPARE(Shown[n].number, n);
        const QString shown = NumberInCapitals(n, language);
        // The comparison is exact, so capitals, accents, blanks and hyphens all count: "VINGT ET
        // UN" or "VENTITRE" would be listed as differences here, although acceptedAsBefore
        // requires both as typed answers.
        if (shown != shownWords(n, language))
            differences << QStringLiteral("%1: shown \"%2\", written \"%3\"")
                               .arg(n)
                               .arg(shown, shownWords(n, language));
    }
    // An empty list is a pass. Otherwise the message has one line per number, with the words shown
    // beside those written in the table.
    QVERIFY2(differences.isEmpty(), qPrintable(differences.join(u'\n')));
}

void TestShownWords::acceptedAsBefore_data()
{
    // Adds the column and the six rows to this test's own data, so both tests cover the same
    // languages without a second list.
    asTeachersWriteThem_data();
}

// The words as shown are a right answer, and so is every way of typing them that was right
// before they were shown with hyphens and "SS": the words run together, apart with blanks or
// hyphens, without their accents, with "ß".
void TestShownWords::acceptedAsBefore()
{
    QFETCH(int, language);
    // Matches a single blank or hyphen; the hyphen stands last in the brackets and so is a plain
    // character, not a range. Being static, the expression is built once and kept for all the
    // language rows.
    static const QRegularExpression joint(QStringLiteral("[ -]"));
    for (int n = 0; n <= 99; ++n) {
        // Taken from the table and not from NumberInCapitals, so a wrong spelling in the program
        // shows up in the other test and does not change what is asked of the checker here.
        const QString shown = shownWords(n, language);
        // Each way starts from its own copy, because remove and replace change the string they are
        // called on. For 21 in Albanian, "NJËZET E NJË" gives "NJËZETENJË", "NJËZET-E-NJË",
        // "NJEZET E NJE" and "njëzet e një". The changes are tried one at a time, not combined. A
        // word without joints, such as "VENTI", gives the same text several times, which only
        // repeats a check. The German way added below differs from the shown words just for 30 to
        // 39, where "DREISSIG" becomes "DREIßIG".
        QStringList ways = {shown,
                            QString(shown).remove(joint),
                            QString(shown).replace(joint, QStringLiteral(" ")),
                            QString(shown).replace(joint, QStringLiteral("-")),
                            withoutAccents(shown),
                            shown.toLower()};
        // Below a hundred every German "SS" is a sharp s.
        if (language == 4)
            ways << QString(shown).replace(QStringLiteral("SS"), QStringLiteral("ß"));
        // The first way refused ends the test for this language, and the message gives the text
        // that was typed. as_const keeps the loop from detaching the list, which is no longer
        // changed here.
        for (const QString& typed : std::as_const(ways))
            QVERIFY2(wordsAnswerMatches(typed, n, language), qPrintable(typed));
    }
}

// Runs the tests without creating an application object, as they handle nothing but strings. The
// moc file included next holds the meta-object code that Q_OBJECT needs for a class declared in a
// source file.
QTEST_APPLESS_MAIN(TestShownWords)
#include "test_shown_words.moc"
