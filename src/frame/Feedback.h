#pragma once

#include <QColor>
#include <QString>
#include <functional>

// The title of the program's message, question and input boxes, from the current language
// file; the Italian title where it gives none.
QString BoxTitle();

void PlaySuccessSound();
void PlayFailureSound();
// One colour of the eighteen-entry table; repeated entries come up more often.
QColor RandomBackColour();
// The credits, then the catalogue texts of "9996" to "9999" that are present.
QString infoBoxText();
void ShowInfoBox();
// Asks whether to quit; on Yes the program ends inside the call.
void ConfirmQuit();
// What ending the program does (tests record it instead); returns the previous handler.
std::function<void()> setQuitHandler(std::function<void()> handler);
