#pragma once

#include <QString>

// The words a language reads its signs with ("+" is "più" in Italian), the gap of a question
// ("85 ___ 87") with, and its own written times sign ("x", "·").
struct SignWords {
    QString plus;
    QString minus;
    QString equals;
    QString greater;
    QString less;
    QString times;
    QString gap;
    QString timesSign;
};
// From the current language file.
SignWords currentSignWords();

// A text as a person reads it aloud: signs as words (a times sign too, also a letter x between
// two numbers), a gap of underscores as the language's word for it, words in capitals (number
// words) as the same words in small letters, blanks and hyphens kept, one sentence per line,
// without rules of hyphens and without web or mail addresses. A sign without a word in the
// language is left out.
QString spokenText(const QString& shown, const SignWords& signs);
