/*
 * Builds the rods and units of one drawing as hidden rectangles on a Screen, and adds the helpers
 * that count, blink and frame them. The constructor lays the shapes out once; after that the
 * picture changes by flipping visibility, and the counting methods read that visibility back
 * instead of keeping a tally. Visibility is tested with isHidden(), a shape's own flag, so the
 * counts hold even while the screen itself is not on display.
 */
#include "screens/rods/RodsDrawing.h"

#include "ui/ControlDesign.h"
#include "ui/Controls.h"
#include "ui/Screen.h"

#include <algorithm>

namespace {

constexpr int kFrameLineWidth = 2;

int shown(const std::vector<ShapeControl*>& shapes)
{
    return static_cast<int>(std::count_if(shapes.begin(), shapes.end(),
                                          [](const ShapeControl* s) { return !s->isHidden(); }));
}

// Gives the index of the first shape whose hidden flag equals the argument, or nullopt when none
// does, as when every rod is shown and a hidden one is sought.
std::optional<int> firstWhere(const std::vector<ShapeControl*>& shapes, bool hidden)
{
    for (std::size_t k = 0; k < shapes.size(); ++k) {
        if (shapes[k]->isHidden() == hidden)
            return static_cast<int>(k);
    }
    return std::nullopt;
}

// A count of 0 hides them all, and a count above the number of shapes shows them all without
// running past the end.
void showFirst(const std::vector<ShapeControl*>& shapes, int count)
{
    for (std::size_t k = 0; k < shapes.size(); ++k)
        shapes[k]->setVisible(static_cast<int>(k) < count);
}

} // namespace

RodsDrawing::RodsDrawing(Screen& screen, const RodsLayout& layout)
{
    // A thin dark outline keeps red rods and blue units apart from any background colour.
    auto shape = [&screen, &layout](const char* name, int index, const TwipsRect& place,
                                    int colour) {
        return qobject_cast<ShapeControl*>(screen.build({.kind = ControlKind::Rectangle,
                                                         .name = name,
                                                         .index = index,
                                                         .place = place,
                                                         .hidden = true,
                                                         .handPointer = layout.handPointer,
                                                         .border = true,
                                                         .colour = colour}));
    };
    // A null rodName leaves rods_ empty, so show() and the rod counts work on a drawing of units
    // only.
    for (int k = 0; layout.rodName && k < layout.rods; ++k) {
        // Rods fill a column downwards first: with 5 to a column, rod 7 stands in column 1, row 2.
        const int column = k / layout.rodsPerColumn;
        const int row = k % layout.rodsPerColumn;
        rods_.push_back(
            shape(layout.rodName, k,
                  {layout.rodLeft + column * layout.rodColumnStep,
                   layout.rodTop + row * layout.rowStep, layout.rodWidth, layout.rodHeight},
                  kTensColour));
        rods_.back()->setDivisions(10);
    }
    for (int k = 0; k < layout.units; ++k) {
        // Units fill a row first: with 2 columns, unit 7 stands in column 1, row 3.
        const int column = k % layout.unitColumns;
        const int row = k / layout.unitColumns;
        units_.push_back(
            shape(layout.unitName, k,
                  {layout.unitLeft + column * layout.unitColumnStep,
                   layout.unitTop + row * layout.rowStep, layout.unitSide, layout.unitSide},
                  kUnitsColour));
    }
}

void RodsDrawing::show(int tens, int units)
{
    showFirst(rods_, tens);
    showFirst(units_, units);
}

int RodsDrawing::shownRods() const
{
    return shown(rods_);
}

int RodsDrawing::shownUnits() const
{
    return shown(units_);
}

std::optional<int> RodsDrawing::firstHiddenRod() const
{
    return firstWhere(rods_, true);
}

std::optional<int> RodsDrawing::firstHiddenUnit() const
{
    return firstWhere(units_, true);
}

std::optional<int> RodsDrawing::lastShownRod() const
{
    // The index is signed so that the loop can end below 0; an unsigned one would wrap round.
    for (int k = static_cast<int>(rods_.size()) - 1; k >= 0; --k) {
        if (!rods_[static_cast<std::size_t>(k)]->isHidden())
            return k;
    }
    return std::nullopt;
}

void RodsDrawing::squareUnits()
{
    // Each unit shrinks to its shorter side and stays centred: one of 540 by 480 becomes 480
    // square, moved 30 to the right.
    for (ShapeControl* unit : units_) {
        TwipsRect place = twipsGeometry(unit);
        const double side = std::min(place.width, place.height);
        place.left += (place.width - side) / 2;
        place.top += (place.height - side) / 2;
        place.width = side;
        place.height = side;
        setTwipsGeometry(unit, place);
    }
}

void addCounted(const std::vector<ShapeControl*>& shapes, std::int16_t& count)
{
    // The count is also the index of the next shape to show: at 3, shapes[3] appears and the count
    // becomes 4. Whoever hides the shapes must therefore reset the count.
    if (count >= 9)
        return;
    shapes[static_cast<std::size_t>(count)]->show();
    ++count;
}

void setShown(const std::vector<ShapeControl*>& shapes, bool shown)
{
    for (ShapeControl* shape : shapes)
        shape->setVisible(shown);
}

bool blink(const std::vector<ShapeControl*>& shapes, int flips, const std::function<bool()>& pause)
{
    for (int i = 0; i < flips; ++i) {
        // Each shape flips its own state, so a mixed set swaps over, and an even number of flips
        // ends with the visibility it began with.
        for (ShapeControl* shape : shapes)
            shape->setVisible(shape->isHidden());
        if (!pause())
            return false;
    }
    return true;
}

void buildAreaFrame(Screen& screen, const char* name, const TwipsRect& area)
{
    const double right = area.left + area.width;
    const double bottom = area.top + area.height;
    const LineControl::Ends sides[] = {
        {area.left, area.top, right, area.top},
        {right, area.top, right, bottom},
        {area.left, bottom, right, bottom},
        {area.left, area.top, area.left, bottom},
    };
    for (int k = 0; k < 4; ++k)
        screen.buildLine(QString::fromLatin1(name), k, sides[k], kFrameLineWidth);
}
