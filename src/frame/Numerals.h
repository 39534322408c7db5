#pragma once

#include <QString>

// n in decimal, with one leading space when n >= 0 and a leading "-" when negative.
QString SpacedNumeral(int n);
// " a +  b = " or " a -  b = ": the numbers in that form joined by " + " or " - ", then " = ".
QString operationCaption(int first, char sign, int second);
// n with digit grouping in the system's thousands separator, no leading space.
QString GroupedNumeral(int n);
