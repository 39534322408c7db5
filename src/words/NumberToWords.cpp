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

// What a language writes between its words, as its schools write them: a blank, a hyphen
// ("twenty-one", "vingt-et-un") or nothing (Italian and German write a number as one word).
struct Joints {
    QStringView tens;     // between a tens word and its units
    QStringView hundreds; // between a hundreds word and the rest of its group
    QStringView scale;    // between a group and its scale word
    QStringView groups;   // between a scale word and the groups that follow
};

// How NumberToWords gives the words: as written, or run together without their blanks and
// hyphens, each word told from the next by its capital ("TwentyOne", "VingtEtUn").
enum class Given { AsWritten, RunTogether };

struct LanguageWords {
    Table words;
    Joints joints;
    Given given;
};

constexpr std::array<LanguageWords, 6> Languages = {{
    {{u"Zero",        u"Uno",         u"Due",         u"Tre",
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
     {.tens = u"", .hundreds = u"", .scale = u"", .groups = u""},
     Given::AsWritten},
    {{u"Zero",         u"One",          u"Two",           u"Three",
      u"Four",         u"Five",         u"Six",           u"Seven",
      u"Eight",        u"Nine",         u"Ten",           u"Eleven",
      u"Twelve",       u"Thirteen",     u"Fourteen",      u"Fifteen",
      u"Sixteen",      u"Seventeen",    u"Eighteen",      u"Nineteen",
      u"Twenty",       u"Thirty",       u"Forty",         u"Fifty",
      u"Sixty",        u"Seventy",      u"Eighty",        u"Ninety",
      u"One Hundred",  u"Two Hundred",  u"Three Hundred", u"Four Hundred",
      u"Five Hundred", u"Six Hundred",  u"Seven Hundred", u"Eight Hundred",
      u"Nine Hundred", u"One Thousand", u"Thousand",      u"One Million",
      u"Million",      u"One Billion",  u"Billion",       u"** Value not calculable **"},
     {.tens = u"-", .hundreds = u" ", .scale = u" ", .groups = u" "},
     Given::RunTogether},
    {{u"Zéro",       u"Un",           u"Deux",          u"Trois",
      u"Quatre",     u"Cinq",         u"Six",           u"Sept",
      u"Huit",       u"Neuf",         u"Dix",           u"Onze",
      u"Douze",      u"Treize",       u"Quatorze",      u"Quinze",
      u"Seize",      u"Dix-Sept",     u"Dix-Huit",      u"Dix-Neuf",
      u"Vingt",      u"Trente",       u"Quarante",      u"Cinquante",
      u"Soixante",   u"Soixante-Dix", u"Quatre-Vingts", u"Quatre-Vingt-Dix",
      u"Cent",       u"Deux Cents",   u"Trois Cents",   u"Quatre Cents",
      u"Cinq Cents", u"Six Cents",    u"Sept Cents",    u"Huit Cents",
      u"Neuf Cents", u"Mille",        u"Mille",         u"Un Million",
      u"Millions",   u"Un Milliard",  u"Milliards",     u"** Valeur pas calculable **"},
     {.tens = u"-", .hundreds = u" ", .scale = u" ", .groups = u" "},
     Given::RunTogether},
    {{u"Null",        u"Ein",           u"Zwei",          u"Drei",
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
     {.tens = u"Und", .hundreds = u"", .scale = u"", .groups = u""},
     Given::AsWritten},
    {{u"CERO",        u"UNO",         u"DOS",         u"TRES",
      u"CUATRO",      u"CINCO",       u"SEIS",        u"SIETE",
      u"OCHO",        u"NUEVE",       u"DIEZ",        u"ONCE",
      u"DOCE",        u"TRECE",       u"CATORCE",     u"QUINCE",
      u"DIECISÉIS",   u"DIECISIETE",  u"DIECIOCHO",   u"DIECINUEVE",
      u"VEINTE",      u"TREINTA",     u"CUARENTA",    u"CINCUENTA",
      u"SESENTA",     u"SETENTA",     u"OCHENTA",     u"NOVENTA",
      u"CIENTO",      u"DOSCIENTOS",  u"TRESCIENTOS", u"CUATROCIENTOS",
      u"QUINIENTOS",  u"SEISCIENTOS", u"SETECIENTOS", u"OCHOCIENTOS",
      u"NOVECIENTOS", u"MIL",         u"MIL",         u"UN MILLÓN",
      u"MILLONES",    u"UN MILLARDO", u"MILLARDOS",   u"** Value not calculable **"},
     {.tens = u" Y ", .hundreds = u" ", .scale = u" ", .groups = u" "},
     Given::AsWritten},
    {{u"ZERO",
      u"NJË",
      u"DY",
      u"TRE",
      u"KATËR",
      u"PESË",
      u"GJASHTË",
      u"SHTATË",
      u"TETË",
      u"NËNTË",
      u"DHJETË",
      u"NJËMBËDHJETË",
      u"DYMBËDHJETË",
      u"TREMBËDHJETË",
      u"KATËRMBËDHJETË",
      u"PESËMBËDHJETË",
      u"GJASHTËMBËDHJETË",
      u"SHTATËMBËDHJETË",
      u"TETËMBËDHJETË",
      u"NËNTËMBËDHJETË",
      u"NJËZET",
      u"TRIDHJETË",
      u"DYZET",
      u"PESËDHJETË",
      u"GJASHTËDHJETË",
      u"SHTATËDHJETË",
      u"TETËDHJETË",
      u"NËNTËDHJETË",
      u"NJËQIND",
      u"DYQIND",
      u"TREQIND",
      u"KATËRQIND",
      u"PESËQIND",
      u"GJASHTËQIND",
      u"SHTATËQIND",
      u"TETËQIND",
      u"NËNTËQIND",
      u"NJË MIJË",
      u"MIJË",
      u"NJË MILION",
      u"MILIONË",
      u"NJË MILIAR",
      u"MILIARË",
      u"** Valore non calcolabile **"},
     {.tens = u" E ", .hundreds = u" E ", .scale = u" ", .groups = u" E "},
     Given::AsWritten},
}};

// Spanish units that take an accent at the end of a one-word twenties compound ("VEINTIDÓS").
struct Stressed {
    QStringView plain;
    QStringView stressed;
};
constexpr std::array<Stressed, 3> SpanishStressedUnits = {
    {{u"DOS", u"DÓS"}, {u"TRES", u"TRÉS"}, {u"SEIS", u"SÉIS"}}};

QString joined(std::initializer_list<QStringView> parts)
{
    QString result;
    for (const QStringView part : parts)
        result += part;
    return result;
}

bool hasWords(long long value)
{
    return value >= 0 && value <= Largest;
}

bool isJoint(QChar c)
{
    return c == u' ' || c == u'-';
}

Language languageOf(int language)
{
    return language >= 1 && language <= 6 ? static_cast<Language>(language) : Language::Italian;
}

const LanguageWords& wordsOf(Language language)
{
    return Languages[static_cast<int>(language) - 1];
}

QString spanishTwenties(const Table& words, int u)
{
    QString result = words[20].toString();
    result.back() = u'I';
    const auto stressed = std::find_if(SpanishStressedUnits.begin(), SpanishStressedUnits.end(),
                                       [&](const Stressed& s) { return s.plain == words[u]; });
    result += stressed != SpanishStressedUnits.end() ? stressed->stressed : words[u];
    return result;
}

// French counts on from sixty and eighty through the words 10 to 19 ("Soixante-Douze"), says
// "Et" before the one of 21 to 71 and drops the "s" of "Quatre-Vingts" when a word follows.
QString frenchTens(const LanguageWords& language, int t, int u)
{
    const Table& words = language.words;
    if (u == 0)
        return words[18 + t].toString();
    const bool onFromTens = t == 7 || t == 9;
    QString tens = (onFromTens ? words[17 + t] : words[18 + t]).toString();
    if (tens.endsWith(u"Vingts"))
        tens.chop(1);
    tens += language.joints.tens;
    if (u == 1 && t <= 7)
        tens += joined({u"Et", language.joints.tens});
    tens += onFromTens ? words[10 + u] : words[u];
    return tens;
}

// The words for 1 to 99 (t tens, u units); empty for 0.
QString belowHundred(const LanguageWords& language, Language lang, int t, int u)
{
    const Table& words = language.words;
    if (t == 0)
        return u >= 1 ? words[u].toString() : QString();
    if (t == 1)
        return words[10 + u].toString();
    if (lang == Language::French)
        return frenchTens(language, t, u);
    if (u == 0)
        return words[18 + t].toString();
    switch (lang) {
    case Language::German:
        return joined({words[u], language.joints.tens, words[18 + t]});
    case Language::Spanish:
        if (t == 2)
            return spanishTwenties(words, u);
        break;
    case Language::Italian: {
        // The tens word's final vowel gives way to the vowels of "Uno" and "Otto".
        QString tens = words[18 + t].toString();
        if (u == 1 || u == 8)
            tens.chop(1);
        return joined({tens, words[u]});
    }
    default:
        break;
    }
    return joined({words[18 + t], language.joints.tens, words[u]});
}

// The words for one group of three digits; empty for "000".
QString groupWords(const LanguageWords& language, Language lang, int h, int t, int u)
{
    const QString rest = belowHundred(language, lang, t, u);
    if (h == 0)
        return rest;
    QString hundreds = language.words[27 + h].toString();
    if (rest.isEmpty()) {
        // A hundred on its own is "CIEN".
        if (lang == Language::Spanish && h == 1)
            hundreds.chop(2);
        return hundreds;
    }
    // "DeuxCents" loses its "s" before another number; "Cento" its "o" before "Otto"/"Ottanta".
    if ((lang == Language::French && hundreds.endsWith(u"Cents")) ||
        (lang == Language::Italian && rest.startsWith(u'O')))
        hundreds.chop(1);
    return joined({hundreds, language.joints.hundreds, rest});
}

// A group before a scale word other than the singular one: Spanish "UNO" shortens to "UN"
// ("VEINTIÚN MIL"), French "Vingts" and "Cents" lose their "s" before the invariable "Mille".
void beforeScaleWord(QString& group, Language lang, int k)
{
    if (lang == Language::Spanish && group.endsWith(u"UNO")) {
        group.chop(1);
        if (group.endsWith(u"VEINTIUN"))
            group[group.size() - 2] = u'Ú';
    } else if (lang == Language::French && k == 3 &&
               (group.endsWith(u"Vingts") || group.endsWith(u"Cents"))) {
        group.chop(1);
    }
}

// The words as the language's schools write them, with their blanks and hyphens, in the case
// of the tables.
QString writtenWords(long long value, int language)
{
    const Language lang = languageOf(language);
    const LanguageWords& spelling = wordsOf(lang);
    const Table& words = spelling.words;
    if (!hasWords(value))
        return words[RefusalEntry].toString();
    if (value == 0)
        return words[0].toString();

    const QString digits = QStringLiteral("%1").arg(value, 12, 10, QLatin1Char('0'));
    QString result;
    for (int k = 1; k <= 4; ++k) {
        const QStringView group = QStringView(digits).mid((k - 1) * 3, 3);
        QString piece;
        if (k < 4 && group == u"001") {
            // The singular scale word already says "one".
            piece = words[43 - 2 * k].toString();
        } else if (group != u"000") {
            piece = groupWords(spelling, lang, group[0].digitValue(), group[1].digitValue(),
                               group[2].digitValue());
            if (k < 4) {
                beforeScaleWord(piece, lang, k);
                piece += spelling.joints.scale;
                piece += words[44 - 2 * k];
            }
        }
        if (piece.isEmpty())
            continue;
        if (!result.isEmpty())
            result += spelling.joints.groups;
        result += piece;
    }
    // A lone final one is "Eins"; "EinUndZwanzig" and the scale words keep their form.
    if (lang == Language::German && result.endsWith(words[1], Qt::CaseSensitive))
        result += u's';
    // A final "Tre" after other words carries its stress: "VentiTré", "CentoTré".
    if (lang == Language::Italian && result.size() > words[3].size() && result.endsWith(words[3]))
        result.back() = u'é';
    return result;
}

} // namespace

QString NumberToWords(long long value, int language)
{
    QString words = writtenWords(value, language);
    if (hasWords(value) && wordsOf(languageOf(language)).given == Given::RunTogether)
        words.removeIf(isJoint);
    return words;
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

const QStringList& wordsLanguageNames()
{
    static const QStringList names = {QStringLiteral("Italian"), QStringLiteral("English"),
                                      QStringLiteral("French"),  QStringLiteral("German"),
                                      QStringLiteral("Spanish"), QStringLiteral("Albanian")};
    return names;
}

QString NumberInCapitals(long long value, int language)
{
    // Full capitals, as a teacher writes them on the board: "ß" becomes "SS" ("DREISSIG").
    return writtenWords(value, language).toUpper();
}

QStringList NumberWordsApart(long long value, int language)
{
    if (!hasWords(value))
        return {};
    QStringList apart;
    QString word;
    for (const QChar c : writtenWords(value, language)) {
        if (!isJoint(c)) {
            word += c.toUpper();
        } else if (!word.isEmpty()) {
            apart << word;
            word.clear();
        }
    }
    apart << word;
    return apart;
}
