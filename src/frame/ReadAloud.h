#pragma once

#include <QString>
#include <functional>
#include <memory>

class Dialogs;
class QWidget;

// Reading aloud, the main menu's choice. Every text to be heard goes through here; with the
// choice off nothing here makes or asks the speech service anything.

// Says the text as a person reads it aloud, in the current language's voice, cutting off the
// text before; nothing when the language has no voice.
void speakText(const QString& shown);
void stopSpeaking();
// After the choice changed: setting it makes the speech engine ready, clearing it silences
// what is being said.
void followReadAloudChoice();
// With the choice on, makes the speech engine ready for the current language, so that the
// first text is heard at once.
void prepareReadAloud();
// Why nothing can be heard in the current language, for the check box's tooltip; "" when it
// can, while that is not known yet, and with the choice off.
QString readAloudProblem();
// A press of the left button on the control says what text gives at that moment.
void speakOnClick(QWidget* control, std::function<QString()> text);
// The boxes, each box's text said as it opens and silenced as it closes. Boxes wrapped already
// come back as they are.
std::unique_ptr<Dialogs> spokenBoxes(std::unique_ptr<Dialogs> shown);
