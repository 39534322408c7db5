#pragma once

#include <QString>

class TextBoxControl;

// How a screen asks for a number to be typed: in digits, read the way LeadingNumber reads them,
// or in words of the words language.
enum class TypedIn { Digits, Words };

// The words language of AppState, numbered as the number words number it.
int currentWordsLanguage();
// Whether the typed text gives the number.
bool typedAnswerGives(const QString& typed, int number, TypedIn form);
// A box for answers in words takes the longest answer accepted for any number up to 99.
void makeRoomForWords(TextBoxControl* box);
// Whether the box was made for answers in words.
bool takesWords(const TextBoxControl* box);
