/*
 * Draws the numbers for the abacus exercises, with the exchange rule deciding whether a sum may,
 * must or must not carry or borrow.
 */
#include "screens/abacus/AbacusQuestions.h"

#include "frame/Random.h"

namespace abacus {

int drawNumberToRead(int maxNumber)
{
    return randomBelow(maxNumber);
}

WholeAndPart drawAddition(ExchangeRule rule)
{
    switch (rule) {
    case ExchangeRule::Never:
        return drawPartByDigits(9);
    case ExchangeRule::Always:
        // Every whole from 20 up has a part that carries.
        return redrawUntilCrossing(drawSpreadPart(89, 10), 79, 20);
    case ExchangeRule::Either:
        break;
    }
    return drawSpreadPart(89, 10);
}

WholeAndPart drawSubtraction(ExchangeRule rule)
{
    switch (rule) {
    case ExchangeRule::Never:
        return drawPartByDigits(1);
    case ExchangeRule::Always:
        // The redraws keep the first draw's range, wholes from 10 to 98, whereas an addition
        // redraws from 20 up.
        return redrawUntilCrossing(drawSpreadPart(89, 10), 89, 10);
    case ExchangeRule::Either:
        break;
    }
    return drawSpreadPart(89, 10);
}

} // namespace abacus
