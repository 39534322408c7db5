#include "words/NumberToWords.h"

#include <QStringView>

#include <algorithm>
#include <array>

namespace {

enum class Language { Italian = 1, English, French, German, Spanish, Albanian };

// Entries: 0-19 the words for 0 to 19, 20-27 the tens, 28-36 the hundreds, 37/38 one thousand
// and thousands, 39/40 the same for millions, 41/42 for billions, 43 the refusal text.
using Table = std::array<QStringView, 44>;

constexpr int RefusalEntry = 43;
constexpr long long Largest = 999'999'999'999;

constexpr std::array<Table, 6> Tables = {{
    {u"Zero",        u"Uno",         u"Due",         u"Tre",
     u"Quattro",     u"Cinque",      u"Sei",         u"Sette",
     u"Otto",        u"Nove",        u"Dieci",       u"Undici",
     u"Dodici",      u"Tredici",     u"Quattordici", u"Quindici",
     u"Sedici",      u"Diciassette", u"Diciotto",    u"Diciannove",
     u"Venti",       u"Trenta",      u"Quaranta",    u"Cinquanta",
     u"Sessanta",    u"Settanta",    u"Ottanta",     u"Novanta",
     u"Cento",       u"Duecento",    u"Trecento",    u"Quattrocento",
     u"Cinquecento", u"Seicento",    u"Settecento",  u"Ottocento",
     u"Novecento",   u"Mille",       u"Mila",        u"UnMilione",
     u"Milioni",     u"UnMiliardo",  u"Miliardi",    u"** Valore non calcolabile **"},
    {u"Zero",        u"One",         u"Two",          u"Three",
     u"Four",        u"Five",        u"Six",          u"Seven",
     u"Eight",       u"Nine",        u"Ten",          u"Eleven",
     u"Twelve",      u"Thirteen",    u"Fourteen",     u"Fifteen",
     u"Sixteen",     u"Seventeen",   u"Eighteen",     u"Nineteen",
     u"Twenty",      u"Thirty",      u"Forty",        u"Fifty",
     u"Sixty",       u"Seventy",     u"Eighty",       u"Ninety",
     u"Onehundred",  u"Twohundred",  u"Threehundred", u"Fourhundred",
     u"Fivehundred", u"Sixhundred",  u"Sevenhundred", u"Eighthundred",
     u"Ninehundred", u"Onethousand", u"Thousand",     u"OneMillion",
     u"Millions",    u"OneBillion",  u"Billions",     u"** Value not calculable **"},
    {u"Zero",      u"Un",          u"Deux",         u"Trois",
     u"Quatre",    u"Cinq",        u"Six",          u"Sept",
     u"Huit",      u"Neuf",        u"Dix",          u"Onze",
     u"Douze",     u"Treize",      u"Quatorze",     u"Quinze",
     u"Seize",     u"Dixsept",     u"Dixhuit",      u"Dixneuf",
     u"Vingt",     u"Trente",      u"Quarante",     u"Cinquante",
     u"Soixante",  u"Soixantedix", u"Quatrevingts", u"Quatrevingtdix",
     u"Cent",      u"Deuxcents",   u"Troiscents",   u"Quatrecents",
     u"Cinqcents", u"Sixcents",    u"Septcents",    u"Huitcents",
     u"Neufcents", u"Mille",       u"Mille",        u"UnMillion",
     u"Million",   u"UnMilliard",  u"Milliard",     u"** Valeur pas calculable **"},
    {u"Null",        u"Ein",           u"Zwei",          u"Drei",
     u"Vier",        u"Fünf",          u"Sechs",         u"Sieben",
     u"Acht",        u"Neun",          u"Zehn",          u"Elf",
     u"Zwölf",       u"Dreizehn",      u"Vierzehn",      u"Fünfzehn",
     u"Sechzehn",    u"Siebzehn",      u"Achtzehn",      u"Neunzehn",
     u"Zwanzig",     u"Dreißig",       u"Vierzig",       u"Fünfzig",
     u"Sechzig",     u"Siebzig",       u"Achtzig",       u"Neunzig",
     u"Hundert",     u"Zweihundert",   u"Dreihundert",   u"Vierhundert",
     u"Fünfhundert", u"Sechshundert",  u"Siebenhundert", u"Achthundert",
     u"Neunhundert", u"Tausend",       u"Tausend",       u"EineMillion",
     u"Millionen",   u"EineMilliarde", u"Milliarden",    u"** Unberechenbarer Wert **"},
    // The trailing blanks are the only separators in Spanish results.
    {u"CERO",          u"UNO",          u"DOS",           u"TRES",
     u"CUATRO",        u"CINCO",        u"SEIS",          u"SIETE",
     u"OCHO",          u"NUEVE",        u"DIEZ",          u"ONCE",
     u"DOCE",          u"TRECE",        u"CATORCE",       u"QUINCE",
     u"DIECISEIS",     u"DIECISIETE",   u"DIECIOCHO",     u"DIECINUEVE",
     u"VENTE",         u"TRENTA",       u"CUARENTA",      u"CINCUENTA",
     u"SESENTA",       u"SETENTA",      u"OCHENTA",       u"NOVENTA",
     u"CIENTO ",       u"DOSCIENTOS ",  u"TRESCIENTOS ",  u"CUATROCIENTOS ",
     u"CINCOCIENTOS ", u"SEISCIENTOS ", u"SIETECIENTOS ", u"OCHOCIENTOS ",
     u"NUEVECIENTOS ", u"UNMIL ",       u"MIL ",          u"UNMILLON ",
     u"MILLONES ",     u"UNMILLARDO ",  u"MILLARDOS ",    u"** Value not calculable **"},
    {u"ZERO",
     u"NJE",
     u"DY",
     u"TRE",
     u"KATER",
     u"PESE",
     u"GJASHTE",
     u"SHTATE",
     u"TETE",
     u"NENTE",
     u"DHJETE",
     u"NJEMBEDHJETE",
     u"DYMBEDHJETE",
     u"TREMBEDHJETE",
     u"KATERMBEDHJETE",
     u"PESEMBEDHJETE",
     u"GJASHTEMBEDHJETE",
     u"SHTATEMBEDHJETE",
     u"TETEMBEDHJETE",
     u"NENTEMBEDHJETE",
     u"NJEZET",
     u"TRIDHJETE",
     u"DYZET",
     u"PESEDHJETE",
     u"GJASHTEDHJETE",
     u"SHTATEDHJETE",
     u"TETEDHJETE",
     u"NENTEDHJETE",
     u"NJEQIND",
     u"DYNJEQIND",
     u"TRENJEQIND",
     u"KATERNJEQIND",
     u"PESENJEQIND",
     u"GJASHTENJEQIND",
     u"SHTATENJEQIND",
     u"TETENJEQIND",
     u"NENTENJEQIND",
     u"NJEMIJE",
     u"MIJE",
     u"NJEMILIONE",
     u"MILIONE",
     u"NJEMILIARDE",
     u"MILIARDA",
     u"** Valore non calcolabile **"},
}};

Language languageOf(int language)
{
    return language >= 1 && language <= 6 ? static_cast<Language>(language) : Language::Italian;
}

const Table& tableOf(Language language)
{
    return Tables[static_cast<int>(language) - 1];
}

// A tens word followed by a units digit other than 0, in the languages that join them
// their own way; returns false for the languages that just append both words.
bool appendOwnTens(QString& result, const Table& words, Language language, int t, int u)
{
    switch (language) {
    case Language::German:
        result += words[u];
        result += u"Und";
        result += words[18 + t];
        return true;
    case Language::Spanish:
        result += words[18 + t];
        result.back() = u'I';
        result += words[u];
        return true;
    case Language::Albanian:
        result += words[18 + t];
        result += u" E ";
        result += words[u];
        return true;
    default:
        return false;
    }
}

void appendGroup(QString& result, const Table& words, Language language, QStringView group)
{
    const int h = group[0].digitValue();
    const int t = group[1].digitValue();
    const int u = group[2].digitValue();
    if (h >= 1)
        result += words[27 + h];
    if (t == 0) {
        if (u >= 1)
            result += words[u];
        return;
    }
    if (t == 1) {
        result += words[10 + u];
        return;
    }
    if (u != 0 && appendOwnTens(result, words, language, t, u))
        return;
    result += words[18 + t];
    // Italian drops the tens word's final vowel before the vowels of "Uno" and "Otto".
    if (language == Language::Italian && (u == 1 || u == 8))
        result.chop(1);
    if (u >= 1)
        result += words[u];
}

} // namespace

QString NumberToWords(long long value, int language)
{
    const Language lang = languageOf(language);
    const Table& words = tableOf(lang);
    if (value < 0 || value > Largest)
        return words[RefusalEntry].toString();
    if (value == 0)
        return words[0].toString();

    const QString digits = QStringLiteral("%1").arg(value, 12, 10, QLatin1Char('0'));
    QString result;
    for (int k = 1; k <= 4; ++k) {
        const QStringView group = QStringView(digits).mid((k - 1) * 3, 3);
        appendGroup(result, words, lang, group);
        if (k == 4)
            break;
        if (group == u"001") {
            // The singular scale word already says "one": take back the word just written.
            result.chop(words[1].size());
            result += words[43 - 2 * k];
        } else if (group != u"000") {
            result += words[44 - 2 * k];
        }
    }
    // A lone final one is "Eins"; "EinUndZwanzig" and the scale words keep their form.
    if (lang == Language::German && result.endsWith(words[1], Qt::CaseSensitive))
        result += u's';
    return result;
}

QString NumberToWords(const QString& value, int language)
{
    const QString text = value.trimmed();
    const bool allDigits = !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) {
        return c >= u'0' && c <= u'9';
    });
    bool ok = false;
    const long long number = allDigits ? text.toLongLong(&ok) : -1;
    // A run of digits too long for long long is refused like any other value out of range.
    return NumberToWords(ok ? number : -1, language);
}

int wordsLanguageNumber(const QString& wordsLanguage)
{
    if (wordsLanguage.size() == 1 && wordsLanguage[0] >= u'1' && wordsLanguage[0] <= u'6')
        return wordsLanguage[0].digitValue();
    return 1;
}

QString NumberInCapitals(long long value, int language)
{
    QString words = NumberToWords(value, language);
    for (QChar& c : words)
        c = c.toUpper();
    return words;
}

int longestNumberInCapitals(int last, int language)
{
    qsizetype longest = 0;
    for (int n = 1; n <= last; ++n)
        longest = std::max(longest, NumberInCapitals(n, language).size());
    return static_cast<int>(longest);
}
