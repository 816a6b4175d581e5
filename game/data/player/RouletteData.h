#pragma once

#include <map>

#include "game/config/RewardType.h"
#include "game/data/player/DailyCounter.h"
#include "game/data/player/StoredRecord.h"

namespace game {

/// The roulette: one spin per video within a daily limit, and a big bonus for enough spins in one day.
class RouletteData : public StoredRecord {
public:
    /// The rewards by slot number. They are drawn when there are none and, with `redrawDaily`, once a day.
    const std::map<int, RewardTable>& getTodaysRewards(bool redrawDaily);
    /// Draws the slot at which the wheel is to stop.
    int randomBonus() const;
    /// Grants a slot of today's table, counts the spin and saves.
    void claimReward(int slot);

    int getTodayWatchVideoForRouletteTimesWithReset() { return spins.today(); }
    int getTodayWatchVideoForRouletteRemainTimes();
    double getWatchVideoForRouletteCoolTime();
    bool canWatchVideoNow();
    /// The time of the last spin.
    double getRouletteBonusTime() const { return spins.lastTime; }

    /// The spins made towards the big bonus.
    int getFinishedCount() const { return rouletteFinishedCount; }
    /// Forgets the progress of an earlier day.
    void checkResetFinishCount();
    /// Grants the big bonus and saves.
    void claimFiniehdCountBonus();
    double getBigRewardsCoolTime() const;

private:
    void store(StoredFields& fields) override;
    void drawRewards();

    DailyCounter spins;
    std::map<int, RewardTable> rouletteBonus;
    double rouletteInitBonusTime = 0;
    int rouletteFinishedCount = 0;
};

}  // namespace game
