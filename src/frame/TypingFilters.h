#pragma once

// Typing filters of answer boxes: each takes a typed character code and returns the code to
// let through, 0 when the key is dropped.

int DigitCommaFilter(int code);       // digits, ",", Backspace
int DigitCommaPeriodFilter(int code); // digits, ",", ".", Backspace
int DigitFilter(int code);            // digits, Backspace
int UppercaseKeyFilter(int code);     // everything, small Latin letters raised ("é" to "É")

class QKeyEvent;
// A character key without Ctrl or Alt: typing, whatever has the focus.
bool isTypedCharacter(const QKeyEvent& key);
