// Number words on random values, texts and languages: the words of a number read back as that
// number and as no other, no value or text leaves the words empty, and a typed text judged right
// stays right with blanks around it and wrong with a letter more.

#include "FuzzSupport.h"

#include "words/NumberToWords.h"
#include "words/WordsAnswer.h"

namespace {

constexpr long long kLargestWithWords = 999'999'999'999LL;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzInput input(data, size);
    const int anyLanguage = input.byte();
    const int language = anyLanguage % 6 + 1;
    long long value = 0;
    for (int i = 0; i < 8; ++i)
        value = (value << 8) | input.byte();
    long long other = 0;
    for (int i = 0; i < 5; ++i)
        other = (other << 8) | input.byte();
    const QString text = input.text(40);

    // Every value and text has words, a refusal for one that is no number of the range.
    require(!NumberToWords(value, anyLanguage).isEmpty());
    require(!NumberToWords(text, anyLanguage).isEmpty());

    // Small numbers as often as large ones: the screens ask up to 99.
    const long long n = value < 0 ? -(value + 1) % 1000 : value % (kLargestWithWords + 1);
    const QString words = NumberToWords(n, language);
    require(wordsAnswerMatches(words, n, language));
    require(wordsAnswerMatches(NumberInCapitals(n, language), n, language));
    for (const long long m : {n - 1, n + 1, other % (kLargestWithWords + 1)}) {
        if (m != n)
            require(!wordsAnswerMatches(words, m, language));
    }
    // A value without words is matched by nothing.
    require(!wordsAnswerMatches(words, -1 - n, language));
    require(!wordsAnswerMatches(words, kLargestWithWords + 1 + n, language));
    if (wordsAnswerMatches(text, n, language)) {
        require(wordsAnswerMatches(u' ' + text + u' ', n, language));
        require(!wordsAnswerMatches(text + u'Q', n, language));
    }
    return 0;
}
