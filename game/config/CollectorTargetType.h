#pragma once

namespace game {

/// What charges a blast candy.
enum class BlastCandyTargetType {
    RedCandy = 1,
    YellowCandy = 2,
    BlueCandy = 3,
    GreenCandy = 4,
    PurpleCandy = 5,
    Jelly = 6,
    Chocolate = 7,
    Nut = 8,
    Balloon = 9,
    Bottle = 10,
    Compass = 11,
};

/// What fills a picnic mat.
enum class PicnicTargetType {
    RedCandy = 1,
    YellowCandy = 2,
    BlueCandy = 3,
    GreenCandy = 4,
    PurpleCandy = 5,
    Jelly = 6,
    Chocolate = 7,
    Nut = 8,
    Lamps = 9,
    ToyBox = 10,
    Bottle = 11,
    Compass = 12,
    Statue = 13,
    Cotton = 14,
};

}  // namespace game
