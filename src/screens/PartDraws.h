#pragma once

// The draws behind the rods and the abacus screens, from the program's random source in a
// fixed order, so a scripted source gives exact questions.

// A whole below 100 and a part of it: an addition adds the part and the rest, a subtraction
// takes one of them from the whole.
struct WholeAndPart {
    int whole = 0;
    int part = 0;

    int rest() const { return whole - part; }
    // The part's units are more than the whole's: taking the part or the rest away needs an
    // exchange of a ten for ten units, and the units of the part and the rest make ten or more.
    bool crossesTen() const { return whole % 10 < part % 10; }
};

// Whether the units of a question pass through an exchange: never, always, or as drawn.
enum class ExchangeRule { Never, Always, Either };

// A number from 1 to maxNumber, to build as a picture.
int drawNumberToBuild(int maxNumber);

// The whole's digits drawn apart (tens first), drawn again until the whole is at least lowest
// and a part with each digit below the whole's (0 where the whole's is 0) can be found: that
// needs a digit of 2 or more, so 0, 1, 10 and 11 are drawn again. Then that part, tens digit
// first, drawn again while it is 0. Nothing then crosses ten.
WholeAndPart drawPartByDigits(int lowest);
// A whole of span numbers from lowest, and a part of at least 5 that leaves at least 5.
WholeAndPart drawSpreadPart(int span, int lowest);
// The question given, or while it does not cross ten, new draws of drawSpreadPart(span, lowest).
WholeAndPart redrawUntilCrossing(WholeAndPart drawn, int span, int lowest);
