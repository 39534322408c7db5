#pragma once

#include "frame/ExerciseFrame.h"
#include "screens/rods/RodsDrawing.h"
#include "screens/rods/RodsQuestions.h"

#include <cstdint>
#include <optional>

struct SubtractionDesign;

// A subtraction typed in the answer box, with one drawing area: the child builds the first
// number with rods and units, clicks the second away, and reads what is left. Where the units
// may run short, "Cambio" shows a rod becoming ten units. The three screens differ only in
// their design row.
class RodsSubtractions : public ExerciseFrame {
    Q_OBJECT
public:
    void NewQuestion() override;
    const WholeAndPart& question() const { return question_; }

protected:
    RodsSubtractions(const FrameVariant& variant, const SubtractionDesign& design);
    void afterResize() override;

private:
    void addRod();
    void addUnit();
    void takeAway(ShapeControl* shape);
    void recount();
    void restart();
    void hideDrawing();
    void exchange();
    void checkAnswer();

    const SubtractionDesign& design_;
    RodsDrawing drawing_;
    std::optional<RodsDrawing> strip_; // the ten units an exchange brings
    WholeAndPart question_;
    // Always the rods and units shown: a shape clicked away leaves a gap that the next
    // "Decine" or "Unità" fills first.
    std::int16_t TensShown = 0;
    std::int16_t UnitsShown = 0;
};

// "sottrazioni senza cambio": the units never run short.
class FormGrafMeno1 final : public RodsSubtractions {
public:
    explicit FormGrafMeno1(const FrameVariant& variant);
};

// "sottrazioni con  il cambio": the units always run short.
class FormGrafMeno final : public RodsSubtractions {
public:
    explicit FormGrafMeno(const FrameVariant& variant);
};

// "sottrazioni con  e senza cambio": either, drawn at random.
class FormGrafMeno2 final : public RodsSubtractions {
public:
    explicit FormGrafMeno2(const FrameVariant& variant);
};
