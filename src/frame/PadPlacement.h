#pragma once

#include <QRect>
#include <optional>
#include <vector>

// Where the on-screen keys of an answer box go: a grid of square keys in room that the screen's
// controls leave free, as large as that room allows (within the sizes given), and as near the
// answer box as it can be. Plain geometry, in the pixels of the screen's area.

struct PadRoom {
    QRect area;               // where the pad may be
    std::vector<QRect> taken; // what it must not meet
    QRect near;               // the answer box
};

struct PadKeys {
    int count = 0;     // how many keys
    int smallest = 0;  // the least side of a key that will do
    int largest = 0;   // the side beyond which a key is large enough
    int clearance = 0; // kept free between the pad and what is taken
};

struct PadPlace {
    QRect rect;
    int columns = 0;
    int rows = 0;
    int key = 0; // the side of a key
    int gap = 0; // between two keys, and round them
};

// The gap round keys of the given side.
int padGap(int key);
// The size of a pad of that many columns and rows of keys.
QSize padSize(int columns, int rows, int key);
// The largest rectangles of area that meet none of taken, each as wide and as high as it can be.
std::vector<QRect> freeRectangles(const QRect& area, const std::vector<QRect>& taken);
// The best place, or none when no room takes keys of the smallest side.
std::optional<PadPlace> placePad(const PadRoom& room, const PadKeys& keys);
// Whether a pad standing there is still in free room, the clearance kept.
bool staysClear(const QRect& pad, const PadRoom& room, int clearance);
