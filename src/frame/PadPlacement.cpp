#include "frame/PadPlacement.h"

#include <algorithm>
#include <cmath>
#include <tuple>

namespace {

// The index of value in the sorted edges.
int edgeIndex(const std::vector<int>& edges, int value)
{
    return static_cast<int>(std::lower_bound(edges.begin(), edges.end(), value) - edges.begin());
}

// The largest side of the keys of columns x rows that fits in room.
int largestKey(QSize room, int columns, int rows)
{
    // With gaps of a tenth of a key, a first guess a little too large, then down to what fits.
    int key = static_cast<int>(std::min(room.width() / (columns * 1.1 + 0.1),
                                        room.height() / (rows * 1.1 + 0.1))) +
              2;
    while (key > 0) {
        const QSize size = padSize(columns, rows, key);
        if (size.width() <= room.width() && size.height() <= room.height())
            break;
        --key;
    }
    return key;
}

// A rectangle of the size inside room, as near the target as room lets it be.
QRect nearestWithin(const QRect& room, QSize size, const QRect& target)
{
    const int x = std::clamp(target.center().x() - size.width() / 2, room.left(),
                             room.left() + room.width() - size.width());
    const int y = std::clamp(target.center().y() - size.height() / 2, room.top(),
                             room.top() + room.height() - size.height());
    return {QPoint(x, y), size};
}

double distance(const QRect& a, const QRect& b)
{
    const int dx = std::max({0, b.left() - a.right(), a.left() - b.right()});
    const int dy = std::max({0, b.top() - a.bottom(), a.top() - b.bottom()});
    return std::hypot(dx, dy);
}

} // namespace

int padGap(int key)
{
    return std::max(2, key / 10);
}

QSize padSize(int columns, int rows, int key)
{
    const int gap = padGap(key);
    return {columns * key + (columns + 1) * gap, rows * key + (rows + 1) * gap};
}

std::vector<QRect> freeRectangles(const QRect& area, const std::vector<QRect>& taken)
{
    // The area cut into cells along every edge of what is taken; each cell free or taken.
    std::vector<QRect> clipped;
    std::vector<int> xs = {area.left(), area.left() + area.width()};
    std::vector<int> ys = {area.top(), area.top() + area.height()};
    for (const QRect& rect : taken) {
        const QRect inside = rect.intersected(area);
        if (inside.isEmpty())
            continue;
        clipped.push_back(inside);
        xs.insert(xs.end(), {inside.left(), inside.left() + inside.width()});
        ys.insert(ys.end(), {inside.top(), inside.top() + inside.height()});
    }
    for (std::vector<int>* edges : {&xs, &ys}) {
        std::sort(edges->begin(), edges->end());
        edges->erase(std::unique(edges->begin(), edges->end()), edges->end());
    }
    const int columns = static_cast<int>(xs.size()) - 1;
    const int rows = static_cast<int>(ys.size()) - 1;
    if (columns <= 0 || rows <= 0)
        return {};
    std::vector<char> occupied(static_cast<std::size_t>(columns * rows), 0);
    const auto cell = [columns](int column, int row) {
        return static_cast<std::size_t>(row * columns + column);
    };
    for (const QRect& rect : clipped) {
        const int right = edgeIndex(xs, rect.left() + rect.width());
        const int bottom = edgeIndex(ys, rect.top() + rect.height());
        for (int row = edgeIndex(ys, rect.top()); row < bottom; ++row)
            for (int column = edgeIndex(xs, rect.left()); column < right; ++column)
                occupied[cell(column, row)] = 1;
    }

    // Row by row from the top, how high the free room above each cell's bottom reaches; the
    // widest rectangle of each such height ends on this row unless the row below goes on.
    std::vector<QRect> found;
    std::vector<int> height(static_cast<std::size_t>(columns), 0);
    for (int row = 0; row < rows; ++row) {
        const int rowHeight =
            ys[static_cast<std::size_t>(row + 1)] - ys[static_cast<std::size_t>(row)];
        for (int column = 0; column < columns; ++column) {
            int& h = height[static_cast<std::size_t>(column)];
            h = occupied[cell(column, row)] ? 0 : h + rowHeight;
        }
        for (int column = 0; column < columns; ++column) {
            const int h = height[static_cast<std::size_t>(column)];
            if (h == 0 || (column > 0 && height[static_cast<std::size_t>(column - 1)] == h))
                continue;
            int left = column;
            while (left > 0 && height[static_cast<std::size_t>(left - 1)] >= h)
                --left;
            int right = column;
            while (right + 1 < columns && height[static_cast<std::size_t>(right + 1)] >= h)
                ++right;
            bool goesOn = row + 1 < rows;
            for (int k = left; goesOn && k <= right; ++k)
                goesOn = !occupied[cell(k, row + 1)];
            if (goesOn)
                continue;
            const int bottom = ys[static_cast<std::size_t>(row + 1)];
            found.emplace_back(QPoint(xs[static_cast<std::size_t>(left)], bottom - h),
                               QPoint(xs[static_cast<std::size_t>(right + 1)] - 1, bottom - 1));
        }
    }
    const auto order = [](const QRect& a, const QRect& b) {
        return std::tuple(a.top(), a.left(), a.width(), a.height()) <
               std::tuple(b.top(), b.left(), b.width(), b.height());
    };
    std::sort(found.begin(), found.end(), order);
    found.erase(std::unique(found.begin(), found.end()), found.end());
    return found;
}

std::optional<PadPlace> placePad(const PadRoom& room, const PadKeys& keys)
{
    if (keys.count <= 0 || keys.smallest <= 0)
        return std::nullopt;
    std::vector<QRect> taken;
    taken.reserve(room.taken.size());
    for (const QRect& rect : room.taken) {
        if (!rect.isEmpty())
            taken.push_back(
                rect.adjusted(-keys.clearance, -keys.clearance, keys.clearance, keys.clearance));
    }
    // Off the edges of the area too: a board's frame stops a finger at the display's edge.
    const QRect area =
        room.area.adjusted(keys.clearance, keys.clearance, -keys.clearance, -keys.clearance);
    std::optional<PadPlace> best;
    double bestDistance = 0;
    for (const QRect& free : freeRectangles(area, taken)) {
        for (int columns = 1; columns <= keys.count; ++columns) {
            const int rows = (keys.count + columns - 1) / columns;
            // A shape with a column left empty is the one with a column less.
            if (columns * rows - keys.count >= rows && columns > 1)
                continue;
            const int key = std::min(largestKey(free.size(), columns, rows),
                                     std::max(keys.largest, keys.smallest));
            if (key < keys.smallest || (best && key < best->key))
                continue;
            const QRect rect = nearestWithin(free, padSize(columns, rows, key), room.near);
            // Keys as large as can be, then as near the box, then a shape with no key missing
            // and as square as can be, like the keys of a telephone.
            const auto rank = [&](int k, double away, int c, int r) {
                return std::tuple(-k, away, c * r - keys.count, std::abs(c - r), c);
            };
            if (best && rank(key, distance(rect, room.near), columns, rows) >=
                            rank(best->key, bestDistance, best->columns, best->rows))
                continue;
            best = PadPlace{rect, columns, rows, key, padGap(key)};
            bestDistance = distance(rect, room.near);
        }
    }
    return best;
}

bool staysClear(const QRect& pad, const PadRoom& room, int clearance)
{
    const QRect kept = pad.adjusted(-clearance, -clearance, clearance, clearance);
    if (!room.area.contains(kept))
        return false;
    return std::none_of(room.taken.begin(), room.taken.end(),
                        [&kept](const QRect& rect) { return kept.intersects(rect); });
}
