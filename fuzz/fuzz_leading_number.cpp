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
    require(same(LeadingNumber(text), value));
    return 0;
}
