/*
 * Draws the random parts of a number line question: where the line starts, which ticks are
 * labelled, and which tick is asked.
 */
#include "screens/numberlines/NumberLineQuestions.h"

#include "frame/Random.h"

NumberLineStart drawNumberLine(LineKind kind, int maxNumber)
{
    NumberLineStart line;
    switch (kind) {
    case LineKind::FixedTens:
        // Starts run from 10 to 70, so the last tick stands for 90 at most.
        line.lineStart = (randomBelow(7) + 1) * 10;
        line.labelled = {0, 10, 20};
        break;
    case LineKind::FreeStart:
        // The last tick stays below the largest number.
        line.lineStart = maxNumber > 20 ? randomBelow(maxNumber - 20) : 0;
        line.labelled = {randomBelow(kTickCount)};
        break;
    }
    return line;
}

int drawAskedTick(const std::array<bool, kTickCount>& red)
{
    int tick = randomBelow(kTickCount);
    while (red[static_cast<std::size_t>(tick)])
        tick = randomBelow(kTickCount);
    return tick;
}
