#pragma once

namespace game {

/// The kind of a special candy.
enum class EffectType { None = 0, RowStripe = 1, ColumnStripe = 2, Bomb = 3, Missile = 4, SameColor = 5 };

/// What an ordinary candy carries.
enum class CandyEffect { None = 0, Jelly = 1 };

}  // namespace game
