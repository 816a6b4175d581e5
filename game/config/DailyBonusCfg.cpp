/*
 * Builds the daily ladders and the monthly boxes from records, each as a map from day to rewards.
 */
#include "game/config/DailyBonusCfg.h"

#include "game/config/RewardTables.h"
#include "game/data/player/Reward.h"

namespace game {

namespace {

RewardTable readRewards(CfgValue record) {
    return readRewardTable(record, [](const std::string& name) { return Reward::parseRewardType(name); });
}

}  // namespace

DailyBonusCfg* DailyBonusCfg::createWithCfg(int id, VLDictionary* record) {
    auto* ladder = make<DailyBonusCfg>();
    // An empty record still gives a ladder, one without days; only null fails.
    return ladder->initWithCfg(id, record) ? ladder : nullptr;
}

bool DailyBonusCfg::initWithCfg(int ladderID, VLDictionary* record) {
    id = ladderID;
    for (const auto& [day, rewards] : CfgValue(record).entries()) {
        // The first of two keys with the same number wins, as "1" and "01" would.
        if (rewards.dictionary()) days.emplace(keyNumber(day), readRewards(rewards));
    }
    return record != nullptr;
}

MonthlyBonusCfg* MonthlyBonusCfg::createWithCfg(VLArray* records) {
    auto* bonus = make<MonthlyBonusCfg>();
    return bonus->initWithCfg(records) ? bonus : nullptr;
}

bool MonthlyBonusCfg::initWithCfg(VLArray* records) {
    // A box without a Day is filed under day 0.
    for (const CfgValue box : CfgValue(records).itemRecords()) boxes.emplace(box["Day"].number(), readRewards(box));
    return records != nullptr;
}

}  // namespace game
