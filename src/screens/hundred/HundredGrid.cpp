#include "screens/hundred/HundredGrid.h"

#include "frame/Numerals.h"
#include "ui/Controls.h"
#include "ui/Keyboard.h"
#include "ui/Screen.h"

QColor cellColour(CellColour colour)
{
    switch (colour) {
    case CellColour::Red:
        return QColor(0xFF0000);
    case CellColour::Green:
        return QColor(0x00C000);
    case CellColour::Normal:
        break;
    }
    return QColor(0xC0FFC0);
}

HundredGrid::HundredGrid(Screen& screen, const Design& design, std::function<void(int)> onClick)
{
    // A table the child clicks is reached by Tab as one, the arrows moving from cell to cell.
    auto* keys = onClick ? new FocusGroup(&screen, 10) : nullptr;
    const bool large = design.size == CellSize::Large;
    const double side = large ? 700 : 615;
    const double pitch = large ? 720 : 600;
    for (int k = 0; k < 100; ++k) {
        const TwipsRect place = {design.left + pitch * (k % 10), design.top + pitch * (k / 10),
                                 side, side};
        auto* button = qobject_cast<ButtonControl*>(
            screen.build({.kind = ControlKind::Button,
                          .name = "Numero",
                          .index = k,
                          .caption = "0",
                          .font = arial(18),
                          .place = place,
                          .handPointer = design.handPointer && k == 0}));
        button->setBackColour(cellColour(CellColour::Normal));
        // A found cell is disabled but still part of the table: it keeps its colour.
        button->setKeepsLookWhenDisabled(true);
        button->setFocusPolicy(Qt::NoFocus);
        if (keys)
            keys->add(button);
        if (onClick)
            QObject::connect(button, &QPushButton::clicked, &screen, [onClick, k] { onClick(k); });
        cells_[static_cast<std::size_t>(k)] = button;
    }
}

ButtonControl* HundredGrid::cell(int k) const
{
    return k >= 0 && k < 100 ? cells_[static_cast<std::size_t>(k)] : nullptr;
}

void HundredGrid::paint(int k, CellColour colour)
{
    if (ButtonControl* button = cell(k))
        button->setBackColour(cellColour(colour));
}

void HundredGrid::paintAll(CellColour colour)
{
    for (int k = 0; k < 100; ++k)
        paint(k, colour);
}

bool HundredGrid::isRed(int k) const
{
    const ButtonControl* button = cell(k);
    return button && button->backColour() == cellColour(CellColour::Red);
}

void HundredGrid::setLabelled(int k, bool labelled)
{
    if (ButtonControl* button = cell(k))
        button->setText(labelled ? SpacedNumeral(k) : QString());
}

bool HundredGrid::isLabelled(int k) const
{
    const ButtonControl* button = cell(k);
    return button && !button->text().isEmpty();
}

void HundredGrid::setCellEnabled(int k, bool enabled)
{
    // A cell found keeps no focus: passed on, a second Space would press its neighbour.
    if (ButtonControl* button = cell(k))
        setEnabledKeepingFocusOff(button, enabled);
}

void HundredGrid::label(TableLevel level)
{
    for (int k = 0; k < 100; ++k)
        setLabelled(k, labelledAtLevel(k, level));
}

void HundredGrid::copyPointer()
{
    // A cell 0 without a pointer of its own leaves the cells with the screen's.
    if (!cells_[0]->testAttribute(Qt::WA_SetCursor))
        return;
    const QCursor pointer = cells_[0]->cursor();
    for (ButtonControl* button : cells_)
        button->setCursor(pointer);
}
