#pragma once

#include "game/config/Cfg.h"
#include "game/config/RewardType.h"

namespace game {

/// One ladder of daily rewards, day by day.
class DailyBonusCfg : public Ref {
public:
    /// Null for a null record.
    static DailyBonusCfg* createWithCfg(int id, VLDictionary* record);
    bool initWithCfg(int ladderID, VLDictionary* record);

    int getID() const { return id; }
    RewardTable getDailyBonusReward(int day) const { return valueOrEmpty(days, day); }

private:
    int id = 0;
    std::map<int, RewardTable> days;
};

/// The gift boxes of the daily bonus's monthly cycle.
class MonthlyBonusCfg : public Ref {
public:
    /// Null for a null array.
    static MonthlyBonusCfg* createWithCfg(VLArray* records);
    bool initWithCfg(VLArray* records);

    /// Empty for a day without a box.
    RewardTable getMonthlyBonusReward(int day) const { return valueOrEmpty(boxes, day); }
    /// A hook for debugging; it prints nothing.
    void dumpMonthlyBonusCfg() const {}

private:
    std::map<int, RewardTable> boxes;
};

}  // namespace game
