#pragma once

#include "frame/ExerciseFrame.h"
#include "screens/columns/ColumnQuestions.h"

#include <array>
#include <cstdint>

class LabelDragging;
struct ColumnDesign;

// An addition or a subtraction written in a row. The child copies it into a column by dragging
// each digit to its box (tens under tens, units under units), types the units of the result
// and then its tens. Where the units carry, or cannot be taken away, a tile is dragged too: the
// carried 1 after the units, or the exchange of a ten for ten units before them. Label3 tells
// the child each step. The six screens differ only in their design row.
class ColumnArithmetic : public ExerciseFrame {
    Q_OBJECT
public:
    void NewQuestion() override;
    // The row checks, after each accepted drop on row 1 or row 2.
    void Controlla1();
    void Controlla2();
    // After row 2 of a subtraction with exchanges: the exchange, or straight on to the units.
    void ControllaSeCambio();
    void TogliUnita();
    QString questionText() const override;

protected:
    ColumnArithmetic(const FrameVariant& variant, const ColumnDesign& design);
    void afterResize() override;

private:
    void buildWorkArea();
    void buildAnswerBox(const char* name, double left, double width, int length, int colour);
    void layOutRow();
    void dropped(QWidget* box, LabelControl* label);
    void dropDigit(std::size_t box, const LabelControl* label);
    void moveTile(const LabelControl* label);
    void showTiles(const QString& carried);
    void openUnits(const char* key);
    void openTens(const char* key);
    void showStep(const char* key);
    void unitsTyped();
    void tensTyped();
    // Whether Enter in an empty answer box judges it as 0, by the screen's rule.
    bool emptyBoxReadsAsZero(int answer, int row1Digit) const;

    const ColumnDesign& design_;
    LabelDragging* dragging_ = nullptr;
    std::array<LabelControl*, 7> row_{};    // the written row, Lda1 to Lris
    std::array<LabelControl*, 4> digits_{}; // Lda1, Lu1, Lda2, Lu2: what the boxes take
    std::array<LabelControl*, 4> boxes_{};  // Eda1, Eu1, Eda2, Eu2
    LabelControl* tileUp_ = nullptr;        // CambioUp, the tile dragged
    LabelControl* tileAt_ = nullptr;        // CambioUa, where it goes
    TextBoxControl* unitsBox_ = nullptr;    // Eur
    TextBoxControl* tensBox_ = nullptr;     // Edar
    // The question drawn. A carry moves ten from UnitsAnswer to TensAnswer (SumUnits - 10,
    // SumTens + 1); an exchange adds ten to Row1Units (MinuendUnits + 10).
    ColumnQuestion Question;
    std::int16_t Row1Pending = 0;
    std::int16_t Row2Pending = 0;
};

// "addizioni in colonna senza cambio": nothing carries.
class FormCol1 final : public ColumnArithmetic {
public:
    explicit FormCol1(const FrameVariant& variant);
};

// "addizioni in colonna con e senza cambio".
class FormCol2 final : public ColumnArithmetic {
public:
    explicit FormCol2(const FrameVariant& variant);
};

// "addizioni in colonna con il cambio": the units always carry.
class FormCol3 final : public ColumnArithmetic {
public:
    explicit FormCol3(const FrameVariant& variant);
};

// "sottrazioni in colonna senza cambio": nothing to exchange.
class Form23 final : public ColumnArithmetic {
public:
    explicit Form23(const FrameVariant& variant);
};

// "sottrazioni in colonna con e senza cambio".
class Form24 final : public ColumnArithmetic {
public:
    explicit Form24(const FrameVariant& variant);
};

// "sottrazioni in colonna con il cambio": the units always need an exchange.
class Form24a final : public ColumnArithmetic {
public:
    explicit Form24a(const FrameVariant& variant);
};
