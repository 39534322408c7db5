#pragma once

#include "screens/hundred/HundredQuestions.h"

#include <QColor>
#include <array>
#include <functional>

class ButtonControl;
class Screen;

enum class CellColour { Normal, Red, Green };
QColor cellColour(CellColour colour);

// The table of the numbers 0 to 99: the buttons Numero(0..99), cell k in row k / 10 and
// column k % 10. The cells are the state: colour, caption and enabled state are read back
// from the buttons.
class HundredGrid {
public:
    // Cells of 615 twips at a pitch of 600 (find and recognise) or 700 at 720 (moves).
    enum class CellSize { Small, Large };
    struct Design {
        CellSize size;
        double left; // cell 0
        double top;
        bool handPointer; // carried by cell 0, copied to the others by copyPointer
    };

    // Builds the hundred buttons on the screen, in order; onClick, when given, receives the
    // number of the cell clicked.
    HundredGrid(Screen& screen, const Design& design, std::function<void(int)> onClick);

    // nullptr outside 0..99, so a number left over from another screen is harmless.
    ButtonControl* cell(int k) const;
    void paint(int k, CellColour colour);
    void paintAll(CellColour colour);
    bool isRed(int k) const;
    void setLabelled(int k, bool labelled);
    bool isLabelled(int k) const;
    void setCellEnabled(int k, bool enabled);
    // Every cell labelled or emptied by the level (colours untouched).
    void label(TableLevel level);
    // The mouse pointer of cell 0 given to every cell.
    void copyPointer();

private:
    std::array<ButtonControl*, 100> cells_{};
};
