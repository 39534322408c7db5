#pragma once

#include <QString>

// The words a language reads its signs with ("+" is "più" in Italian).
struct SignWords {
    QString plus;
    QString minus;
    QString equals;
    QString greater;
    QString less;
};
// From the current language file.
SignWords currentSignWords();

// A text as a person reads it aloud: signs as words, capitalised words (number words written
// in capitals) as words rather than letters, one sentence per line, without rules of hyphens
// and without web or mail addresses. A sign without a word in the language is left out.
QString spokenText(const QString& shown, const SignWords& signs);
