#pragma once

// The numbers of the abacus screens, drawn from the program's random source. Every draw takes
// a fresh Rnd() in a fixed order, so a scripted source gives exact questions.

// The number to put on the abacus: 1 to maxNumber.
int drawNumberToBuild(int maxNumber);
// The number shown on the abacus to be read: 0 to maxNumber - 1.
int drawNumberToRead(int maxNumber);

// An addition secondPart + firstPart = whole, or a subtraction whole - firstPart = secondPart.
struct AbacusQuestion {
    int whole = 0;
    int firstPart = 0;
    int secondPart = 0;
};

enum class AdditionKind { NoCarry, Carry, CarryOrNot };
enum class SubtractionKind { NoBorrow, BorrowOrNot, Borrow };

// NoCarry: no column carries; sums 9 to 99, never 10 or 11 (no addend pair fits them), no
// addend 0. Carry: the units always carry; a sum from 10 to 19 comes only from the first draw.
// CarryOrNot: one draw of the first kind, sums 10 to 98. The last two have addends of at least
// 5, and 5 + 5 is their only sum of 10.
AbacusQuestion drawAddition(AdditionKind kind);
// NoBorrow: no column borrows; minuends 2 to 99 but 10 and 11, difference and subtrahend never
// 0. BorrowOrNot: minuends 10 to 98, difference and subtrahend at least 5. Borrow: as the last,
// drawn again until the units borrow.
AbacusQuestion drawSubtraction(SubtractionKind kind);

// The units of the two addends make a ten or more.
bool carries(const AbacusQuestion& addition);
// The units of the subtrahend are more than those of the minuend.
bool borrows(const AbacusQuestion& subtraction);
