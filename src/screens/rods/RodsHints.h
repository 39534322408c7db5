#pragma once

#include "screens/rods/RodsQuestions.h"

#include <optional>
#include <span>

// What "Aiuto" looks at, in the order of its table: the first check that fails gives its hint.
enum class HintCheck {
    LeftDrawnOrExchanged,  // the upper drawing is the left addend, unless the exchange is made
    RightDrawnOrExchanged, // the lower drawing is the right addend, unless the exchange is made
    ExchangeMade,
    TotalDrawn, // both drawings together make the sum
    LeftDrawn,
    RightDrawn,
    SumTyped,
};

struct HintRow {
    HintCheck check;
    const char* key; // of the text catalogue
};

// What the child has done so far.
struct HintState {
    int drawnLeft = 0;  // 10 x rods + units counted in the upper area
    int drawnRight = 0; // the same in the lower area
    bool exchangeMade = false;
    double typed = 0; // the leading number of the answer box
};

// The key of the first failing check of the table, nullopt when every check holds.
std::optional<const char*> hintKey(std::span<const HintRow> table, const WholeAndPart& addition,
                                   const HintState& state);
