#pragma once

#include <map>

namespace game {

/// What a player can be given. The count of the four unlimited kinds is in minutes.
enum class RewardType {
    None = 0,
    Booster1 = 1,
    Booster2 = 2,
    Booster3 = 3,
    Booster4 = 4,
    Booster5 = 5,
    Life = 7,
    UnlimitedLives = 8,
    Coins = 9,
    UnlimitedBooster1 = 10,
    UnlimitedBooster2 = 11,
    UnlimitedBooster3 = 12,
    RandomBooster = 13,
    RandomPreBooster = 14,
    RandomGameBooster = 15,
    BuildItem = 16,
};

/// Several rewards given together: the count of each kind.
using RewardTable = std::map<RewardType, int>;

/// Whether the count of this kind is a number of minutes.
constexpr bool isTimedReward(RewardType type) {
    return type == RewardType::UnlimitedLives ||
           (type >= RewardType::UnlimitedBooster1 && type <= RewardType::UnlimitedBooster3);
}

}  // namespace game
