#include "game/config/RouletteBonusCfg.h"

#include <utility>

#include "game/config/RewardCfg.h"
#include "game/config/RewardTables.h"

namespace game {

namespace {

/// The roulette spells lives differently from the other tables, and knows fewer kinds.
RewardType rouletteRewardType(const std::string& name) {
    if (name == "Lives") return RewardType::Life;
    switch (const RewardType type = RewardCfg::parseRewardType(name)) {
        case RewardType::Life:
        case RewardType::RandomBooster:
        case RewardType::RandomGameBooster:
        case RewardType::BuildItem: return RewardType::None;
        default: return type;
    }
}

}  // namespace

RouletteBonusCfg* RouletteBonusCfg::createWithCfg(VLDictionary* record) {
    auto* roulette = make<RouletteBonusCfg>();
    return roulette->initWithCfg(record) ? roulette : nullptr;
}

bool RouletteBonusCfg::initWithCfg(VLDictionary* record) {
    // Of two keys that read as the same number, such as "9" and "09", the first one read counts.
    bool hasBigBonus = false;
    for (const auto& [key, entry] : CfgValue(record).entries()) {
        if (!entry.dictionary()) continue;
        RewardTable rewards = readRewardTable(entry, rouletteRewardType);
        const int slot = keyNumber(key);
        if (slot == kBigBonusEntry) {
            if (!std::exchange(hasBigBonus, true)) bigBonus = std::move(rewards);
        } else if (slots.emplace(slot, std::move(rewards)).second && entry["Weight"].number() > 0) {
            weights[slot] = entry["Weight"].number();
        }
    }
    return record != nullptr;
}

}  // namespace game
