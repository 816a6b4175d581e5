#pragma once

namespace game {

/// Where a page lies among the pages of its level.
enum class GamePagePos {
    Above = 0,
    Below = 1,
    Left = 2,
    Right = 3,
    Center = 4,
    UpperLeft = 5,
    UpperRight = 6,
    LowerLeft = 7,
    LowerRight = 8,
};

}  // namespace game
