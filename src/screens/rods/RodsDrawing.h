#pragma once

#include "screens/PlaceColours.h"
#include "ui/Twips.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

class Screen;
class ShapeControl;

// Where the rods and units of one drawing stand, in design twips: rod k in column
// k / rodsPerColumn and row k % rodsPerColumn, unit k in column k % unitColumns and row
// k / unitColumns. Rows are rowStep apart in both.
struct RodsLayout {
    const char* rodName = nullptr; // nullptr: a drawing of units only
    const char* unitName = nullptr;
    int rods = 9;
    int units = 9;
    double rodWidth = 0, rodHeight = 0, unitSide = 0;
    double rodLeft = 0, rodColumnStep = 0, rodTop = 0;
    int rodsPerColumn = 9;
    double unitLeft = 0, unitColumnStep = 0, unitTop = 0;
    int unitColumns = 1;
    double rowStep = 0;
    bool handPointer = false; // a rod or unit that the child clicks away
};

// The rods and units of one drawing, all hidden when built. The shapes are the state: what is
// counted is what is shown.
class RodsDrawing {
public:
    RodsDrawing(Screen& screen, const RodsLayout& layout);

    const std::vector<ShapeControl*>& rods() const { return rods_; }
    const std::vector<ShapeControl*>& units() const { return units_; }
    // Shows the first tens rods and the first units units, and hides the others.
    void show(int tens, int units);
    void hideAll() { show(0, 0); }
    int shownRods() const;
    int shownUnits() const;
    std::optional<int> firstHiddenRod() const;
    std::optional<int> firstHiddenUnit() const;
    std::optional<int> lastShownRod() const;
    // Units stay square whatever the shape of the display: run after every rescale.
    void squareUnits();

private:
    std::vector<ShapeControl*> rods_;
    std::vector<ShapeControl*> units_;
};

// "Decine" or "Unità" of the building screens: element count of the shapes is shown and
// counted, unless nine are counted already.
void addCounted(const std::vector<ShapeControl*>& shapes, std::int16_t& count);

void setShown(const std::vector<ShapeControl*>& shapes, bool shown);
// An exchange's blinking: the visibility of each shape flipped, then a pause, flips times.
// False as soon as a pause says the screen has gone: nothing may be touched then.
bool blink(const std::vector<ShapeControl*>& shapes, int flips, const std::function<bool()>& pause);

// The four lines that frame a drawing area, Name(0..3).
void buildAreaFrame(Screen& screen, const char* name, const TwipsRect& area);
