#pragma once

#include <QString>
#include <QStringList>

// The number in words: one unbroken run of capitalised words ("VentUno", "VingtEtUn"), in
// Spanish and Albanian capitals with one blank between the words ("TREINTA Y UNO").
// language: 1 Italian, 2 English, 3 French, 4 German, 5 Spanish, 6 Albanian; any other
// number uses Italian. A value that is not a whole number from 0 to 999,999,999,999
// (negative, fractional, too long, or text that is not a number) gives the language's refusal
// text.
QString NumberToWords(long long value, int language);
// Text form: surrounding blanks are ignored; anything but a run of decimal digits is refused.
QString NumberToWords(const QString& value, int language);
// The words as the screens show them: written as the language's schools write them, with their
// blanks and hyphens ("TWENTY-ONE", "VINGT-ET-UN", "TREINTA Y UNO"), in full capitals, so "ß"
// becomes "SS" ("DREISSIG").
QString NumberInCapitals(long long value, int language);
// The words cut where the language writes them apart, with a blank or a hyphen: {"TWENTY",
// "ONE"}, {"DIX", "SEPT"}, {"TREINTA", "Y", "UNO"}; Italian and German write a number as one
// word ({"VENTUNO"}). Each letter is turned into its capital on its own, so "ß" stays one letter
// ("DREIßIG"), as a child may type it. Empty for a value without words (see NumberToWords).
QStringList NumberWordsApart(long long value, int language);

// Turns WordsLanguage ("1".."6") into a language number; anything else gives 1.
int wordsLanguageNumber(const QString& wordsLanguage);
// The languages the words are written in, named in English, in the order of their numbers.
const QStringList& wordsLanguageNames();
