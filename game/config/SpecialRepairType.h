#pragma once

namespace game {

/// What a refill rule can bring onto the board in place of a plain candy.
enum class SpecialRepairType {
    None = 0,
    Jelly = 1,
    Nut = 2,
    RowStripe = 3,
    ColumnStripe = 4,
    Bomb = 5,
    Missile = 6,
    SameColor = 7,
    WrappedJelly = 8,
    DoubleWrappedJelly = 9,
    Balloon = 10,
    Bottle = 11,
    Compass = 12,
    MatchaBottle = 13,
    Drink = 14,
};

}  // namespace game
