#include "frame/SpokenText.h"

#include "lang/Catalogue.h"

#include <QRegularExpression>
#include <QStringList>
#include <algorithm>

namespace {

bool isAddress(const QString& line)
{
    return line.contains(QLatin1String("://")) || line.contains(u'@');
}

bool hasLetterOrDigit(const QString& line)
{
    return std::any_of(line.begin(), line.end(), [](QChar c) { return c.isLetterOrNumber(); });
}

// A line drawn with one sign ("-----------------------") is no text.
bool isRule(const QString& line)
{
    const QString drawn = line.trimmed();
    return drawn.size() >= 3 && !drawn.at(0).isLetterOrNumber() &&
           std::all_of(drawn.begin(), drawn.end(), [&drawn](QChar c) { return c == drawn.at(0); });
}

// A hyphen inside a word ("e-mail") is no minus sign.
bool isMinus(const QString& text, qsizetype at)
{
    const bool letterBefore = at > 0 && text.at(at - 1).isLetter();
    const bool letterAfter = at + 1 < text.size() && text.at(at + 1).isLetter();
    return !(letterBefore && letterAfter);
}

// A letter used as the times sign ("10 x 3") stands alone between two numbers.
bool isTimesLetter(const QString& text, qsizetype at)
{
    const auto numberSide = [&text](qsizetype from, int step) {
        for (qsizetype i = from; i >= 0 && i < text.size(); i += step) {
            const QChar c = text.at(i);
            if (c.isDigit() || c == u'(' || c == u')')
                return true;
            if (!c.isSpace())
                return false;
        }
        return false;
    };
    const QChar c = text.at(at);
    return (c == u'x' || c == u'X') && numberSide(at - 1, -1) && numberSide(at + 1, 1) &&
           (at == 0 || !text.at(at - 1).isLetter()) &&
           (at + 1 == text.size() || !text.at(at + 1).isLetter());
}

bool isTimesSign(const QString& text, qsizetype at, const SignWords& signs)
{
    const QChar c = text.at(at);
    if (c == u'\u00D7' || c == u'\u00B7' || c == u'\u22C5')
        return true;
    if (isTimesLetter(text, at))
        return true;
    // The language's own sign, when it is no letter.
    return signs.timesSign.size() == 1 && !signs.timesSign.at(0).isLetterOrNumber() &&
           c == signs.timesSign.at(0);
}

QString signsAsWords(const QString& line, const SignWords& signs)
{
    QString spoken;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line.at(i);
        const QString* word = nullptr;
        if (c == u'_') {
            // A run of underscores is one gap.
            while (i + 1 < line.size() && line.at(i + 1) == u'_')
                ++i;
            spoken += u' ' + signs.gap + u' ';
            continue;
        }
        if (isTimesSign(line, i, signs))
            word = &signs.times;
        else if (c == u'+')
            word = &signs.plus;
        else if (c == u'=')
            word = &signs.equals;
        else if (c == u'>')
            word = &signs.greater;
        else if (c == u'<')
            word = &signs.less;
        else if (c == u'\u2212' || (c == u'-' && isMinus(line, i)))
            word = &signs.minus;
        if (word)
            spoken += u' ' + *word + u' ';
        else
            spoken += c;
    }
    return spoken;
}

// Number words are written in capitals ("VENTITRÉ", "NJËZET E TRE", "DREIßIG"): words in
// capitals, two letters or more together, are read as words, not spelt letter by letter. A
// German ß has no capital of its own, so it stands among capitals too.
QString capitalsAsWords(const QString& line)
{
    static const QRegularExpression words(QStringLiteral(R"(\b[\p{Lu}ß]+(?:[\s-]+[\p{Lu}ß]+)*\b)"),
                                          QRegularExpression::UseUnicodePropertiesOption);
    QString spoken = line;
    QRegularExpressionMatchIterator found = words.globalMatch(line);
    while (found.hasNext()) {
        const QRegularExpressionMatch match = found.next();
        const QString capitals = match.captured();
        if (std::count_if(capitals.begin(), capitals.end(), [](QChar c) { return c.isLetter(); }) >=
            2)
            spoken.replace(match.capturedStart(), match.capturedLength(), capitals.toLower());
    }
    return spoken;
}

} // namespace

SignWords currentSignWords()
{
    return {GetText(QStringLiteral("0080")), GetText(QStringLiteral("0081")),
            GetText(QStringLiteral("0082")), GetText(QStringLiteral("0083")),
            GetText(QStringLiteral("0084")), GetText(QStringLiteral("0088")),
            GetText(QStringLiteral("0089")), GetText(QStringLiteral("0087")).trimmed()};
}

QString spokenText(const QString& shown, const SignWords& signs)
{
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\r|\n"));
    static const QRegularExpression sentenceEnd(QStringLiteral(R"([.!?:;,]$)"));
    QStringList sentences;
    for (const QString& line : shown.split(lineBreak)) {
        if (isRule(line) || isAddress(line))
            continue;
        // Signs alone ("<", "< > =") are read as their words.
        const QString spoken = capitalsAsWords(signsAsWords(line, signs)).simplified();
        if (!hasLetterOrDigit(spoken))
            continue;
        // Each line is a sentence of its own, so the voice pauses where the box breaks a line.
        if (!sentences.isEmpty() && !sentenceEnd.match(sentences.constLast()).hasMatch())
            sentences.last() += u'.';
        sentences << spoken;
    }
    return sentences.join(u' ');
}
