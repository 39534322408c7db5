#pragma once

#include <QString>

// WordsLanguage from the catalogue's language name ("0000"); unknown names give "1".
QString wordsLanguageFor(const QString& languageName);
void SelectWordsLanguage();
// CommonTexts from the catalogue keys "0001" to "0006", in this order.
void readCommonTexts();
// What follows the current language besides the screens' captions: the words language, the
// common texts and Qt's own texts. Run at start-up and after every change of language, so a
// screen is always in one language.
void followCurrentLanguage();

// The program's entry point after the application object exists. Returns false when another
// copy is running (after telling the user); then no screen is open.
bool StartProgram();
// After the event loop, while the application object still exists: ends reading aloud and
// returns the status to end with. A speech service that does not answer is not waited for:
// the process then ends inside the call, with this status.
int finishRun(int status);

// The program's name and version, which the command line prints; needs no application object.
void setUpProgramName();
// Application-wide look (style, font substitutes, display name), and every screen registered.
void setUpApplication();
void registerAllScreens();
