#pragma once

#include "frame/ExerciseFrame.h"
#include "screens/abacus/AbacusDrawing.h"

#include <memory>
#include <vector>

// Where the pieces of an addition or subtraction screen stand, in design twips.
struct AbacusSumDesign {
    double width, height;
    AbacusDesign abacus;
    double labelLeft, labelTop; // EtichettaNumero, sized to its text
    TwipsRect answerBox;        // Text1, moved to the label's right edge
    TwipsRect exchangeButton;   // "Cambio"; none when its width is 0
    TwipsRect restartButton;
    TwipsRect nextButton;
    TwipsRect scorePanel;
    bool restartEmptiesAnswer; // "Ricomincia" empties the answer box too
    bool focusAnswerAtQuestion;
};

// What the abacus additions and subtractions share: the operation written in large type with
// the answer box right after it, the abacus as a working aid, "Ricomincia" and "Cambio". The
// typed answer alone is checked, never the beads.
class AbacusSum : public ExerciseFrame {
    Q_OBJECT
public:
    AbacusDrawing& abacus() { return *abacus_; }

protected:
    AbacusSum(const FrameVariant& variant, const AbacusSumDesign& design, int (*filter)(int));
    void afterResize() override;
    void prepareActivation() override;
    void clearAnswered() override;

    // The first steps of every question: the answer box open and empty, "Ricomincia" on,
    // "avanti" off, a new background, empty wires.
    void beginQuestion();
    // The operation shown ("12 + 7 = "), the answer expected, "Cambio" enabled again.
    void showQuestion(const QString& caption, int expected);
    ButtonControl* exchangeButton() const;
    virtual void exchange() = 0;
    // Tab goes down the abacus side, the answer box, "Cambio" and the wire buttons given, then
    // down the other side, "Ricomincia" and "avanti".
    void orderTabs(const std::vector<QWidget*>& wireButtons);

private:
    void restart();
    void checkAnswer();
    void placeAnswerBox();

    const AbacusSumDesign& design_;
    std::unique_ptr<AbacusDrawing> abacus_;
    int Expected = 0;
};
