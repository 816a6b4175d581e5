#pragma once

#include <string>

#include "engine/render/Sprite.h"
#include "game/Prelude.h"
#include "game/config/RewardType.h"

// How the daily bonus pictures its rewards. Its sheet must be loaded.

namespace game {

/// Half the distance between two rewards of one day, in layout units.
inline constexpr float kRewardPairOffset = 236;

/// "x3", or as a time "2h" and "90m".
std::string dailyAmountText(int count, bool isMinutes);

/// Where a reward of an opened monthly box lands, from the middle of the dialog in layout units. Two stand side by side,
/// four in two rows of two, five as two above three; the box's other counts gather them all below its middle.
Vec2 boxRewardOffset(int index, int count);

Sprite* makeDailyRewardIcon(RewardType type, int count);
Node* makeDailyAmount(int count, bool isMinutes);

}  // namespace game
