#pragma once

namespace game {

/// A direction on the board, whose row 0 is the top row.
enum class Direction { None = 0, Up = 1, Down = 2, Left = 3, Right = 4 };

/// The change of row for one step in a direction.
constexpr int rowStep(Direction direction) {
    return direction == Direction::Up ? -1 : direction == Direction::Down ? 1 : 0;
}

/// The change of column for one step in a direction.
constexpr int colStep(Direction direction) {
    return direction == Direction::Left ? -1 : direction == Direction::Right ? 1 : 0;
}

}  // namespace game
