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

// Where a language writes its words apart, and what it puts there. Italian, English, French and
// German join everything into one run of capitalised words; Spanish and Albanian keep blanks.
struct Joints {
    QStringView tens;     // between a tens word and its units (Spanish from 31 on)
    QStringView hundreds; // between a hundreds word and the rest of its group
    QStringView scale;    // between a group and its scale word
    QStringView groups;   // between a scale word and the groups that follow
};

// Where the language writes its words apart, with a blank or a hyphen: at the blanks (Spanish,
// Albanian), before every capital but the first (English, French) or nowhere (Italian, German).
enum class Apart { Nowhere, AtBlanks, BeforeCapitals };

struct LanguageWords {
    Table words;
    Joints joints;
    Apart apart;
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
     Apart::Nowhere},
    {{u"Zero",        u"One",         u"Two",          u"Three",
      u"Four",        u"Five",        u"Six",          u"Seven",
      u"Eight",       u"Nine",        u"Ten",          u"Eleven",
      u"Twelve",      u"Thirteen",    u"Fourteen",     u"Fifteen",
      u"Sixteen",     u"Seventeen",   u"Eighteen",     u"Nineteen",
      u"Twenty",      u"Thirty",      u"Forty",        u"Fifty",
      u"Sixty",       u"Seventy",     u"Eighty",       u"Ninety",
      u"OneHundred",  u"TwoHundred",  u"ThreeHundred", u"FourHundred",
      u"FiveHundred", u"SixHundred",  u"SevenHundred", u"EightHundred",
      u"NineHundred", u"OneThousand", u"Thousand",     u"OneMillion",
      u"Million",     u"OneBillion",  u"Billion",      u"** Value not calculable **"},
     {.tens = u"", .hundreds = u"", .scale = u"", .groups = u""},
     Apart::BeforeCapitals},
    {{u"Zéro",      u"Un",          u"Deux",         u"Trois",
      u"Quatre",    u"Cinq",        u"Six",          u"Sept",
      u"Huit",      u"Neuf",        u"Dix",          u"Onze",
      u"Douze",     u"Treize",      u"Quatorze",     u"Quinze",
      u"Seize",     u"DixSept",     u"DixHuit",      u"DixNeuf",
      u"Vingt",     u"Trente",      u"Quarante",     u"Cinquante",
      u"Soixante",  u"SoixanteDix", u"QuatreVingts", u"QuatreVingtDix",
      u"Cent",      u"DeuxCents",   u"TroisCents",   u"QuatreCents",
      u"CinqCents", u"SixCents",    u"SeptCents",    u"HuitCents",
      u"NeufCents", u"Mille",       u"Mille",        u"UnMillion",
      u"Millions",  u"UnMilliard",  u"Milliards",    u"** Valeur pas calculable **"},
     {.tens = u"", .hundreds = u"", .scale = u"", .groups = u""},
     Apart::BeforeCapitals},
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
     Apart::Nowhere},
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
     Apart::AtBlanks},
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
     Apart::AtBlanks},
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

// Each letter turned into its capital on its own, so "ß" stays one letter instead of "SS".
QString capitals(QString words)
{
    for (QChar& c : words)
        c = c.toUpper();
    return words;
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

// French counts on from sixty and eighty through the words 10 to 19 ("SoixanteDouze"), says
// "Et" before the one of 21 to 71 and drops the "s" of "QuatreVingts" when a word follows.
QString frenchTens(const Table& words, int t, int u)
{
    if (u == 0)
        return words[18 + t].toString();
    const bool onFromTens = t == 7 || t == 9;
    QString tens = (onFromTens ? words[17 + t] : words[18 + t]).toString();
    if (tens.endsWith(u"Vingts"))
        tens.chop(1);
    if (u == 1 && t <= 7)
        tens += u"Et";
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
        return frenchTens(words, t, u);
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

} // namespace

QString NumberToWords(long long value, int language)
{
    const Language lang = languageOf(language);
    const LanguageWords& spelling = wordsOf(lang);
    const Table& words = spelling.words;
    if (value < 0 || value > Largest)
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
    return capitals(NumberToWords(value, language));
}

QStringList NumberWordsApart(long long value, int language)
{
    if (value < 0 || value > Largest)
        return {};
    const QString words = NumberToWords(value, language);
    QStringList apart;
    switch (wordsOf(languageOf(language)).apart) {
    case Apart::Nowhere:
        apart << words;
        break;
    case Apart::AtBlanks:
        apart = words.split(u' ');
        break;
    case Apart::BeforeCapitals:
        for (const QChar c : words) {
            if (apart.isEmpty() || c.isUpper())
                apart << QString();
            apart.back() += c;
        }
        break;
    }
    for (QString& word : apart)
        word = capitals(word);
    return apart;
}
