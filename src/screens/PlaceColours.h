#pragma once

// Tens are red and units blue wherever a screen shows them apart (rods and units, the abacus
// wires, the column boxes), so a child reads the place from the colour alone.
constexpr int kTensColour = 0xFF0000;
constexpr int kUnitsColour = 0x0000FF;
