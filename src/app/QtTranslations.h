#pragma once

// Qt's own texts (the Yes, No, OK and Cancel of the program's boxes) in the current language:
// the one its key "0000" names, or else the one its file is named after. Replaces the texts of
// the language before; English, or a language Qt has no texts for, leaves Qt's English.
void loadQtTranslations();
