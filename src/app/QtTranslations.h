#pragma once

// The Yes, No, OK and Cancel of the program's boxes in the current language: the texts of its
// file ("0069" to "0072"); where it has none, Qt's own texts in the language its key "0000"
// names, or else the one its file is named after. Replaces the texts of the language before;
// English, or a language Qt has no texts for, leaves Qt's English.
void loadQtTranslations();
