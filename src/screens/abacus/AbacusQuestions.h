#pragma once

#include "screens/PartDraws.h"

namespace abacus {

// The number shown on the abacus to be read: 0 to maxNumber - 1.
int drawNumberToRead(int maxNumber);

// An addition part + rest = whole. Never: no column carries; sums 9 to 99, never 10 or 11 (no
// addend pair fits them), no addend 0. Always: the units always carry; a sum from 10 to 19
// comes only from the first draw. Either: one draw of the first kind, sums 10 to 98. The last
// two have addends of at least 5, and 5 + 5 is their only sum of 10.
WholeAndPart drawAddition(ExchangeRule rule);
// A subtraction whole - rest = part. Never: no column borrows; minuends 2 to 99 but 10 and 11,
// difference and subtrahend never 0. Either: minuends 10 to 98, difference and subtrahend at
// least 5. Always: as the last, drawn again until the units borrow.
WholeAndPart drawSubtraction(ExchangeRule rule);

} // namespace abacus
