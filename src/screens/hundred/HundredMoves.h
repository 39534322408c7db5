#pragma once

#include "frame/ExerciseFrame.h"
#include "screens/hundred/HundredGrid.h"

struct MoveDesign;

// An addition or a subtraction solved by moving on the fully labelled hundred table: the first
// number is green, the operation is written beside the table, and the child clicks the cell of
// the result. The five screens differ only in their design row.
class HundredMoves : public ExerciseFrame {
    Q_OBJECT
public:
    // GeneraEsercizio on Form100c: nothing at all for an ExerciseMode other than "1" to "4".
    void NewQuestion() override;
    void RiempiTabella();

protected:
    void prepareActivation() override;
    HundredMoves(const FrameVariant& variant, const MoveDesign& design);

private:
    void cellClicked(int k);

    const MoveDesign& design_;
    HundredGrid grid_;
    int StartCell = -1;
    int ExpectedCell = -1;
};

// "aggiungi unità e decine": a number plus any number.
class Form100 final : public HundredMoves {
public:
    explicit Form100(const FrameVariant& variant);
};

// "aggiungi unità": a number plus 0 to 8 units.
class Form100a final : public HundredMoves {
public:
    explicit Form100a(const FrameVariant& variant);
};

// "aggiungi decine": a number plus a whole number of tens.
class Form100b final : public HundredMoves {
public:
    explicit Form100b(const FrameVariant& variant);
};

// The four take-away kinds, chosen by ExerciseMode "1" to "4" before the screen opens.
class Form100c final : public HundredMoves {
public:
    explicit Form100c(const FrameVariant& variant);
};

// "aggiungi unità o decine": units or tens, chosen at random for each question.
class Form100d final : public HundredMoves {
public:
    explicit Form100d(const FrameVariant& variant);
};
