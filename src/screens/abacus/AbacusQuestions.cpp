#include "screens/abacus/AbacusQuestions.h"

#include "frame/Random.h"
#include "screens/PartDraws.h"

namespace {

// The drawn part is the second addend, or what a subtraction leaves.
AbacusQuestion abacusQuestion(const PartOfWhole& drawn)
{
    return {drawn.whole, drawn.whole - drawn.part, drawn.part};
}

AbacusQuestion spreadDraw(int span, int lowest)
{
    return abacusQuestion(drawSpreadPart(span, lowest));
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
        return abacusQuestion(drawPartByDigits(9));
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
        return abacusQuestion(drawPartByDigits(1));
    case SubtractionKind::Borrow:
        return redrawUntil(spreadDraw(89, 10), borrows, 89, 10);
    case SubtractionKind::BorrowOrNot:
        break;
    }
    return spreadDraw(89, 10);
}
