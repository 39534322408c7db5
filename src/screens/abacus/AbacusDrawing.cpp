#include "screens/abacus/AbacusDrawing.h"

#include "frame/ExerciseFrame.h"
#include "lang/Catalogue.h"
#include "screens/PlaceColours.h"
#include "ui/Controls.h"
#include "ui/Screen.h"
#include "ui/TouchHint.h"
#include "ui/TouchInput.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>
#include <algorithm>
#include <cmath>

namespace {

constexpr int kTensBeads = 9;
constexpr int kWireWidth = 3;
constexpr double kStackedBeadSide = 600;
// The tenth unit bead and the second column: units waiting to become a ten.
constexpr int kSpareUnitsColour = 0x8080FF;
// A finger held this long on a wire button takes a bead off.
constexpr int kHoldToTakeOffMs = 500;
// How a finger or a pen works the wire buttons (the tooltips tell of the mouse's buttons).
const QString kTouchHint = QStringLiteral("0201");

// The screen is running an exchange: the beads are its own until it ends.
bool exchangeRunning(const QWidget* control)
{
    const auto* screen = qobject_cast<const ExerciseFrame*>(control->window());
    return screen && screen->isAnimating();
}

// The mouse and keys of one wire button, and a finger or a pen: a tap puts a bead on, a press
// held half a second takes one off; after the first, the button says so, with its tooltip.
class WireButtonInput final : public QObject {
public:
    WireButtonInput(QWidget* button, AbacusDrawing& abacus, Wire wire)
        : button_(button), abacus_(abacus), wire_(wire)
    {
        button->installEventFilter(this);
        // The right button takes a bead off; it must not open a menu as well.
        button->setContextMenuPolicy(Qt::PreventContextMenu);
        hold_.setSingleShot(true);
        hold_.setInterval(kHoldToTakeOffMs);
        connect(&hold_, &QTimer::timeout, this, [this] {
            if (!exchangeRunning(button_))
                abacus_.takeOff(wire_);
        });
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick: {
            // Each press counts, the second of a quick double click too.
            const auto* mouse = static_cast<QMouseEvent*>(event);
            if (byFingerOrPen(*mouse)) {
                // A tap or a hold: which, the release or the time tells.
                hold_.start();
                return false; // the button still shows itself pressed
            }
            if (mouse->button() == Qt::LeftButton) {
                abacus_.putOn(wire_);
                return false; // the button still shows itself pressed
            }
            abacus_.takeOff(wire_);
            return true;
        }
        case QEvent::MouseButtonRelease:
            if (byFingerOrPen(*static_cast<QMouseEvent*>(event))) {
                if (hold_.isActive() && !exchangeRunning(button_))
                    abacus_.putOn(wire_);
                hold_.stop();
                if (!std::exchange(told_, true))
                    tellHowFingersWorkIt();
            }
            return false;
        case QEvent::KeyPress:
            switch (static_cast<QKeyEvent*>(event)->key()) {
            case Qt::Key_Space:
            case Qt::Key_Return:
            case Qt::Key_Enter:
            case Qt::Key_Plus:
                abacus_.putOn(wire_);
                return true;
            case Qt::Key_Backspace:
            case Qt::Key_Delete:
            case Qt::Key_Minus:
                abacus_.takeOff(wire_);
                return true;
            default:
                return false;
            }
        case QEvent::KeyRelease:
            // Space released would click the button.
            return static_cast<QKeyEvent*>(event)->key() == Qt::Key_Space;
        default:
            return false;
        }
    }

private:
    void tellHowFingersWorkIt() const
    {
        QStringList lines;
        if (const QString tip = button_->toolTip(); !tip.isEmpty())
            lines << tip;
        if (const QString hint = GetText(kTouchHint); !hint.isEmpty())
            lines << hint;
        if (!lines.isEmpty())
            showTouchHint(button_, lines.join(u'\n'));
    }

    QWidget* button_;
    AbacusDrawing& abacus_;
    Wire wire_;
    QTimer hold_;
    bool told_ = false; // once for each button: a child tapping on is not told again
};

// A press on a bead of a wire, by a finger or a mouse, takes the top bead of that wire off.
class BeadPresses final : public QObject {
public:
    explicit BeadPresses(AbacusDrawing& abacus) : abacus_(abacus) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::MouseButtonPress &&
            event->type() != QEvent::MouseButtonDblClick)
            return false;
        for (const Wire wire : {Wire::Tens, Wire::Units}) {
            for (int i = 0; i < abacus_.capacity(wire); ++i) {
                if (abacus_.bead(wire, i) == watched) {
                    abacus_.takeOff(wire);
                    // Taken here, so the press does not go on to the screen, which would take
                    // the focus off the answer box.
                    return true;
                }
            }
        }
        return false;
    }

private:
    AbacusDrawing& abacus_;
};

ShapeControl* buildBead(Screen& screen, const char* name, int index, int colour,
                        const TwipsRect& place)
{
    return qobject_cast<ShapeControl*>(screen.build({.kind = ControlKind::Circle,
                                                     .name = name,
                                                     .index = index,
                                                     .place = place,
                                                     .hidden = true,
                                                     .border = true,
                                                     .colour = colour}));
}

// A square of the given side whose centre is at x, with its bottom at bottom.
TwipsRect beadPlace(double x, double bottom, double side)
{
    return {x - side / 2, bottom - side, side, side};
}

} // namespace

AbacusDrawing::AbacusDrawing(Screen& screen, const AbacusDesign& design) : design_(design)
{
    wires_[0] = screen.buildLine(QStringLiteral("FiloAbaco"), 1,
                                 {design.tensX, design.tensTop, design.tensX, design.tensBottom},
                                 kWireWidth);
    wires_[1] = screen.buildLine(
        QStringLiteral("FiloAbaco"), 2,
        {design.unitsX, design.unitsTop, design.unitsX, design.unitsBottom}, kWireWidth);
    // Stacked beads start at their design places; the others are placed by the layout below.
    const bool stacked = design.layout == AbacusDesign::Layout::Stacked;
    auto stackedPlace = [&](double left, int row) {
        return TwipsRect{left, design.beadTop - row * kStackedBeadSide, kStackedBeadSide,
                         kStackedBeadSide};
    };
    for (int i = 0; i < kTensBeads; ++i)
        tensBeads_.push_back(
            buildBead(screen, "pal_da", i, kTensColour,
                      stacked ? stackedPlace(design.tensBeadLeft, i) : TwipsRect{}));
    for (int i = 0; i < design.unitBeads; ++i) {
        const bool secondColumn = i >= 10;
        const TwipsRect place =
            stacked ? stackedPlace(secondColumn ? design.secondColumnLeft : design.unitsBeadLeft,
                                   secondColumn ? i - 10 : i)
                    : TwipsRect{};
        unitBeads_.push_back(buildBead(screen, "pal_u", i,
                                       i < kTensBeads ? kUnitsColour : kSpareUnitsColour, place));
    }
    mark_ = screen.buildLine(QStringLiteral("Line1"), -1, {design.markLeft, 0, design.markRight, 0},
                             design.markWidth);
    LayOutBeads();
}

int AbacusDrawing::capacity(Wire wire) const
{
    return static_cast<int>(beads(wire).size());
}

std::vector<ShapeControl*>& AbacusDrawing::beads(Wire wire)
{
    return wire == Wire::Tens ? tensBeads_ : unitBeads_;
}

const std::vector<ShapeControl*>& AbacusDrawing::beads(Wire wire) const
{
    return wire == Wire::Tens ? tensBeads_ : unitBeads_;
}

ShapeControl* AbacusDrawing::bead(Wire wire, int i) const
{
    const auto& row = beads(wire);
    return i >= 0 && i < static_cast<int>(row.size()) ? row[static_cast<std::size_t>(i)] : nullptr;
}

void AbacusDrawing::putOn(Wire wire)
{
    if (count(wire) < capacity(wire))
        show(TensOnWire + (wire == Wire::Tens), UnitsOnWire + (wire == Wire::Units));
}

void AbacusDrawing::takeOff(Wire wire)
{
    if (count(wire) > 0)
        show(TensOnWire - (wire == Wire::Tens), UnitsOnWire - (wire == Wire::Units));
}

void AbacusDrawing::show(int tens, int units)
{
    TensOnWire = static_cast<std::int16_t>(std::clamp(tens, 0, capacity(Wire::Tens)));
    UnitsOnWire = static_cast<std::int16_t>(std::clamp(units, 0, capacity(Wire::Units)));
    for (const Wire wire : {Wire::Tens, Wire::Units}) {
        const auto& row = beads(wire);
        for (std::size_t i = 0; i < row.size(); ++i)
            row[i]->setVisible(static_cast<int>(i) < count(wire));
    }
}

void AbacusDrawing::toggle(Wire wire, int i)
{
    if (ShapeControl* shape = bead(wire, i))
        shape->setVisible(shape->isHidden());
}

void AbacusDrawing::LayOutBeads()
{
    if (design_.layout == AbacusDesign::Layout::FillWire)
        layOutFillingTheWire();
    else
        layOutStacked();
    placeMark();
}

void AbacusDrawing::layOutFillingTheWire()
{
    // Nine beads fill the tens wire exactly; the unit beads take the same heights.
    const LineControl::Ends tens = wires_[0]->ends();
    const double unitsX = wires_[1]->ends().x1;
    const double step = std::floor((tens.y2 - tens.y1) / kTensBeads);
    const double half = std::floor(step / 2);
    for (int i = 0; i < kTensBeads; ++i) {
        const double top = tens.y2 - (i + 1) * step;
        setTwipsGeometry(tensBeads_[static_cast<std::size_t>(i)],
                         {tens.x1 - half, top, step, step});
        setTwipsGeometry(unitBeads_[static_cast<std::size_t>(i)], {unitsX - half, top, step, step});
    }
}

void AbacusDrawing::layOutStacked()
{
    // The lowest unit bead as fitted gives the bottom and the size; a display wider in
    // proportion than the design would stretch it into an oval, so each bead is a circle as
    // large as the fitted bead allows, centred on its wire.
    const TwipsRect lowest = twipsGeometry(unitBeads_[0]);
    const double side = std::min(lowest.width, lowest.height);
    const double bottom = lowest.top + lowest.height;
    const double tensX = wires_[0]->ends().x1;
    const double unitsX = wires_[1]->ends().x1;
    double secondX = 0;
    if (unitBeads_.size() > 10) {
        const TwipsRect second = twipsGeometry(unitBeads_[10]);
        secondX = second.left + second.width / 2;
    }
    for (int i = 0; i < kTensBeads; ++i)
        setTwipsGeometry(tensBeads_[static_cast<std::size_t>(i)],
                         beadPlace(tensX, bottom - i * side, side));
    for (std::size_t i = 0; i < unitBeads_.size(); ++i) {
        const int row = i >= 10 ? static_cast<int>(i) - 10 : static_cast<int>(i);
        setTwipsGeometry(unitBeads_[i],
                         beadPlace(i >= 10 ? secondX : unitsX, bottom - row * side, side));
    }
    if (unitBeads_.size() > 10) {
        // The tenth unit bead stands above the others: the wire reaches up through it.
        LineControl::Ends units = wires_[1]->ends();
        units.y1 = std::min(units.y1, twipsGeometry(unitBeads_[9]).top - side / 5);
        wires_[1]->setEnds(units);
    }
}

void AbacusDrawing::placeMark()
{
    LineControl::Ends ends = mark_->ends();
    ends.y1 = ends.y2 = twipsGeometry(unitBeads_[4]).top;
    mark_->setEnds(ends);
}

AbacusDrawing::~AbacusDrawing() = default;

void AbacusDrawing::attachWireButton(QWidget* button, Wire wire)
{
    inputs_.push_back(std::make_unique<WireButtonInput>(button, *this, wire));
}

void AbacusDrawing::takeOffPressedBeads()
{
    auto presses = std::make_unique<BeadPresses>(*this);
    for (const auto* row : {&tensBeads_, &unitBeads_}) {
        for (ShapeControl* bead : *row) {
            bead->installEventFilter(presses.get());
            bead->setCursor(Qt::PointingHandCursor);
        }
    }
    inputs_.push_back(std::move(presses));
}
