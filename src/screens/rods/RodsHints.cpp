/*
 * Finds the hint for an addition by comparing the child's drawings, exchange and typed sum with
 * it, row by row of a table, so the order of the rows decides which of several failing checks is
 * reported.
 */
#include "screens/rods/RodsHints.h"

namespace {

bool holds(HintCheck check, const WholeAndPart& addition, const HintState& state)
{
    switch (check) {
    case HintCheck::LeftDrawnOrExchanged:
        return state.exchangeMade || state.drawnLeft == addition.part;
    case HintCheck::RightDrawnOrExchanged:
        return state.exchangeMade || state.drawnRight == addition.rest();
    case HintCheck::ExchangeMade:
        return state.exchangeMade;
    case HintCheck::TotalDrawn:
        return state.drawnLeft + state.drawnRight == addition.whole;
    case HintCheck::LeftDrawn:
        return state.drawnLeft == addition.part;
    case HintCheck::RightDrawn:
        return state.drawnRight == addition.rest();
    // Goes on to the comparison after the switch, which gives the function a result on this path
    // too.
    case HintCheck::SumTyped:
        break;
    }
    return state.typed == addition.whole;
}

} // namespace

std::optional<const char*> hintKey(std::span<const HintRow> table, const WholeAndPart& addition,
                                   const HintState& state)
{
    for (const HintRow& row : table) {
        if (!holds(row.check, addition, state))
            return row.key;
    }
    return std::nullopt;
}
