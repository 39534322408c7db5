#include "screens/rods/RodsQuestions.h"

#include "frame/Random.h"
#include "screens/PartDraws.h"

namespace {

// Rods and units draw their wholes from 20 to 98.
constexpr int kSpan = 79;
constexpr int kLowest = 20;

WholeAndPart rodsQuestion(const PartOfWhole& drawn)
{
    return {drawn.whole, drawn.part, crossesTen(drawn)};
}

} // namespace

int drawRodsNumber(int maxNumber)
{
    return randomBelow(maxNumber) + 1;
}

WholeAndPart drawWholeAndPart(ExchangeRule rule)
{
    switch (rule) {
    case ExchangeRule::Never:
        return rodsQuestion(drawPartByDigits(0));
    case ExchangeRule::Always: {
        PartOfWhole drawn = drawSpreadPart(kSpan, kLowest);
        while (!crossesTen(drawn))
            drawn = drawSpreadPart(kSpan, kLowest);
        return rodsQuestion(drawn);
    }
    case ExchangeRule::Either:
        break;
    }
    return rodsQuestion(drawSpreadPart(kSpan, kLowest));
}

Addition drawAddition(ExchangeRule rule)
{
    const WholeAndPart drawn = drawWholeAndPart(rule);
    return {drawn.whole, drawn.part, drawn.whole - drawn.part, drawn.exchange};
}

Subtraction drawSubtraction(ExchangeRule rule)
{
    const WholeAndPart drawn = drawWholeAndPart(rule);
    return {drawn.whole, drawn.part, drawn.whole - drawn.part, drawn.exchange};
}
