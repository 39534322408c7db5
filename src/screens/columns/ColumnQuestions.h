#pragma once

#include "screens/PartDraws.h"

#include <cstdint>

enum class ColumnOperation { Addition, Subtraction };

// A question written in columns. Row 1 and row 2 are the two addends, or the minuend and the
// subtrahend; the answers are those of the units and the tens box before any carry or exchange:
// the sums of the units and of the tens (SumUnits, SumTens), or the digits of the difference
// (DifferenceUnits, DifferenceTens).
struct ColumnQuestion {
    ColumnOperation operation = ColumnOperation::Addition;
    std::int16_t Row1Tens = 0;
    std::int16_t Row1Units = 0;
    std::int16_t Row2Tens = 0;
    std::int16_t Row2Units = 0;
    std::int16_t UnitsAnswer = 0;
    std::int16_t TensAnswer = 0;

    int row1() const { return 10 * Row1Tens + Row1Units; }
    int row2() const { return 10 * Row2Tens + Row2Units; }
    // The sum or the difference.
    int result() const;
};

// Never: each column drawn by itself, the digit of the sum first, so nothing carries.
// Either: a sum of 20 to 98 and a first addend of 1 up to it. Always: drawn that way until
// the units carry. No addend is ever 0. Each draw takes fresh Rnd() values in a fixed order.
ColumnQuestion drawColumnAddition(ExchangeRule kind);
// The same draws make the minuend (the whole), the subtrahend (the first part) and the
// difference (the rest): nothing to exchange, minuend 20 to 98 either way, or always an
// exchange. Neither the subtrahend nor the difference is ever 0.
ColumnQuestion drawColumnSubtraction(ExchangeRule kind);
ColumnQuestion drawColumnQuestion(ColumnOperation operation, ExchangeRule kind);
