#include "screens/columns/ColumnQuestions.h"

#include "frame/Random.h"

#include <algorithm>

namespace {

// A whole number split in two parts, whole = first + second, both parts at least 1.
struct Split {
    int whole = 0;
    int first = 0;
    int second = 0;
};

// The whole's digits uniform in 0 to 9, each digit of the first part below the whole's (0 when
// that is 0), so no column carries; drawn again while a part is 0.
Split splitByColumns()
{
    for (;;) {
        const int wholeUnits = randomBelow(10);
        const int firstUnits = randomBelow(wholeUnits);
        const int wholeTens = randomBelow(10);
        const int firstTens = randomBelow(wholeTens);
        const int whole = 10 * wholeTens + wholeUnits;
        const int first = 10 * firstTens + firstUnits;
        if (first > 0 && whole - first > 0)
            return {whole, first, whole - first};
    }
}

bool unitsCarry(const Split& split)
{
    return split.first % 10 + split.second % 10 >= 10;
}

// A whole of 20 to 98 and a first part of 1 up to the whole; drawn again while the second part
// is 0, or (mustCarry) until the units of the two parts carry.
Split splitOfWhole(bool mustCarry)
{
    for (;;) {
        const int whole = randomBelow(79) + 20;
        // The product in single precision, as designed. A draw so close to 1 that it rounds up
        // to 1 would make the first part larger than the whole; it is drawn again instead.
        const auto r = static_cast<float>(Rnd());
        const int first = std::min(static_cast<int>(static_cast<float>(whole) * r) + 1, whole);
        const Split split = {whole, first, whole - first};
        if (split.second > 0 && (!mustCarry || unitsCarry(split)))
            return split;
    }
}

Split drawSplit(Regrouping kind)
{
    return kind == Regrouping::Never ? splitByColumns() : splitOfWhole(kind == Regrouping::Always);
}

ColumnQuestion question(ColumnOperation operation, int row1, int row2)
{
    ColumnQuestion q;
    q.operation = operation;
    q.Row1Tens = static_cast<std::int16_t>(row1 / 10);
    q.Row1Units = static_cast<std::int16_t>(row1 % 10);
    q.Row2Tens = static_cast<std::int16_t>(row2 / 10);
    q.Row2Units = static_cast<std::int16_t>(row2 % 10);
    if (operation == ColumnOperation::Addition) {
        q.UnitsAnswer = static_cast<std::int16_t>(q.Row1Units + q.Row2Units);
        q.TensAnswer = static_cast<std::int16_t>(q.Row1Tens + q.Row2Tens);
    } else {
        q.UnitsAnswer = static_cast<std::int16_t>((row1 - row2) % 10);
        q.TensAnswer = static_cast<std::int16_t>((row1 - row2) / 10);
    }
    return q;
}

} // namespace

int ColumnQuestion::result() const
{
    return operation == ColumnOperation::Addition ? row1() + row2() : row1() - row2();
}

bool ColumnQuestion::regroups() const
{
    return operation == ColumnOperation::Addition ? Row1Units + Row2Units >= 10
                                                  : Row1Units < Row2Units;
}

ColumnQuestion drawColumnAddition(Regrouping kind)
{
    const Split split = drawSplit(kind);
    return question(ColumnOperation::Addition, split.first, split.second);
}

ColumnQuestion drawColumnSubtraction(Regrouping kind)
{
    const Split split = drawSplit(kind);
    return question(ColumnOperation::Subtraction, split.whole, split.first);
}

ColumnQuestion drawColumnQuestion(ColumnOperation operation, Regrouping kind)
{
    return operation == ColumnOperation::Addition ? drawColumnAddition(kind)
                                                  : drawColumnSubtraction(kind);
}
