#pragma once

#include "screens/abacus/AbacusSum.h"

struct SubtractionDesign;

// A subtraction of numbers below 100, worked on the abacus with four buttons that put on and
// take off tens and unit beads; on Form99d and Form99d3 the units wire holds 19 beads and
// "Cambio" breaks a tens bead into ten unit beads. The three screens differ only in their
// design row.
class AbacusSubtractions : public AbacusSum {
    Q_OBJECT
public:
    void NewQuestion() override;

protected:
    AbacusSubtractions(const FrameVariant& variant, const SubtractionDesign& design);
    void exchange() override;

private:
    const SubtractionDesign& design_;
};

// "sottrazioni  senza cambio"
class Form99d1 final : public AbacusSubtractions {
public:
    explicit Form99d1(const FrameVariant& variant);
};

// "sottrazioni con  e senza cambio"
class Form99d final : public AbacusSubtractions {
public:
    explicit Form99d(const FrameVariant& variant);
};

// "sottrazioni   con il cambio"
class Form99d3 final : public AbacusSubtractions {
public:
    explicit Form99d3(const FrameVariant& variant);
};
