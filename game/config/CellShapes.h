#pragma once

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "game/config/Direction.h"
#include "game/config/GameKey.h"

namespace game {

/// The cell that lies `distance` steps away in a direction; backwards when it is negative.
constexpr Cell stepFrom(Cell cell, Direction direction, int distance = 1) {
    return {cell.row + rowStep(direction) * distance, cell.col + colStep(direction) * distance};
}

/// Whether two cells share a side.
inline bool areNeighbours(Cell one, Cell other) {
    return std::abs(one.row - other.row) + std::abs(one.col - other.col) == 1;
}

/// The cells of a rectangle, row by row.
inline std::vector<Cell> rectangleCells(Cell topLeft, int rows, int cols) {
    std::vector<Cell> cells;
    for (int row = 0; row < rows; ++row) {
        for (int col = 0; col < cols; ++col) cells.push_back({topLeft.row + row, topLeft.col + col});
    }
    return cells;
}

inline bool containsCell(const std::vector<Cell>& cells, Cell cell) {
    return std::ranges::find(cells, cell) != cells.end();
}

}  // namespace game
