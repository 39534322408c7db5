#include "screens/hundred/HundredQuestions.h"

#include "frame/AppState.h"
#include "frame/Numerals.h"
#include "frame/Random.h"

#include <algorithm>
#include <vector>

namespace {

constexpr int kCells = 100;
// A source that keeps missing the eligible cells must not hold the screen forever; past this
// many redraws the choice is made in one draw among the same cells.
constexpr int kMaxRedraws = 1000;

std::vector<int> eligibleBelow(const std::function<bool(int)>& eligible, int bound)
{
    std::vector<int> cells;
    for (int k = 0; k < std::clamp(bound, 0, kCells); ++k) {
        if (eligible(k))
            cells.push_back(k);
    }
    return cells;
}

int chooseAmong(const std::vector<int>& cells)
{
    return cells[static_cast<std::size_t>(randomBelow(static_cast<int>(cells.size())))];
}

enum class Part { Whole, FirstPart, SecondPart };

// Which number the move starts from, which one is the cell to click, and the sign written.
struct Roles {
    Part start;
    Part result;
    char sign;
};

constexpr Roles rolesOf(MoveKind kind)
{
    switch (kind) {
    case MoveKind::TakeUnits:
    case MoveKind::TakeUnitsOrTens:
        return {Part::SecondPart, Part::Whole, '-'};
    case MoveKind::TakeTens:
    case MoveKind::TakeAny:
        return {Part::Whole, Part::SecondPart, '-'};
    default:
        return {Part::SecondPart, Part::Whole, '+'};
    }
}

struct Parts {
    int whole = 0;
    int firstPart = 0;
    int secondPart = 0;

    int operator[](Part part) const
    {
        switch (part) {
        case Part::Whole:
            return whole;
        case Part::FirstPart:
            return firstPart;
        case Part::SecondPart:
            break;
        }
        return secondPart;
    }
};

// A multiple of ten below n.
int tensBelow(int n)
{
    return 10 * (randomBelow(n) / 10);
}

// A number from 10 to 89 and a count of units from 0 to 8.
Parts unitsDraw(int sign)
{
    Parts p;
    p.secondPart = randomBelow(80) + 10;
    p.firstPart = randomBelow(9);
    p.whole = p.secondPart + sign * p.firstPart;
    return p;
}

// A whole from 1 to 99 split into a multiple of ten below it and the rest.
Parts tensDraw()
{
    Parts p;
    p.whole = randomBelow(99) + 1;
    p.firstPart = tensBelow(p.whole);
    p.secondPart = p.whole - p.firstPart;
    return p;
}

// A whole from 1 to 99 split anywhere, the second part from 0 to whole - 1.
Parts splitDraw()
{
    Parts p;
    p.whole = randomBelow(99) + 1;
    p.secondPart = randomBelow(p.whole);
    p.firstPart = p.whole - p.secondPart;
    return p;
}

Parts takeUnitsOrTensDraw()
{
    Parts p;
    const int coin = randomBelow(2);
    p.secondPart = randomBelow(99) + 1;
    if (coin == 0) {
        p.firstPart = tensBelow(p.secondPart);
    } else {
        p.firstPart = randomBelow(10);
        // More units than the number holds would leave the table: the units are drawn again
        // among those it can give, which keeps every count from 0 to the number equally likely.
        if (p.firstPart > p.secondPart)
            p.firstPart = randomBelow(p.secondPart + 1);
    }
    p.whole = p.secondPart - p.firstPart;
    return p;
}

Parts drawParts(MoveKind kind)
{
    switch (kind) {
    case MoveKind::AddUnits:
        return unitsDraw(+1);
    case MoveKind::AddTens:
    case MoveKind::TakeTens:
        return tensDraw();
    case MoveKind::AddUnitsOrTens:
        return randomBelow(2) == 0 ? unitsDraw(+1) : tensDraw();
    case MoveKind::AddAny:
    case MoveKind::TakeAny:
        return splitDraw();
    case MoveKind::TakeUnits:
        return unitsDraw(-1);
    case MoveKind::TakeUnitsOrTens:
        break;
    }
    return takeUnitsOrTensDraw();
}

} // namespace

bool labelledAtLevel(int cell, TableLevel level)
{
    switch (level) {
    case TableLevel::Easy:
        return true;
    case TableLevel::Medium:
        return cell < 10 || cell % 10 == 0;
    case TableLevel::Hard:
        break;
    }
    return false;
}

std::optional<int> drawTableNumber(const std::function<bool(int)>& eligible, int maxNumber)
{
    const int first = randomBelow(kCells);
    if (eligible(first))
        return first;
    const std::vector<int> small = eligibleBelow(eligible, maxNumber);
    if (small.empty()) {
        const std::vector<int> all = eligibleBelow(eligible, kCells);
        if (all.empty())
            return std::nullopt;
        return chooseAmong(all);
    }
    for (int i = 0; i < kMaxRedraws; ++i) {
        const int candidate = randomBelow(maxNumber);
        if (eligible(candidate))
            return candidate;
    }
    return chooseAmong(small);
}

std::optional<MoveKind> takeAwayKind(const QString& exerciseMode)
{
    static constexpr MoveKind kinds[] = {MoveKind::TakeUnits, MoveKind::TakeTens,
                                         MoveKind::TakeUnitsOrTens, MoveKind::TakeAny};
    const int mode = exerciseModeNumber(exerciseMode, 4);
    if (mode == 0)
        return std::nullopt;
    return kinds[mode - 1];
}

TableMove drawTableMove(MoveKind kind)
{
    const Parts parts = drawParts(kind);
    const Roles roles = rolesOf(kind);
    TableMove move;
    move.whole = static_cast<std::int16_t>(parts.whole);
    move.firstPart = static_cast<std::int16_t>(parts.firstPart);
    move.secondPart = static_cast<std::int16_t>(parts.secondPart);
    move.start = parts[roles.start];
    move.result = parts[roles.result];
    move.caption = operationCaption(move.start, roles.sign, move.firstPart);
    return move;
}
