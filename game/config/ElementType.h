#pragma once

namespace game {

/// The kind of thing that stands in a board cell. The value is the last two digits of its element code.
enum class ElementType {
    None = 0,
    Candy = 1,
    Jam = 2,
    Chocolate = 3,
    IceStick = 4,
    Ice = 5,
    Sryup = 6,
    Nut = 7,
    Louvers = 8,
    GiftBox = 9,
    Tie = 10,
    Wool = 11,
    Balloon = 12,
    Butter = 13,
    Hat = 14,
    Picnic = 15,
    Effect = 16,  ///< A special candy.
    Umbrella = 17,
    Crystal = 18,
    Plane = 19,
    Board = 20,
    Lamps = 21,
    Vacuums = 22,
    Cloud = 23,
    ToyBox = 24,
    BlastCandy = 25,
    Shrub = 26,
    Bottle = 27,
    Compass = 28,
    Globe = 29,
    Statue = 30,
    Laser = 31,
    MaltoseBox = 32,
    Maltose = 33,
    HABalloon = 34,  ///< A hot-air balloon.
    Cotton = 35,
    MatchaBottle = 36,
    Dynamite = 37,
    Puzzle = 38,
    PuzzlePiece = 39,  ///< Made during play only; it has no code.
    Toaster = 40,
    Drink = 41,
};

}  // namespace game
