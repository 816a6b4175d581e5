#pragma once

#include <map>

#include "game/config/RewardType.h"
#include "game/data/player/StoredRecord.h"

namespace game {

/// The daily bonus: a ladder of seven days and a cycle of thirty, claimed once a day by the server's clock.
class DailyBonusData : public StoredRecord {
public:
    /// False until the server's time is known.
    bool checkDailyBonusAvailable() const;
    int getDailyBonusRemainSeconds() const;
    /// The day to claim next, 1 to 7; 8 straight after the last day, and 9 once the next ladder has been drawn.
    int getDailyBonusIndex() const { return dailyBonusIndex; }
    /// The days claimed in the running cycle.
    int getMonthlyBonusDay() const { return monthlyBonusDay; }
    RewardTable getDailyBonusReward(int day);

    /// Grants the day that is due, with its monthly gift if it has one, and saves.
    void claimReward();
    void claimMonthlyBonusReward(int day);
    /// Starts the ladder again after its last day or a missed day, and the cycle after its last day.
    void checkShouldRestDailyBonus();

    /// Draws a new ladder.
    void initDailyBonusReward();
    /// Draws a new ladder unless the present one is untouched.
    void resetDailyBonusReward();
    void resetDailyBonusTime();
    void resetMonthlyBonusDay() { monthlyBonusDay = 0; }
    void updateDailyBonusNextTime();
    void dumpDailyBonusRewards() const {}

private:
    static constexpr double kNever = -1;

    void store(StoredFields& fields) override;
    bool isWaitingForNextDay() const;

    std::map<int, RewardTable> dailyBonusRewards;
    double dailyBonusTime = kNever;
    double dailyBonusNextTime = kNever;
    int dailyBonusIndex = 1;
    int dailyBonusTimeZone = 0;  ///< Fixed at the first claim, so that changing the device's zone gains nothing.
    int dailyBonusCount = 0;
    int monthlyBonusDay = 0;
};

}  // namespace game
