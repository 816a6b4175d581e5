#pragma once

namespace game {

/// The coins for the first win of a hard and of a very hard level.
inline constexpr int kHardLevelRewardCoin = 50;
inline constexpr int kHellLevelRewardCoin = 100;

/// The silver for the first win of a level, by its difficulty.
inline constexpr int kNormalLevelRewardSilver = 600;
inline constexpr int kHardLevelRewardSilver = 600;
inline constexpr int kHellLevelRewardSilver = 600;

}  // namespace game
