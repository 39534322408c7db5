#pragma once

#include <QObject>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

class LineControl;
class QWidget;
class Screen;
class ShapeControl;

enum class Wire { Tens, Units };

// Where an abacus stands on its screen, in design twips.
struct AbacusDesign {
    // FillWire: nine beads as tall as a ninth of the tens wire fill it. Stacked: beads of the
    // lowest beads' fitted size, stacked up from them.
    enum class Layout { FillWire, Stacked };

    Layout layout;
    double tensX, tensTop, tensBottom;
    double unitsX, unitsTop, unitsBottom;
    double markLeft, markRight; // Line1, the five mark
    int markWidth = 2;
    int unitBeads = 9; // 9, or 19 with the light-blue tenth bead and a second column
    // Stacked only: the lowest beads' top left corners, and the second units column's left.
    double tensBeadLeft = 0;
    double unitsBeadLeft = 0;
    double beadTop = 0;
    double secondColumnLeft = 0;
};

// The two-wire abacus: the tens wire FiloAbaco(1) with red beads pal_da(0..8), the units wire
// FiloAbaco(2) with blue beads pal_u, and the five mark Line1. The beads 0 .. count - 1 of a
// wire are shown, all others hidden; every operation but toggle keeps that so.
class AbacusDrawing {
public:
    AbacusDrawing(Screen& screen, const AbacusDesign& design);
    ~AbacusDrawing();
    AbacusDrawing(const AbacusDrawing&) = delete;
    AbacusDrawing& operator=(const AbacusDrawing&) = delete;

    // A wire button (Bot_da, Bot_u) worked with the mouse: a press of the left button puts a
    // bead on, a press of any other button takes one off. With the keyboard focus on it, Space,
    // Enter or "+" puts one on and Backspace, Delete or "-" takes one off, for a mouse with one
    // button. A finger or a pen puts one on with a tap and takes one off with a press held half
    // a second; after the first the button shows its tooltip and how a finger works it. The
    // drawing owns what reads the button, so nothing reaches a drawing that is gone while its
    // screen's buttons are still being taken down.
    void attachWireButton(QWidget* button, Wire wire);
    // Where the child works the wires: a press on a bead, the tap of a finger above all, takes
    // the top bead of its wire off.
    void takeOffPressedBeads();

    int tensOnWire() const { return TensOnWire; }
    int unitsOnWire() const { return UnitsOnWire; }
    int count(Wire wire) const { return wire == Wire::Tens ? TensOnWire : UnitsOnWire; }
    int capacity(Wire wire) const;
    int value() const { return 10 * TensOnWire + UnitsOnWire; }

    // The next bead put on, the top bead taken off; nothing on a full or an empty wire.
    void putOn(Wire wire);
    void takeOff(Wire wire);
    // The wires show the counts given (within their capacities).
    void show(int tens, int units);
    void clear() { show(0, 0); }

    ShapeControl* bead(Wire wire, int i) const;
    // A bead shown or hidden on its own, for the steps of an exchange; show() ends it.
    void toggle(Wire wire, int i);

    // Places the beads on the fitted wires and the five mark at the top of the fifth bead.
    // It reads only what the fitter sets (or what it left as it was), so it can run after every
    // fitting and again without a fitting in between.
    void LayOutBeads();

private:
    void layOutFillingTheWire();
    void layOutStacked();
    void placeMark();
    std::vector<ShapeControl*>& beads(Wire wire);
    const std::vector<ShapeControl*>& beads(Wire wire) const;

    AbacusDesign design_;
    std::array<LineControl*, 2> wires_{};
    LineControl* mark_ = nullptr;
    std::vector<ShapeControl*> tensBeads_;
    std::vector<ShapeControl*> unitBeads_;
    std::int16_t TensOnWire = 0;
    std::int16_t UnitsOnWire = 0;
    std::vector<std::unique_ptr<QObject>> inputs_; // what reads the wire buttons and the beads
};
