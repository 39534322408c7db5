#pragma once

#include "screens/abacus/AbacusSum.h"

struct AdditionDesign;

// An addition with a sum below 100, worked on the abacus with the mouse on the wire buttons;
// on Form99c and Form99c2 the units wire holds 19 beads and "Cambio" turns ten unit beads into
// a tens bead. The three screens differ only in their design row.
class AbacusAdditions : public AbacusSum {
    Q_OBJECT
public:
    void NewQuestion() override;

protected:
    AbacusAdditions(const FrameVariant& variant, const AdditionDesign& design);
    void exchange() override;

private:
    const AdditionDesign& design_;
};

// "addizioni  senza cambio"
class Form99c1 final : public AbacusAdditions {
public:
    explicit Form99c1(const FrameVariant& variant);
};

// "addizioni  con il cambio"
class Form99c final : public AbacusAdditions {
public:
    explicit Form99c(const FrameVariant& variant);
};

// "addizioni con e senza cambio"
class Form99c2 final : public AbacusAdditions {
public:
    explicit Form99c2(const FrameVariant& variant);
};
