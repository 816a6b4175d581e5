#pragma once

namespace game {

/// The colour of a piece.
enum class ElementColor {
    None = -1,  ///< The element has no colour at all.
    Unset = 0,  ///< Not chosen yet: what a code without a colour gives. The page or the board picks one.
    Red = 1,
    Yellow = 2,
    Blue = 3,
    White = 4,  ///< Counts for no target, and is never drawn by default.
    Green = 5,
    Purple = 6,
};

}  // namespace game
