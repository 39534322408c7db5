#pragma once

#include <QString>

class Screen;

// The operation written at the top of the addition and subtraction screens: EtNumero sizes
// itself to its text and the answer box Risultato stands right after it.
void buildOperation(Screen& screen, double left, double top, double boxLeft);
// Writes the operation in EtNumero and moves Risultato after it.
void showOperation(Screen& screen, int first, char sign, int second, bool matchHeight);
// Moves Risultato to the end of EtNumero, as tall as it when matchHeight.
void placeAnswerAfterOperation(Screen& screen, bool matchHeight);
