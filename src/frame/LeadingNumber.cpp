#include "frame/LeadingNumber.h"

#include <QByteArray>

namespace {

bool isSkipped(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\n';
}

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// Value of c as a digit in the given base, -1 when it is not one.
int digitValue(QChar c, int base)
{
    int value = -1;
    if (isDigit(c))
        value = c.unicode() - u'0';
    else if (c.toUpper() >= u'A' && c.toUpper() <= u'F')
        value = c.toUpper().unicode() - u'A' + 10;
    return value < base ? value : -1;
}

double readRadix(const QString& s, qsizetype pos, int base)
{
    double value = 0;
    for (; pos < s.size(); ++pos) {
        const int digit = digitValue(s[pos], base);
        if (digit < 0)
            break;
        value = value * base + digit;
    }
    return value;
}

} // namespace

double LeadingNumber(const QString& text)
{
    // Blanks never end the number, so drop them all before reading.
    QString s;
    s.reserve(text.size());
    for (QChar c : text) {
        if (!isSkipped(c))
            s += c;
    }

    if (s.size() >= 2 && s[0] == u'&') {
        const QChar radix = s[1].toUpper();
        if (radix == u'H')
            return readRadix(s, 2, 16);
        if (radix == u'O')
            return readRadix(s, 2, 8);
        return 0;
    }

    // Copy the readable prefix in C notation, so the conversion ignores the system's locale.
    QByteArray number;
    qsizetype pos = 0;
    auto takeSign = [&] {
        if (pos < s.size() && (s[pos] == u'+' || s[pos] == u'-'))
            number += static_cast<char>(s[pos++].unicode());
    };
    auto takeDigits = [&] {
        const qsizetype start = pos;
        while (pos < s.size() && isDigit(s[pos]))
            number += static_cast<char>(s[pos++].unicode());
        return pos - start;
    };

    takeSign();
    qsizetype mantissaDigits = takeDigits();
    if (pos + 1 < s.size() && s[pos] == u'.' && isDigit(s[pos + 1])) {
        number += '.';
        ++pos;
        mantissaDigits += takeDigits();
    }
    if (mantissaDigits == 0)
        return 0;

    if (pos < s.size() && (s[pos].toUpper() == u'E' || s[pos].toUpper() == u'D')) {
        // An exponent without digits is not part of the number.
        const QByteArray mantissa = number;
        number += 'e';
        ++pos;
        takeSign();
        if (takeDigits() == 0)
            number = mantissa;
    }

    const double value = number.toDouble();
    return value == 0 ? 0.0 : value;
}
