#include "frame/TypedAnswer.h"

#include "frame/AppState.h"
#include "frame/LeadingNumber.h"
#include "ui/Controls.h"
#include "words/NumberToWords.h"
#include "words/WordsAnswer.h"

#include <algorithm>

int currentWordsLanguage()
{
    return wordsLanguageNumber(appState().WordsLanguage);
}

bool typedAnswerGives(const QString& typed, int number, TypedIn form)
{
    if (form == TypedIn::Words)
        return wordsAnswerMatches(typed, number, currentWordsLanguage());
    return LeadingNumber(typed) == number;
}

namespace {

constexpr const char* kTakesWords = "takesWords";

} // namespace

bool takesWords(const TextBoxControl* box)
{
    return box->property(kTakesWords).toBool();
}

void makeRoomForWords(TextBoxControl* box)
{
    box->setProperty(kTakesWords, true);
    // Twenty characters hold most answers but not all (Albanian words, hyphens between French
    // words, "SS" for "ß"), so every question can be answered in every accepted way.
    box->setMaxLength(
        std::max(box->maxLength(), longestWordsAnswerBelow100(currentWordsLanguage())));
}
