#pragma once

namespace game {

/// Why an element is hit. It decides which neighbours, covers and boards are hit with it.
enum class ClearCause {
    Match = 0,          ///< A match, or the cell of a special that is fired alone.
    NearMatch = 1,      ///< Next to a match.
    NearSameColor = 2,  ///< Next to a same-colour clear.
    NearOther = 3,      ///< Next to any other clear, or run over by a wool ball. Spares covers and boards.
    Missile = 4,
    Row = 5,        ///< A sweep along a row: stripe, laser or vacuum.
    Column = 6,     ///< A sweep along a column.
    Bomb = 7,       ///< A blast area, or the centre of a cross.
    SameColor = 8,  ///< A same-colour clear; also dynamite and globes.
    FullBoard = 9,
    Hammer = 10,
    PlaneRow = 11,     ///< A plane's flight; hits boards as Row does.
    PlaneColumn = 12,  ///< A plane's flight; hits boards as Column does.
};

}  // namespace game
