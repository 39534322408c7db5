#include "words/WordsAnswer.h"

#include "words/NumberToWords.h"

#include <QStringList>

namespace {

constexpr QChar SharpS = u'ß';
constexpr QChar CapitalSharpS = u'\u1E9E';

// A typed letter stands for a letter of the words when it is that letter, or that letter
// without its accent.
bool standsFor(QChar typed, QChar letter)
{
    if (typed == letter || (letter == SharpS && typed == CapitalSharpS))
        return true;
    const QString decomposed = QString(letter).normalized(QString::NormalizationForm_D);
    return decomposed.size() > 1 && typed == decomposed.front();
}

// Reads one word of the answer from `at` on; false when the typed letters do not say it.
bool readWord(QStringView typed, qsizetype& at, QStringView word)
{
    for (const QChar letter : word) {
        if (at < typed.size() && standsFor(typed[at], letter)) {
            ++at;
        } else if (letter == SharpS && at + 1 < typed.size() && typed[at] == u'S' &&
                   typed[at + 1] == u'S') {
            at += 2;
        } else {
            return false;
        }
    }
    return true;
}

} // namespace

bool wordsAnswerMatches(const QString& typed, long long number, int language)
{
    const QStringList words = NumberWordsApart(number, language);
    if (words.isEmpty())
        return false;
    QString answer = typed.trimmed().normalized(QString::NormalizationForm_C);
    for (QChar& c : answer)
        c = c.toUpper();
    qsizetype at = 0;
    for (qsizetype i = 0; i < words.size(); ++i) {
        if (i > 0 && at < answer.size() && (answer[at] == u' ' || answer[at] == u'-'))
            ++at;
        if (!readWord(answer, at, words[i]))
            return false;
    }
    return at == answer.size();
}

int longestWordsAnswerBelow100(int language)
{
    int longest = 0;
    for (int n = 0; n <= 99; ++n)
        longest = std::max(longest, longestWordsAnswer(n, language));
    return longest;
}

int longestWordsAnswer(long long number, int language)
{
    const QStringList words = NumberWordsApart(number, language);
    if (words.isEmpty())
        return 0;
    qsizetype length = words.size() - 1; // a blank or a hyphen between each two words
    for (const QString& word : words)
        length += word.size() + word.count(SharpS); // "ß" written "SS"
    return static_cast<int>(length);
}
