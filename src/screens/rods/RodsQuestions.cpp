#include "screens/rods/RodsQuestions.h"

namespace rods {

namespace {

// Rods and units draw their wholes from 20 to 98.
constexpr int kSpan = 79;
constexpr int kLowest = 20;

} // namespace

WholeAndPart drawOperation(ExchangeRule rule)
{
    switch (rule) {
    case ExchangeRule::Never:
        return drawPartByDigits(0);
    case ExchangeRule::Always:
        return redrawUntilCrossing(drawSpreadPart(kSpan, kLowest), kSpan, kLowest);
    case ExchangeRule::Either:
        break;
    }
    return drawSpreadPart(kSpan, kLowest);
}

} // namespace rods
