#pragma once

// The two draws behind the additions and subtractions of the rods and the abacus: a whole
// below 100 and a part of it, from the program's random source in a fixed order.

struct PartOfWhole {
    int whole = 0;
    int part = 0;
};

// The whole's digits drawn apart (tens first), drawn again until the whole is at least lowest
// and a part with each digit below the whole's (0 where the whole's is 0) can be found: that
// needs a digit of 2 or more, so 0, 1, 10 and 11 are drawn again. Then that part, tens digit
// first, drawn again while it is 0. Nothing then carries or needs an exchange.
PartOfWhole drawPartByDigits(int lowest);
// A whole of span numbers from lowest, and a part of at least 5 that leaves at least 5.
PartOfWhole drawSpreadPart(int span, int lowest);
// Taking the part away needs an exchange, which is also when the part and the rest carry.
bool crossesTen(const PartOfWhole& drawn);
