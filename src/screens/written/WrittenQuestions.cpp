#include "screens/written/WrittenQuestions.h"

#include "frame/AppState.h"
#include "frame/Numerals.h"
#include "frame/Random.h"
#include "words/NumberToWords.h"

#include <algorithm>
#include <cmath>

namespace {

using GetText = std::function<QString(const QString&)>;

// A tens value 10, 20, ... drawn only among the multiples of ten below bound (at most 90),
// so the question stays answerable when the largest number is small.
int drawTens(int bound)
{
    const int count = std::clamp((bound - 1) / 10, 1, 9);
    return 10 * (randomBelow(count) + 1);
}

// The questions below are written as their design tables write them.
QString S(int n)
{
    return SpacedNumeral(n);
}

// "a + 1 = " and "a + 10 = " write the step without the numeral's leading space.
WrittenQuestion plusStep(int n, int step)
{
    return {S(n - step) + QStringLiteral(" + %1 = ").arg(step), n};
}

WrittenQuestion minusStep(int n, int step)
{
    return {S(n + step) + QStringLiteral(" - %1 = ").arg(step), n};
}

WrittenQuestion plus(int n, int v)
{
    return {S(n - v) + " + " + S(v) + " = ", n};
}

WrittenQuestion minus(int n, int v)
{
    return {S(n + v) + " - " + S(v) + " = ", n};
}

WrittenQuestion plusTens(int m)
{
    const int t = drawTens(m);
    return plus(t + randomBelow(m - t), t);
}

// Modes "7" to "18": adding and taking away 1, 10, units or tens.
WrittenQuestion arithmeticQuestion(int mode, int m)
{
    switch (mode) {
    case 7:
        return plusStep(randomBelow(m) + 1, 1);
    case 8: {
        const int n = randomBelow(m - 11) + 10;
        return plus(n, randomBelow(10));
    }
    case 9:
        return plusStep(randomBelow(m - 10) + 10, 10);
    case 10:
        return plusTens(m);
    case 11:
        return randomBelow(2) == 0 ? arithmeticQuestion(7, m) : arithmeticQuestion(9, m);
    case 12: {
        if (randomBelow(2) == 1)
            return plusTens(m);
        const int n = randomBelow(m - 10) + 10;
        return plus(n, randomBelow(10));
    }
    case 13:
        return minusStep(randomBelow(m - 1) + 1, 1);
    case 14: {
        const int n = randomBelow(m - 11) + 10;
        return minus(n, randomBelow(10));
    }
    case 15:
        return minus(randomBelow(m - 11) + 10, 10);
    case 16: {
        const int t = drawTens(m - 1);
        return minus(randomBelow(m - 1 - t), t);
    }
    case 17:
        return randomBelow(2) == 0 ? minusStep(randomBelow(m - 3) + 1, 1)
                                   : minusStep(randomBelow(m - 12) + 10, 10);
    default: { // 18
        const int v = randomBelow(2) == 0 ? randomBelow(9) + 1 : drawTens(m);
        return minus(randomBelow(m - v) + 1, v);
    }
    }
}

// The catalogue keys of the words after a count of tens or units: for a count of 1 and for
// more. A language file without the first keeps the second.
struct CountWords {
    const char* one;
    const char* many;
};
constexpr CountWords kTensFirst{"0065", "0034"};
constexpr CountWords kUnitsAfterTens{"0066", "0035"};
constexpr CountWords kUnitsFirst{"0067", "0036"};
constexpr CountWords kTensAfterUnits{"0068", "0037"};

WrittenQuestion tensAndUnits(int m, const GetText& getText)
{
    int n = 0;
    switch (randomBelow(6)) {
    case 2:
        n = 10 * (randomBelow(m / 10) + 1);
        break;
    case 3:
        n = randomBelow(9) + 1;
        break;
    default:
        n = randomBelow(m) + 1;
        break;
    }
    const int d = n / 10;
    const int u = n % 10;
    // Each part is left out when its count is zero.
    auto part = [&](int count, const CountWords& words) {
        if (count == 0)
            return QString();
        QString after = count == 1 ? getText(QString::fromLatin1(words.one)) : QString();
        if (after.isEmpty())
            after = getText(QString::fromLatin1(words.many));
        return S(count) + after;
    };
    const QString caption = randomBelow(2) == 1 ? part(d, kTensFirst) + part(u, kUnitsAfterTens)
                                                : part(u, kUnitsFirst) + part(d, kTensAfterUnits);
    return {caption, n};
}

// The times sign as the language's schools write it ("x", "×", "·"); a language file without it
// keeps the design's "x".
QString timesSign(const GetText& getText)
{
    const QString sign = getText(QStringLiteral("0087"));
    return sign.isEmpty() ? QStringLiteral("x") : sign;
}

WrittenQuestion expression(int m, const GetText& getText)
{
    const int n = randomBelow(m) + 1;
    const int d = n / 10;
    const int u = n % 10;
    const QString times = timesSign(getText);
    QString caption;
    if (d > 0)
        caption += "(10 " + times + " " + S(d) + ")";
    if (d > 0 && u > 0)
        caption += " + ";
    if (u > 0)
        caption += "(1 " + times + " " + S(u) + ")";
    return {caption + " = ", n};
}

// Modes "1" to "6": words, place value, neighbours and expressions.
WrittenQuestion numberQuestion(int mode, int m, int wordsLanguage, const GetText& getText)
{
    switch (mode) {
    case 1: {
        const int n = randomBelow(m) + 1;
        return {NumberInCapitals(n, wordsLanguage), n};
    }
    case 2:
        return tensAndUnits(m, getText);
    case 3: {
        const int n = randomBelow(m - 2) + 1;
        return {S(n - 1) + " _______" + S(n + 1), n};
    }
    case 4: {
        const int n = randomBelow(m) + 1;
        return {S(n - 1) + " ___", n};
    }
    case 5: {
        const int n = randomBelow(m) + 1;
        return {"  ___ " + S(n + 1), n};
    }
    default: // 6
        return expression(m, getText);
    }
}

} // namespace

std::optional<WrittenQuestion> writtenQuestion(const QString& mode, int maxNumber,
                                               int wordsLanguage, const GetText& getText)
{
    const int k = exerciseModeNumber(mode, 18);
    if (k == 0)
        return std::nullopt;
    if (k <= 6)
        return numberQuestion(k, maxNumber, wordsLanguage, getText);
    return arithmeticQuestion(k, maxNumber);
}
