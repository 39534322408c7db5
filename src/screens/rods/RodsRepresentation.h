#pragma once

#include "frame/ExerciseFrame.h"
#include "screens/rods/RodsDrawing.h"

#include <cstdint>

struct RepresentationDesign;

// A number and its picture in rods of ten and units: the child builds the number written on
// the screen, or reads a drawing and types it in digits or in words. The three screens differ
// only in their design row.
class RodsRepresentation : public ExerciseFrame {
    Q_OBJECT
public:
    void load() override;
    void NewQuestion() override { NewNumber(); }
    void NewNumber();

protected:
    RodsRepresentation(const FrameVariant& variant, const RepresentationDesign& design);
    void afterResize() override;
    void clearAnswered() override;

private:
    void buildNumberMenu();
    void showNumberAs(bool words);
    void addRod();
    void addUnit();
    void restart();
    void confirm();
    void checkTyped();
    void fitNumberCaption();

    const RepresentationDesign& design_;
    RodsDrawing drawing_;
    std::int16_t TensShown = 0;
    std::int16_t UnitsShown = 0;
};

// "dal numero al disegno": the number in words or in digits, built with "Decine" and "Unità".
class Form999x final : public RodsRepresentation {
public:
    explicit Form999x(const FrameVariant& variant);
};

// "scrivi il numero in cifre": a drawing, answered in digits.
class Form999y final : public RodsRepresentation {
public:
    explicit Form999y(const FrameVariant& variant);
};

// "scrivi il numero in lettere": a drawing, answered in words.
class Form999z final : public RodsRepresentation {
public:
    explicit Form999z(const FrameVariant& variant);
};
