#include "screens/PartDraws.h"

#include "frame/Random.h"

PartOfWhole drawPartByDigits(int lowest)
{
    int tens = 0;
    int units = 0;
    PartOfWhole drawn;
    do {
        tens = randomBelow(10);
        units = randomBelow(10);
        drawn.whole = 10 * tens + units;
    } while (drawn.whole < lowest || (tens < 2 && units < 2));
    do {
        const int partTens = randomBelow(tens);
        drawn.part = 10 * partTens + randomBelow(units);
    } while (drawn.part == 0);
    return drawn;
}

PartOfWhole drawSpreadPart(int span, int lowest)
{
    PartOfWhole drawn;
    drawn.whole = randomBelow(span) + lowest;
    drawn.part = randomBelow(drawn.whole - 10) + 5;
    return drawn;
}

bool crossesTen(const PartOfWhole& drawn)
{
    return drawn.whole % 10 < drawn.part % 10;
}
