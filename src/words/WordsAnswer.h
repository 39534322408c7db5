#pragma once

#include <QString>

// Whether a typed answer says the number in words of the language (1 Italian ... 6 Albanian,
// as NumberToWords), written as a child may write it:
// - leading and trailing blanks are ignored, small letters count as their capitals;
// - each letter is the letter of the words, or the same letter without its accent ("VENTITRE",
//   "NJE", "VEINTIDOS"); "ß" may also be written "SS" ("DREISSIG"), and "ä", "ö", "ü" as "AE",
//   "OE", "UE" ("FUENF", "ZWOELF"); an Italian "é" may be typed "è" ("VENTITRÈ");
// - where the language writes words apart (NumberWordsApart) there may be nothing, one or two
//   blanks, or a hyphen or en dash with up to two blanks on each side ("TWENTYONE", "TWENTY ONE",
//   "TWENTY-ONE", "TWENTY - ONE"; "TREINTA Y UNO", "TREINTAYUNO").
// Anything else is wrong: a wrong, missing or extra letter, another accent, a blank or hyphen
// inside a word or in a language that writes the number as one word, three blanks, two dashes.
// A value without words (negative, too large) matches nothing.
bool wordsAnswerMatches(const QString& typed, long long number, int language);

// The length of the longest answer that wordsAnswerMatches accepts for the number, after
// trimming: the room an answer box needs. 0 for a value without words.
int longestWordsAnswer(long long number, int language);
// The room an answer box in words needs for every number from 0 to 99.
int longestWordsAnswerBelow100(int language);
