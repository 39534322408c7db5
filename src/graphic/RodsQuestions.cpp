/*
 * Draws a whole and a smaller part under the exchange rule, then passes them with their difference
 * and exchange flag to additions and subtractions alike.
 */
#include "graphic/RodsQuestions.h"

#include "app/Random.h"

namespace {

// One test serves both operations: 42 - 17 borrows because 2 < 7, and 25 + 17 = 42 carries for the
// same reason.
bool needsExchange(int whole, int part)
{
    return whole % 10 < part % 10;
}

WholeAndPart drawWithoutExchange()
{
    int a = 0;
    int b = 0;
    // Below 2 tens and 2 units nothing smaller fits in both places.
    do {
        a = randomBelow(10);
        b = randomBelow(10);
    } while (a <= 1 && b <= 1);
    int part = 0;
    while (part == 0) {
        const int c = randomBelow(a);
        const int d = randomBelow(b);
        part = 10 * c + d;
    }
    return {10 * a + b, part, false};
}

WholeAndPart drawFromTwenty()
{
    const int whole = randomBelow(79) + 20;
    // With a whole of 20 the part runs from 5 to 14, so at least 6 is left over.
    const int part = randomBelow(whole - 10) + 5;
    return {whole, part, needsExchange(whole, part)};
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
        return drawWithoutExchange();
    case ExchangeRule::Always: {
        WholeAndPart drawn = drawFromTwenty();
        // The whole is redrawn too, because one ending in 9 can never need an exchange.
        while (!drawn.exchange)
            drawn = drawFromTwenty();
        return drawn;
    }
    case ExchangeRule::Either:
        break;
    }
    return drawFromTwenty();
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
