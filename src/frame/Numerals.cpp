/*
 * Writes whole numbers as display text, padded for sums or grouped by thousands.
 */
#include "frame/Numerals.h"

#include <QLocale>

QString SpacedNumeral(int n)
{
    return n < 0 ? QString::number(n) : QLatin1Char(' ') + QString::number(n);
}

QString operationCaption(int first, char sign, int second)
{
    return SpacedNumeral(first) + QLatin1Char(' ') + QLatin1Char(sign) + QLatin1Char(' ') +
           SpacedNumeral(second) + QStringLiteral(" = ");
}

QString GroupedNumeral(int n)
{
    // Western digits whatever the system writes, with its thousands separator between groups.
    const QString separator = QLocale::system().groupSeparator();
    // Widened before negating, because the lowest int has no positive counterpart.
    QString digits = QString::number(n < 0 ? -static_cast<long long>(n) : n);
    // From the right, so earlier insertions shift nothing: 1234567 is cut at 4, then 1.
    for (qsizetype at = digits.size() - 3; at > 0; at -= 3)
        digits.insert(at, separator);
    return n < 0 ? QLatin1Char('-') + digits : digits;
}
