#pragma once

#include "game/config/Cfg.h"
#include "game/config/RewardType.h"

namespace game {

/// The rewards on the roulette wheel, whose slots count from 1, and its big bonus.
class RouletteBonusCfg : public Ref {
public:
    /// The entry of the record that is no slot but the big bonus.
    static constexpr int kBigBonusEntry = 9;

    /// Null for a null record.
    static RouletteBonusCfg* createWithCfg(VLDictionary* record);
    bool initWithCfg(VLDictionary* record);

    RewardTable getRouletteBonusReward(int slot) const { return valueOrEmpty(slots, slot); }
    int getRouletteBonusWeight(int slot) const { return valueOrEmpty(weights, slot); }
    const std::map<int, RewardTable>& getAllRouletteBonusRewards() const { return slots; }
    RewardTable getBigRouletteBonusReward() const { return bigBonus; }

private:
    std::map<int, RewardTable> slots;
    std::map<int, int> weights;
    RewardTable bigBonus;
};

}  // namespace game
