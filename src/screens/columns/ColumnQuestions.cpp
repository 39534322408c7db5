#include "screens/columns/ColumnQuestions.h"

#include "frame/Random.h"

#include <algorithm>

namespace {

// The whole's digits uniform in 0 to 9, each digit of the part below the whole's (0 when that
// is 0), so no column carries; drawn again while the part or the rest is 0.
WholeAndPart splitByColumns()
{
    for (;;) {
        const int wholeUnits = randomBelow(10);
        const int partUnits = randomBelow(wholeUnits);
        const int wholeTens = randomBelow(10);
        const int partTens = randomBelow(wholeTens);
        const WholeAndPart split = {10 * wholeTens + wholeUnits, 10 * partTens + partUnits};
        if (split.part > 0 && split.rest() > 0)
            return split;
    }
}

// A whole of 20 to 98 and a part of 1 up to the whole; drawn again while the rest is 0, or
// (mustCross) until the units cross ten.
WholeAndPart splitOfWhole(bool mustCross)
{
    for (;;) {
        const int whole = randomBelow(79) + 20;
        // The product in single precision, as designed. A draw so close to 1 that it rounds up
        // to 1 would make the part larger than the whole; it is drawn again instead.
        const auto r = static_cast<float>(Rnd());
        const int part = std::min(static_cast<int>(static_cast<float>(whole) * r) + 1, whole);
        const WholeAndPart split = {whole, part};
        if (split.rest() > 0 && (!mustCross || split.crossesTen()))
            return split;
    }
}

WholeAndPart drawSplit(ExchangeRule kind)
{
    return kind == ExchangeRule::Never ? splitByColumns()
                                       : splitOfWhole(kind == ExchangeRule::Always);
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

ColumnQuestion drawColumnAddition(ExchangeRule kind)
{
    const WholeAndPart split = drawSplit(kind);
    return question(ColumnOperation::Addition, split.part, split.rest());
}

ColumnQuestion drawColumnSubtraction(ExchangeRule kind)
{
    const WholeAndPart split = drawSplit(kind);
    return question(ColumnOperation::Subtraction, split.whole, split.part);
}

ColumnQuestion drawColumnQuestion(ColumnOperation operation, ExchangeRule kind)
{
    return operation == ColumnOperation::Addition ? drawColumnAddition(kind)
                                                  : drawColumnSubtraction(kind);
}
