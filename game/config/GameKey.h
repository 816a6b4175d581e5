#pragma once

#include <compare>

namespace game {

/// A board cell. Row 0 is the top row, column 0 the left column.
struct Cell {
    int row = 0;
    int col = 0;

    friend constexpr auto operator<=>(const Cell&, const Cell&) = default;
};

/// The key under which every per-cell table files a cell. Keys sort row by row.
class GameKey {
public:
    /// Keys are unique while the column is below this; it is not the width of any board. The level rule holds a page's
    /// rows and columns below it, so that no key of a level's cell overflows.
    static constexpr int kRowStride = 54;

    static constexpr int getKey(int row, int col) { return row * kRowStride + col; }
    static constexpr int getKey(Cell cell) { return getKey(cell.row, cell.col); }
    static constexpr Cell getRowCol(int key) { return {key / kRowStride, key % kRowStride}; }
};

}  // namespace game
