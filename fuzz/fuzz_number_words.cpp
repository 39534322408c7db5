// Number words on random values, texts and language numbers, and typed answers judged against
// them.

#include "FuzzSupport.h"

#include "words/NumberToWords.h"
#include "words/WordsAnswer.h"

#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzInput input(data, size);
    const int language = input.byte();
    long long value = 0;
    for (int i = 0; i < 8; ++i)
        value = (value << 8) | input.byte();
    const QString text = input.text(40);

    const QString words = NumberToWords(value, language);
    require(!words.isEmpty());
    const QString fromText = NumberToWords(text, language);
    require(!fromText.isEmpty());
    // A whole number within range reads the same from its digits as from its value.
    if (value >= 0 && value <= 999'999'999'999LL)
        require(NumberToWords(QString::number(value), language) == words);
    // The words a screen shows are a right answer. A typed text that is right stays right with
    // blanks around it and is wrong with a letter more.
    const long long shown = value >= 0 ? value % 1000 : -(value % 1000);
    const QString capitals = NumberInCapitals(shown, language);
    require(!capitals.isEmpty());
    require(wordsAnswerMatches(capitals, shown, language));
    if (wordsAnswerMatches(text, shown, language)) {
        require(wordsAnswerMatches(u' ' + text + u' ', shown, language));
        require(!wordsAnswerMatches(text + u'Q', shown, language));
    }
    return 0;
}
