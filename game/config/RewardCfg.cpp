/*
 * Builds rewards from records, finds a kind's log label or the kind behind a configuration name,
 * and rolls random boosters. Labels and configuration names share one table, searched by kind in
 * one direction and by name in the other. The random functions yield a bare kind and build no
 * RewardCfg.
 */
#include "game/config/RewardCfg.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "engine/core/Text.h"
#include "game/config/CfgValue.h"
#include "vantrel2d/value/VLRandom.h"

namespace game {

namespace {

struct RewardNames {
    RewardType type;
    std::string_view configured;
    std::string_view shown;
};

constexpr std::string_view kUnknownReward = "未知奖励";

// Lookups search the rows, so their order is free. None has no row: its label falls back to
// kUnknownReward, the text that BuildItem carries as well.
constexpr std::array kNames{
    RewardNames{RewardType::Booster1, "Booster_1", "局外道具-2个特效"},
    RewardNames{RewardType::Booster2, "Booster_2", "局外道具-彩色特效"},
    RewardNames{RewardType::Booster3, "Booster_3", "局外道具-双倍蝴蝶"},
    RewardNames{RewardType::Booster4, "Booster_4", "局内道具-锤子"},
    RewardNames{RewardType::Booster5, "Booster_5", "局内道具-十字锤"},
    RewardNames{RewardType::Life, "Life", "生命"},
    RewardNames{RewardType::UnlimitedLives, "UnlimitedLives", "无限生命"},
    RewardNames{RewardType::Coins, "Coins", "金币"},
    RewardNames{RewardType::UnlimitedBooster1, "UnlimitedBooster_1", "限时免费局外道具1"},
    RewardNames{RewardType::UnlimitedBooster2, "UnlimitedBooster_2", "限时免费局外道具2"},
    RewardNames{RewardType::UnlimitedBooster3, "UnlimitedBooster_3", "限时免费局外道具3"},
    RewardNames{RewardType::RandomBooster, "RandomBooster", "随机道具"},
    RewardNames{RewardType::RandomPreBooster, "RandomPreBooster", "随机局外道具"},
    RewardNames{RewardType::RandomGameBooster, "RandomGameBooster", "随机局内道具"},
    RewardNames{RewardType::BuildItem, "BuildItem", kUnknownReward},
};

constexpr int kMinutesPerHour = 60;
/// A roll of 1 to 100 below this gives a booster for before the level.
constexpr int kGameBoosterRoll = 80;

// Draws on the numeric values, so the kinds from first to last must be consecutive in RewardType.
RewardType randomBetween(RewardType first, RewardType last) {
    return RewardType{VLRandom::randomIntBetween(static_cast<int>(first), static_cast<int>(last))};
}

}  // namespace

RewardCfg* RewardCfg::create(VLDictionary* record) {
    if (!record) return nullptr;
    const CfgValue in(record);
    const auto type = in["Type"].number<RewardType>();
    // "Count" is read for the other kinds alone; a BuildItem is told by its three ids, and its
    // constructor sets the count to 1.
    if (type != RewardType::BuildItem) return make<RewardCfg>(type, in["Count"].number());
    return make<RewardCfg>(type, in["RoomID"].number(), in["SlotID"].number(), in["ItemID"].number());
}

std::string RewardCfg::getRewardName(RewardType type) {
    const auto found = std::ranges::find(kNames, type, &RewardNames::type);
    return std::string(found == kNames.end() ? kUnknownReward : found->shown);
}

std::string RewardCfg::getRewardInfo(RewardType type, int count) {
    if (!isTimedReward(type)) return getRewardName(type) + format("x%d", count);
    if (count < kMinutesPerHour) return getRewardName(type) + format("_%d分钟", count);
    // From 60 minutes on the label is in whole hours: 120 gives 2, and 90 gives 1 because the
    // division drops the rest.
    return getRewardName(type) + format("_%d小时", count / kMinutesPerHour);
}

RewardType RewardCfg::parseRewardType(const std::string& name) {
    const auto found = std::ranges::find(kNames, name, &RewardNames::configured);
    return found == kNames.end() ? RewardType::None : found->type;
}

RewardType RewardCfg::randomBoosterType() {
    // Rolls of 1 to 79 lead to Booster1 to Booster3, rolls of 80 to 100 to Booster4 or Booster5.
    return VLRandom::randomIntBetween(1, 100) < kGameBoosterRoll ? randomPreBoosterType() : randomGameBoosterType();
}

RewardType RewardCfg::randomPreBoosterType() { return randomBetween(RewardType::Booster1, RewardType::Booster3); }

RewardType RewardCfg::randomGameBoosterType() { return randomBetween(RewardType::Booster4, RewardType::Booster5); }

}  // namespace game
