#pragma once

#include <QString>

// WordsLanguage from the catalogue's language name ("0000"); unknown names give "1".
QString wordsLanguageFor(const QString& languageName);
void SelectWordsLanguage();
// CommonTexts from the catalogue keys "0001" to "0006", in this order.
void readCommonTexts();

// The program's entry point after the application object exists. Returns false when another
// copy is running (after telling the user); then no screen is open.
bool StartProgram();

// Application-wide look (style, font substitutes, display name), and every screen registered.
void setUpApplication();
void registerAllScreens();
