#pragma once

#include <array>
#include <vector>

// A number line has 21 ticks standing for 21 consecutive whole numbers.
constexpr int kTickCount = 21;

// FixedTens: the line starts at a ten and its three tens are labelled from the start.
// FreeStart: the line starts anywhere within the largest number; one tick is labelled.
enum class LineKind { FixedTens, FreeStart };

struct NumberLineStart {
    int lineStart = 0;         // the number at tick 0
    std::vector<int> labelled; // ticks shown with their number from the start
};

// A new line: first the start, then (FreeStart only) the labelled tick, one Rnd() each.
// A FreeStart line within 20 or less always covers 0..20 and takes no draw for its start.
NumberLineStart drawNumberLine(LineKind kind, int maxNumber);

// The next tick to ask: drawn again while the tick drawn is already red. At most eight ticks
// are ever red on a line (three tens and five answers), so the loop ends.
int drawAskedTick(const std::array<bool, kTickCount>& red);
