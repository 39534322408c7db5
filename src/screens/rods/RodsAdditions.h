#pragma once

#include "frame/ExerciseFrame.h"
#include "screens/rods/RodsDrawing.h"
#include "screens/rods/RodsQuestions.h"

#include <cstdint>

struct AdditionDesign;

// An addition typed in the answer box, with two drawing areas where the child builds the
// addends with rods and units, "Aiuto" for a hint and, where the units may pass ten, "Cambio"
// that shows ten units becoming a rod. The three screens differ only in their design row.
class RodsAdditions : public ExerciseFrame {
    Q_OBJECT
public:
    void NewQuestion() override;
    const WholeAndPart& question() const { return question_; }

protected:
    RodsAdditions(const FrameVariant& variant, const AdditionDesign& design);
    void afterResize() override;

private:
    void restart();
    void hideDrawings();
    void exchange();
    void hint();
    void checkAnswer();

    const AdditionDesign& design_;
    RodsDrawing upper_;
    RodsDrawing lower_;
    WholeAndPart question_;
    std::int16_t TensShown1 = 0;
    std::int16_t UnitsShown1 = 0;
    std::int16_t TensShown2 = 0;
    std::int16_t UnitsShown2 = 0;
    bool CarryExercise = false;
    bool CarryDone = false;
};

// "addizioni senza cambio": the units never reach ten.
class FormGraf1 final : public RodsAdditions {
public:
    explicit FormGraf1(const FrameVariant& variant);
};

// "addizioni con  il cambio": the units always reach ten.
class FormGraf final : public RodsAdditions {
public:
    explicit FormGraf(const FrameVariant& variant);
};

// "addizioni con e senza cambio": either, drawn at random.
class FormGraf2 final : public RodsAdditions {
public:
    explicit FormGraf2(const FrameVariant& variant);
};
