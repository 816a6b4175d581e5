#pragma once

namespace game {

/// The size of a blast.
enum class BoomLevel {
    Neighbours = 0,  ///< The eight cells round a balloon or a blast candy.
    Bomb = 1,
    DoubleBomb = 2,
};

}  // namespace game
