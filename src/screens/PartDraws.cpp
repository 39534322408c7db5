/*
 * Draws the numbers of the questions, repeating a draw until it meets the rule of its loop.
 */
#include "screens/PartDraws.h"

#include "frame/Random.h"

int drawNumberToBuild(int maxNumber)
{
    return randomBelow(maxNumber) + 1;
}

WholeAndPart drawPartByDigits(int lowest)
{
    int tens = 0;
    int units = 0;
    WholeAndPart drawn;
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

WholeAndPart drawSpreadPart(int span, int lowest)
{
    WholeAndPart drawn;
    drawn.whole = randomBelow(span) + lowest;
    // A whole of 25 gives a part from 5 to 19. The whole must be above 10 for this range to hold a
    // number, so lowest must be at least 11.
    drawn.part = randomBelow(drawn.whole - 10) + 5;
    return drawn;
}

WholeAndPart redrawUntilCrossing(WholeAndPart drawn, int span, int lowest)
{
    while (!drawn.crossesTen())
        drawn = drawSpreadPart(span, lowest);
    return drawn;
}
