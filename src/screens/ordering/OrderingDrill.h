#pragma once

#include "frame/ExerciseFrame.h"

#include <array>
#include <span>
#include <vector>

// count independent draws in 0 to maxNumber; the same number may come more than once.
std::vector<int> drawOrderingNumbers(int count, int maxNumber);
// Whether the picks run from the smallest to the largest (or the other way); equal
// neighbours are never out of order.
bool isInOrder(std::span<const int> picked, bool ascending);

// FormOrd: three to eight numbers on buttons, clicked one by one into an ordered list.
class FormOrd final : public ExerciseFrame {
    Q_OBJECT
public:
    static constexpr int kButtons = 8;

    explicit FormOrd(const FrameVariant& variant);
    void load() override;
    void NewQuestion() override;
    QString questionText() const override;

private:
    void pickNumber(int index);
    // The keyboard goes on to the next number still to pick after the button of index (from
    // the first with -1), round to the first.
    void focusNumberAfter(int index);
    void checkOrder();
    void startAgain();
    void showChooser();
    void chooseHowMany(int index);
    void setOrder(bool ascending);

    std::int16_t HowManyNumbers = 7;
    bool AscendingOrder = true;
    std::array<std::int16_t, 11> DrawnNumbers = {};
    std::array<std::int16_t, 11> PickedNumbers = {};
    std::int16_t PickedCount = 0;
};
