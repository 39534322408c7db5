/*
 * Turns whole numbers into text, space-led or grouped by system locale.
 */
#include "app/Numerals.h"

#include <QLocale>

QString SpacedNumeral(int n)
{
    return n < 0 ? QString::number(n) : QLatin1Char(' ') + QString::number(n);
}

QString GroupedNumeral(int n)
{
    return QLocale::system().toString(n);
}
