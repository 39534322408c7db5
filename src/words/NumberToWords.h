#pragma once

#include <QString>

// The number in words, one unbroken run of capitalised words ("VentUno").
// language: 1 Italian, 2 English, 3 French, 4 German, 5 Spanish, 6 Albanian; any other
// number uses Italian. A value that is not a whole number from 0 to 999,999,999,999
// (negative, fractional, too long, or text that is not a number) gives the language's refusal
// text.
QString NumberToWords(long long value, int language);
// Text form: surrounding blanks are ignored; anything but a run of decimal digits is refused.
QString NumberToWords(const QString& value, int language);
// The words as the screens show and expect them: each letter turned into its capital on its
// own, so "ß" stays one letter (a child types it as it is) instead of becoming "SS".
QString NumberInCapitals(long long value, int language);
// The length of the longest words in capitals of the numbers 1 to last: an answer box that
// takes this many characters can hold every answer.
int longestNumberInCapitals(int last, int language);

// Turns WordsLanguage ("1".."6") into a language number; anything else gives 1.
int wordsLanguageNumber(const QString& wordsLanguage);
