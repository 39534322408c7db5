// The reading of a typed number on random text.

#include "FuzzSupport.h"

#include "frame/LeadingNumber.h"

#include <cmath>
#include <cstring>

namespace {

bool same(double a, double b)
{
    return std::memcmp(&a, &b, sizeof a) == 0 || (std::isnan(a) && std::isnan(b));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzInput input(data, size);
    const QString text = input.text(64);
    const QString tail = input.text(16);
    const double value = LeadingNumber(text);

    // A comma always ends the number, whatever follows it.
    require(same(LeadingNumber(text + u',' + tail), value));

    // Blanks before the number change nothing.
    static const QString blanks[] = {QStringLiteral(" "), QStringLiteral("\t"),
                                     QStringLiteral("\n")};
    QString blanked = text;
    for (int n = input.byte() % 4; n > 0; --n)
        blanked.prepend(blanks[input.byte() % 3]);
    require(same(LeadingNumber(blanked), value));

    // A text of digits only is its number (15 digits are exact in a double).
    QString digits;
    std::uint64_t number = 0;
    for (int n = input.byte() % 16; n > 0; --n) {
        const int digit = input.byte() % 10;
        digits += QChar(u'0' + digit);
        number = number * 10 + static_cast<std::uint64_t>(digit);
    }
    if (!digits.isEmpty())
        require(same(LeadingNumber(digits), static_cast<double>(number)));
    return 0;
}
