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

// A hyphen inside a word ("e-mail") is no minus sign.
bool isMinus(const QString& text, qsizetype at)
{
    const bool letterBefore = at > 0 && text.at(at - 1).isLetter();
    const bool letterAfter = at + 1 < text.size() && text.at(at + 1).isLetter();
    return !(letterBefore && letterAfter);
}

QString signsAsWords(const QString& line, const SignWords& signs)
{
    QString spoken;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line.at(i);
        const QString* word = nullptr;
        if (c == u'+')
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

// Number words are written in capitals ("VENTITRÉ", "NJËZET E TRE"): words in capitals, two
// letters or more together, are read as words, not spelt letter by letter.
QString capitalsAsWords(const QString& line)
{
    static const QRegularExpression words(QStringLiteral(R"(\b\p{Lu}+(?:[\s-]+\p{Lu}+)*\b)"),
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
            GetText(QStringLiteral("0084"))};
}

QString spokenText(const QString& shown, const SignWords& signs)
{
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\r|\n"));
    static const QRegularExpression sentenceEnd(QStringLiteral(R"([.!?:;,]$)"));
    QStringList sentences;
    for (const QString& line : shown.split(lineBreak)) {
        if (!hasLetterOrDigit(line) || isAddress(line))
            continue;
        const QString spoken = capitalsAsWords(signsAsWords(line, signs)).simplified();
        if (spoken.isEmpty())
            continue;
        // Each line is a sentence of its own, so the voice pauses where the box breaks a line.
        if (!sentences.isEmpty() && !sentenceEnd.match(sentences.constLast()).hasMatch())
            sentences.last() += u'.';
        sentences << spoken;
    }
    return sentences.join(u' ');
}
