#include "graphic/AbacusQuestions.h"

#include "app/Random.h"

namespace {

// A number whose digits are drawn apart, drawn again until it is at least lowest and a smaller
// part with no digit above its own (and not 0) exists: that needs a digit of 2 or more, so
// 1, 10 and 11 are drawn again too. Then the part, drawn again until it is not 0.
AbacusQuestion digitsDraw(int lowest)
{
    int tens = 0;
    int units = 0;
    AbacusQuestion q;
    do {
        tens = randomBelow(10);
        units = randomBelow(10);
        q.whole = 10 * tens + units;
    } while (q.whole < lowest || (tens < 2 && units < 2));
    do {
        const int partTens = randomBelow(tens);
        q.secondPart = 10 * partTens + randomBelow(units);
    } while (q.secondPart == 0);
    q.firstPart = q.whole - q.secondPart;
    return q;
}

// A whole of span numbers from lowest, and a part of at least 5 that leaves at least 5.
AbacusQuestion spreadDraw(int span, int lowest)
{
    AbacusQuestion q;
    q.whole = randomBelow(span) + lowest;
    q.secondPart = randomBelow(q.whole - 10) + 5;
    q.firstPart = q.whole - q.secondPart;
    return q;
}

// The question given, or while it is not wanted, whole draws of span numbers from lowest.
AbacusQuestion redrawUntil(AbacusQuestion q, bool (*wanted)(const AbacusQuestion&), int span,
                           int lowest)
{
    while (!wanted(q))
        q = spreadDraw(span, lowest);
    return q;
}

} // namespace

int drawNumberToBuild(int maxNumber)
{
    return randomBelow(maxNumber) + 1;
}

int drawNumberToRead(int maxNumber)
{
    return randomBelow(maxNumber);
}

bool carries(const AbacusQuestion& addition)
{
    return addition.firstPart % 10 + addition.secondPart % 10 > 9;
}

bool borrows(const AbacusQuestion& subtraction)
{
    return subtraction.whole % 10 < subtraction.firstPart % 10;
}

AbacusQuestion drawAddition(AdditionKind kind)
{
    switch (kind) {
    case AdditionKind::NoCarry:
        return digitsDraw(9);
    case AdditionKind::Carry:
        // Every whole from 20 up has a part that carries.
        return redrawUntil(spreadDraw(89, 10), carries, 79, 20);
    case AdditionKind::CarryOrNot:
        break;
    }
    return spreadDraw(89, 10);
}

AbacusQuestion drawSubtraction(SubtractionKind kind)
{
    switch (kind) {
    case SubtractionKind::NoBorrow:
        return digitsDraw(1);
    case SubtractionKind::Borrow:
        return redrawUntil(spreadDraw(89, 10), borrows, 89, 10);
    case SubtractionKind::BorrowOrNot:
        break;
    }
    return spreadDraw(89, 10);
}
