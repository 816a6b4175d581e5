#pragma once

namespace game {

/// The drawing order within the board layer, back to front.
enum class BoardZ {
    Links = -2,  ///< Tie links, wool lines and balloon tails.
    HintOutline = -1,
    Entering = 0,  ///< Pieces that are partly outside the board, at an entry tile or a portal.
    Piece = 1,
    Balloon = 2,  ///< Also hot-air balloons and wool cups.
    Wrapped = 3,
    Stripe = 4,
    Bomb = 5,
    Missile = 6,
    SameColor = 7,
    Nut = 8,
    Hat = 9,
    Drink = 10,
    Toaster = 11,
    Tie = 12,
    Puzzle = 13,
    WoolBall = 14,  ///< Also umbrellas and lamps.
    Crystal = 15,
    BlastCandy = 16,
    BlastCandyTarget = 17,
    Bottle = 18,
    Compass = 19,
    Globe = 20,
    Vacuums = 21,
    Laser = 22,
    MatchaBottle = 23,
    GiftBox = 24,
    MaltoseBox = 25,
    Dynamite = 26,
    Swapping = 27,
    Topmost = 28,
};

/// The charge at which a crystal gives its colour away.
inline constexpr int kReleasingCrystalLevel = 4;

/// The size of a blast.
enum class BoomLevel {
    Small = 0,   ///< The eight neighbours.
    Bomb = 1,    ///< Three by three, and three cells beyond each side.
    Double = 2,  ///< Five by five, and three cells beyond each side.
};

/// How a candy is seen to turn into a special.
enum class CandyToEffectAniType {
    Swap = 0,    ///< One picture for the other.
    Fade = 1,    ///< Play-on items.
    Change = 2,  ///< The closing bonus.
    Flash = 3,   ///< A same-colour special swapped with another special.
};

/// The specials that the classic play-on offer places.
enum class ItemType {
    Stripes = 1,  ///< Twice the count, rows and columns in turn.
    Bomb = 2,
    Missile = 3,
    SameColor = 4,
};

}  // namespace game
