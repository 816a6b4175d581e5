#pragma once

namespace game {

/// What a guest collects, and what a cleared element counts for.
enum class TargetCollectType {
    None = 0,
    Jelly = 1,
    Jam = 2,
    Chocolate = 3,
    IceStick = 4,
    Cherry = 5,
    Nut = 6,
    Wool = 7,
    Balloon = 8,
    Butter = 9,
    Umbrella = 10,
    Lamps = 11,
    ToyBox = 12,
    RedCandy = 13,
    YellowCandy = 14,
    BlueCandy = 15,
    GreenCandy = 16,
    PurpleCandy = 17,
    Shrub = 18,
    Bottle = 19,
    Compass = 20,
    Statue = 21,
    Maltose = 22,
    HABalloon = 23,
    Cotton = 24,
    Puzzle = 25,
    Toaster = 26,
    Drink = 27,
};

/// When a target is met.
enum class TargetFinishType {
    Count = 1,     ///< Enough pieces were collected.
    NoneLeft = 2,  ///< The current window holds no piece of the kind.
};

}  // namespace game
