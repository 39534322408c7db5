#pragma once

#include "frame/ExerciseFrame.h"

// The sign buttons of FormMM, by index: the left number is greater, smaller, or equal.
enum class ComparisonSign { Greater = 0, Smaller = 1, Equal = 2 };

struct ComparisonQuestion {
    int left;
    int right;
};

// Two independent draws in 1 to maxNumber, the left one first; equal numbers are allowed.
ComparisonQuestion drawComparison(int maxNumber);
// The sign that makes "left sign right" true.
ComparisonSign comparisonSign(int left, int right);

// FormMM: two numbers side by side, answered by clicking ">", "<" or "=".
class FormMM final : public ExerciseFrame {
    Q_OBJECT
public:
    explicit FormMM(const FrameVariant& variant);
    void NewQuestion() override;

private:
    void chooseSign(int index);
    void clearAnswered() override;
    void setSignButtonsEnabled(bool on);

    std::int16_t LeftNumber = 0;
    std::int16_t RightNumber = 0;
    std::int16_t CorrectSign = 0;
};
