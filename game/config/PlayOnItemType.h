#pragma once

namespace game {

/// What an out-of-moves offer gives: extra moves, or specials placed on the board.
enum class PlayOnItemType {
    Moves = 1,
    RowStripes = 2,  ///< Twice the count are placed.
    ColumnStripe = 3,
    Bomb = 4,
    Missile = 5,
    SameColor = 6,
};

}  // namespace game
