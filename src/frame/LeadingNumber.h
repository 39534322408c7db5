#pragma once

#include <QString>

// The number at the start of a typed answer: spaces, tabs and line feeds skipped wherever
// they stand; optional sign; digits; optionally "." and digits; optionally an exponent
// (E or D, optional sign, digits); or instead "&H" hex digits / "&O" octal digits.
// Reading stops at the first character that cannot continue the number (a comma always
// ends it); 0 when nothing could be read. Case-insensitive letters.
double LeadingNumber(const QString& text);
