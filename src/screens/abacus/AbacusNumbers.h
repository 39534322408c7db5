#pragma once

#include "frame/ExerciseFrame.h"
#include "screens/abacus/AbacusDrawing.h"

#include <memory>

struct AbacusNumbersDesign;

// One number at a time on the abacus: the child puts it on the wires (Form99a), or reads the
// beads and types the number in digits (Form99b) or in words (Form99b1). The three screens
// differ only in their design row.
class AbacusNumbers : public ExerciseFrame {
    Q_OBJECT
public:
    void NewQuestion() override;
    AbacusDrawing& abacus() { return *abacus_; }

protected:
    AbacusNumbers(const FrameVariant& variant, const AbacusNumbersDesign& design);
    void afterResize() override;
    void prepareActivation() override;
    void clearAnswered() override;

private:
    void buildWireControls();
    void buildAnswerBox();
    void chooseDigits(bool digits);
    void confirm();
    void checkTyped();

    const AbacusNumbersDesign& design_;
    std::unique_ptr<AbacusDrawing> abacus_;
    bool ShowInDigits = false;
};

// "inserisci le palline nell'abaco"
class Form99a final : public AbacusNumbers {
public:
    explicit Form99a(const FrameVariant& variant);
};

// "scrivi il numero in cifre"
class Form99b final : public AbacusNumbers {
public:
    explicit Form99b(const FrameVariant& variant);
};

// "scrivi il numero in lettere"
class Form99b1 final : public AbacusNumbers {
public:
    explicit Form99b1(const FrameVariant& variant);
};
