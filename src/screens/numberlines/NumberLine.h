#pragma once

#include "frame/ExerciseFrame.h"
#include "screens/numberlines/NumberLineQuestions.h"

#include <array>
#include <cstdint>

struct NumberLineDesign;

// A number line of 21 evenly spaced ticks. One unlabelled tick at a time is red and the child
// types the number that belongs there; five right answers finish the line, "avanti" starts a new
// one. The two screens differ only in their design row.
class NumberLine : public ExerciseFrame {
    Q_OBJECT
public:
    void NewQuestion() override;
    void ColoraLinea();

protected:
    NumberLine(const FrameVariant& variant, const NumberLineDesign& design);
    void afterResize() override;

private:
    // A tick turned red: a labelled, found or asked one.
    void paintRed(int tick);
    bool isRed(int tick) const;
    void showLabel(int tick);
    void centreLabel(int tick);
    void checkAnswer();

    const NumberLineDesign& design_;
    std::array<LineControl*, kTickCount> ticks_{};
    std::array<LabelControl*, kTickCount> labels_{};
    std::int16_t LineStart = 0;
    std::int16_t AskedTick = 0;
    std::int16_t TicksFound = 0;
};

// "con decine fisse": the line starts at a ten; its tens are labelled and drawn taller.
class FormGradi20 final : public NumberLine {
public:
    explicit FormGradi20(const FrameVariant& variant);
};

// "senza decine fisse": the line starts anywhere within MaxNumber; one tick is labelled.
class FormGradi20bis final : public NumberLine {
public:
    explicit FormGradi20bis(const FrameVariant& variant);
};
