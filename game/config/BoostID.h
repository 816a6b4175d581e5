#pragma once

namespace game {

/// The boosters. The first three are chosen before a level, the hammers are used in play.
enum class BoostID { None = 0, RandomSpecials = 1, SuperCake = 2, DoubleMissile = 3, Hammer = 4, CrossHammer = 5 };

}  // namespace game
