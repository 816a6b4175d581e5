#pragma once

#include "game/config/Direction.h"

namespace game {

/// What a board cell is. The value is the last digit of its tile code.
enum class TileType {
    Hole = 0,
    Entry = 1,      ///< New pieces enter the board here.
    DrinkExit = 2,  ///< Drinks are collected here.
    Ordinary = 3,
};

/// Where a conveyor tile hands its piece on.
enum class ConveyType { None = -1, Up = 0, Right = 1, Down = 2, Left = 3 };

constexpr Direction directionOf(ConveyType type) {
    switch (type) {
        case ConveyType::Up: return Direction::Up;
        case ConveyType::Right: return Direction::Right;
        case ConveyType::Down: return Direction::Down;
        case ConveyType::Left: return Direction::Left;
        default: return Direction::None;
    }
}

}  // namespace game
