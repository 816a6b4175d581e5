/*
 * Runs the daily bonus by the server's time, with the day boundary in the time zone noted at the
 * first claim. A claim grants the reward, notes the time, derives the next midnight from it and
 * moves both day counters on. checkShouldRestDailyBonus then decides whether the ladder goes on,
 * is drawn anew or starts again, so it belongs before the player is shown what is due.
 */
#include "game/data/player/DailyBonusData.h"

#include <algorithm>
#include <cmath>

#include "game/config/DailyBonusCfg.h"
#include "game/config/DataConfig.h"
#include "game/data/player/Calendar.h"
#include "game/data/player/DataManager.h"
#include "game/data/player/StoredFields.h"
#include "game/data/player/UserData.h"
#include "game/platform/TATypes.h"

namespace game {

namespace {

constexpr int kLadderDays = 7;
// The index moves from 7 to 8 with the last claim, and from 8 to 9 once the next rewards are
// drawn, so they are drawn only once.
constexpr int kLadderFinished = 8;
constexpr int kNextLadderDrawn = 9;
constexpr int kMonthDays = 30;

}  // namespace

bool DailyBonusData::checkDailyBonusAvailable() const { return isServerTimeKnown() && !isWaitingForNextDay(); }

bool DailyBonusData::isWaitingForNextDay() const { return getDailyBonusRemainSeconds() > 0; }

int DailyBonusData::getDailyBonusRemainSeconds() const {
    if (!isServerTimeKnown()) return 0;
    // The fraction is cut off, so with less than a second left the wait counts as over.
    return static_cast<int>(std::max(dailyBonusNextTime - serverTime(), 0.0));
}

RewardTable DailyBonusData::getDailyBonusReward(int day) {
    if (dailyBonusRewards.empty()) initDailyBonusReward();
    return valueOrEmpty(dailyBonusRewards, day);
}

void DailyBonusData::claimReward() {
    if (dailyBonusIndex < 1 || dailyBonusIndex > kLadderDays) return;

    // Only the very first claim sets the zone, as the count is 0 just then.
    if (dailyBonusCount++ == 0) dailyBonusTimeZone = hoursAheadOfUtc();
    DataManager::currentUser()->claimBonus(getDailyBonusReward(dailyBonusIndex), TACoinBonus::DailyBonus);
    dailyBonusTime = serverTime();
    // Needs the claim time and the zone set above.
    updateDailyBonusNextTime();
    ++dailyBonusIndex;
    claimMonthlyBonusReward(++monthlyBonusDay);
    DataManager::saveUserData();
}

void DailyBonusData::claimMonthlyBonusReward(int day) {
    const RewardTable gift = DataConfig::shareInstance()->getMonthlyBonusReward(day);
    DataManager::currentUser()->claimBonus(gift, TACoinBonus::DailyBonus);
}

void DailyBonusData::checkShouldRestDailyBonus() {
    if (!isServerTimeKnown()) return;

    // The next time is the midnight after the last claim. After a claim on Monday that is the
    // start of Tuesday, and the ladder is lost once Wednesday has begun.
    const bool missedADay = std::trunc(serverTime() - dailyBonusNextTime) > kSecondsPerDay;
    if (missedADay) {
        resetDailyBonusReward();
        resetDailyBonusTime();
    } else if (dailyBonusIndex == kLadderFinished) {
        initDailyBonusReward();
        dailyBonusIndex = kNextLadderDrawn;
    }
    // While the player waits, the index stays at 9 and the thirtieth day stays counted; both start
    // again when the next day comes.
    if (isWaitingForNextDay()) return;
    if (dailyBonusIndex > kLadderDays) resetDailyBonusTime();
    if (monthlyBonusDay >= kMonthDays) resetMonthlyBonusDay();
}

void DailyBonusData::initDailyBonusReward() {
    dailyBonusRewards.clear();
    const DailyBonusCfg* ladder = DataConfig::shareInstance()->getDailyBonusCfg();
    if (!ladder) return;
    for (int day = 1; day <= kLadderDays; ++day) {
        for (const auto& [type, count] : ladder->getDailyBonusReward(day)) {
            if (type != RewardType::None && count > 0) dailyBonusRewards[day][type] = count;
        }
    }
}

void DailyBonusData::resetDailyBonusReward() {
    // At index 1 nothing has been claimed from the ladder, so the rewards already drawn stay.
    if (dailyBonusIndex > 1 || dailyBonusRewards.empty()) initDailyBonusReward();
}

void DailyBonusData::resetDailyBonusTime() {
    dailyBonusIndex = 1;
    dailyBonusTime = dailyBonusNextTime = kNever;
}

void DailyBonusData::updateDailyBonusNextTime() {
    if (dailyBonusTime <= 0) return;
    // Shifting into the fixed zone makes the remainder the seconds since local midnight. With zone
    // 2 and a claim at 82800, the local time is 90000 and the remainder 3600, so the next time is
    // 82800 + 86400 - 3600 = 165600.
    const double localTime = std::trunc(dailyBonusTime) + static_cast<double>(dailyBonusTimeZone) * kSecondsPerHour;
    dailyBonusNextTime = dailyBonusTime + kSecondsPerDay - std::fmod(localTime, kSecondsPerDay);
}

void DailyBonusData::store(StoredFields& fields) {
    fields.value("1", dailyBonusTime, dailyBonusTime != kNever);
    fields.value("2", dailyBonusIndex, dailyBonusIndex != 1);
    fields.whenSet("3", dailyBonusTimeZone);
    fields.whenSet("4", dailyBonusCount);
    fields.rewardTables("5", dailyBonusRewards);
    fields.value("6", monthlyBonusDay);
    // The next time is not stored but derived again from the claim time and the zone just read.
    if (fields.isReading()) updateDailyBonusNextTime();
}

}  // namespace game
