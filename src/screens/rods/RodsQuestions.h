#pragma once

// The numbers of the rods-and-units screens, drawn from the program's random source.

// A number from 1 to maxNumber, to build or to read.
int drawRodsNumber(int maxNumber);

// Whether the units of the part must pass through an exchange: a sum whose units are below
// the units of one addend, a subtraction taking more units than the minuend holds.
enum class ExchangeRule { Never, Always, Either };

// An addition sum = part + (whole - part), or a subtraction whole - part.
struct WholeAndPart {
    int whole = 0;
    int part = 0;
    bool exchange = false; // whole % 10 < part % 10
};

// Never: whole = 10a + b with a, b from 0 to 9, then part = 10c + d with c below a and d below
// b (0 when a or b is 0), drawn again while 0; the wholes 0, 1, 10 and 11 hold no such part,
// so they are drawn again. Always: whole from 20 to 98, part from 5 to whole - 6, both drawn
// again until an exchange is needed. Either: those two draws once.
WholeAndPart drawWholeAndPart(ExchangeRule rule);

struct Addition {
    int sum = 0;
    int left = 0;
    int right = 0;
    bool carry = false;
};
Addition drawAddition(ExchangeRule rule);

struct Subtraction {
    int minuend = 0;
    int subtrahend = 0;
    int difference = 0;
    bool exchange = false;
};
Subtraction drawSubtraction(ExchangeRule rule);
