#include "words/WordsAnswer.h"

#include "words/NumberToWords.h"

#include <QStringList>

#include <algorithm>
#include <array>

namespace {

constexpr QChar SharpS = u'ß';
constexpr QChar CapitalSharpS = u'\u1E9E';
constexpr QChar EnDash = u'\u2013';
// Blanks a joint may have on each side of its dash, or in all when it has none.
constexpr int BlanksInJoint = 2;

// Letters that may also be written with two: "ß" as "SS", and the umlauts as German writes
// them without (ä, ö, ü as ae, oe, ue: "FUENF", "ZWOELF").
struct TwoLetters {
    QChar letter;
    QStringView written;
};
constexpr std::array<TwoLetters, 4> WrittenWithTwo = {
    {{SharpS, u"SS"}, {u'Ä', u"AE"}, {u'Ö', u"OE"}, {u'Ü', u"UE"}}};

// A typed letter stands for a letter of the words when it is that letter, or that letter
// without its accent; in Italian an "é" may be typed "è", the unshifted key of its keyboard.
bool standsFor(QChar typed, QChar letter, int language)
{
    if (typed == letter || (letter == SharpS && typed == CapitalSharpS))
        return true;
    const bool italian = language < 2 || language > 6; // as NumberToWords numbers them
    if (italian && letter == u'É' && typed == u'È')
        return true;
    const QString decomposed = QString(letter).normalized(QString::NormalizationForm_D);
    return decomposed.size() > 1 && typed == decomposed.front();
}

QStringView writtenWithTwo(QChar letter)
{
    const auto two = std::find_if(WrittenWithTwo.begin(), WrittenWithTwo.end(),
                                  [&](const TwoLetters& t) { return t.letter == letter; });
    return two != WrittenWithTwo.end() ? two->written : QStringView();
}

void skipBlanks(QStringView typed, qsizetype& at)
{
    for (int i = 0; i < BlanksInJoint && at < typed.size() && typed[at] == u' '; ++i)
        ++at;
}

// Reads what may stand between two words: nothing, blanks, or a hyphen or en dash with blanks
// around it or none ("TWENTY-ONE", "TWENTY ONE", "TWENTY - ONE", "TWENTY–ONE").
void readJoint(QStringView typed, qsizetype& at)
{
    skipBlanks(typed, at);
    if (at < typed.size() && (typed[at] == u'-' || typed[at] == EnDash)) {
        ++at;
        skipBlanks(typed, at);
    }
}

// Whether the answer from `at` on says letter i of word w and all that follows. A letter that
// may be typed with one or with two ("Ü" as "U" or "UE") tries both.
bool readsFrom(QStringView typed, qsizetype at, const QStringList& words, qsizetype w, qsizetype i,
               int language)
{
    const QString& word = words[w];
    if (i == word.size()) {
        if (w + 1 == words.size())
            return at == typed.size();
        readJoint(typed, at);
        return readsFrom(typed, at, words, w + 1, 0, language);
    }
    const QChar letter = word[i];
    if (at < typed.size() && standsFor(typed[at], letter, language) &&
        readsFrom(typed, at + 1, words, w, i + 1, language))
        return true;
    const QStringView two = writtenWithTwo(letter);
    return !two.isEmpty() && typed.mid(at).startsWith(two) &&
           readsFrom(typed, at + two.size(), words, w, i + 1, language);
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
    return readsFrom(answer, 0, words, 0, 0, language);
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
    // The longest joint: a dash with its blanks on both sides.
    qsizetype length = (words.size() - 1) * (2 * BlanksInJoint + 1);
    for (const QString& word : words) {
        length += word.size();
        for (const QChar letter : word)
            length += std::max<qsizetype>(writtenWithTwo(letter).size() - 1, 0);
    }
    return static_cast<int>(length);
}
