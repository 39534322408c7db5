#include "screens/rods/RodsHints.h"

namespace {

bool holds(HintCheck check, const Addition& addition, const HintState& state)
{
    switch (check) {
    case HintCheck::LeftDrawnOrExchanged:
        return state.exchangeMade || state.drawnLeft == addition.left;
    case HintCheck::RightDrawnOrExchanged:
        return state.exchangeMade || state.drawnRight == addition.right;
    case HintCheck::ExchangeMade:
        return state.exchangeMade;
    case HintCheck::TotalDrawn:
        return state.drawnLeft + state.drawnRight == addition.sum;
    case HintCheck::LeftDrawn:
        return state.drawnLeft == addition.left;
    case HintCheck::RightDrawn:
        return state.drawnRight == addition.right;
    case HintCheck::SumTyped:
        break;
    }
    return state.typed == addition.sum;
}

} // namespace

std::optional<const char*> hintKey(std::span<const HintRow> table, const Addition& addition,
                                   const HintState& state)
{
    for (const HintRow& row : table) {
        if (!holds(row.check, addition, state))
            return row.key;
    }
    return std::nullopt;
}
