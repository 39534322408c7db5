#pragma once

#include "screens/PartDraws.h"

namespace rods {

// The numbers of an addition part + rest = whole or a subtraction whole - part = rest.
// Never: whole = 10a + b with a, b from 0 to 9, then part = 10c + d with c below a and d below
// b (0 when a or b is 0), drawn again while 0; the wholes 0, 1, 10 and 11 hold no such part,
// so they are drawn again. Always: whole from 20 to 98, part from 5 to whole - 6, both drawn
// again until the units cross ten. Either: those two draws once.
WholeAndPart drawOperation(ExchangeRule rule);

} // namespace rods
