/*
 * Keeps the roulette's prize table, the spins of the day and a count of finished spins towards a
 * big bonus. The table is drawn once and kept, so that the prize paid is the one shown;
 * randomBonus picks a slot and claimReward pays it. Both claims pay through the current user and
 * then save the user data.
 */
#include "game/data/player/RouletteData.h"

#include <algorithm>

#include "game/config/DataConfig.h"
#include "game/config/RouletteBonusCfg.h"
#include "game/data/player/Calendar.h"
#include "game/data/player/DataManager.h"
#include "game/data/player/Reward.h"
#include "game/data/player/StoredFields.h"
#include "game/data/player/UserData.h"
#include "game/platform/FirebaseConfig.h"
#include "game/platform/TATypes.h"
#include "vantrel2d/value/VLRandom.h"

namespace game {

namespace {

/// A player who is beyond a limit that was lowered during the day may finish the round of this many spins.
constexpr int kSpinsPerRound = 5;

RouletteBonusCfg* rouletteCfg() { return DataConfig::shareInstance()->getRouletteBonusCfg(); }

RewardTable withBoosterDrawn(RewardTable rewards) {
    // Replaces the random entry with one real booster and keeps its count. If the table already
    // holds that booster, try_emplace leaves the existing count alone.
    if (const auto random = rewards.extract(RewardType::RandomPreBooster)) {
        rewards.try_emplace(Reward::randomPreBoosterType(), random.mapped());
    }
    return rewards;
}

}  // namespace

const std::map<int, RewardTable>& RouletteData::getTodaysRewards(bool redrawDaily) {
    // An empty table is drawn in either case; one from an earlier day is replaced only when the
    // caller asks for it.
    if (rouletteBonus.empty() || (redrawDaily && !isToday(rouletteInitBonusTime))) drawRewards();
    return rouletteBonus;
}

void RouletteData::drawRewards() {
    rouletteBonus.clear();
    if (const RouletteBonusCfg* cfg = rouletteCfg()) {
        for (const auto& [slot, rewards] : cfg->getAllRouletteBonusRewards()) {
            rouletteBonus[slot] = withBoosterDrawn(rewards);
        }
    }
    // The time is set even when no configuration was found; the table is then empty, so the next
    // request draws again.
    rouletteInitBonusTime = currentTime();
}

int RouletteData::randomBonus() const {
    const RouletteBonusCfg* cfg = rouletteCfg();
    const int slots = cfg ? static_cast<int>(cfg->getAllRouletteBonusRewards().size()) : 0;
    // Expects the slots to be numbered from 1 without gaps. Without configuration the answer is 1.
    return VLRandom::randomIntBetween(1, std::max(slots, 1));
}

void RouletteData::claimReward(int slot) {
    ++rouletteFinishedCount;
    // Passing false keeps a table shown before midnight from being redrawn between the spin and
    // its payment.
    DataManager::currentUser()->claimBonus(valueOrEmpty(getTodaysRewards(false), slot), TACoinBonus::Roulette);
    spins.record();
    DataManager::saveUserData();
}

int RouletteData::getTodayWatchVideoForRouletteRemainTimes() {
    const int beyondLimit = spins.today() - FirebaseConfig::getVideoRouletteCount();
    if (beyondLimit <= 0) return -beyondLimit;
    // With a limit of 10, 7 spins leave 3. If the limit was lowered to 10 after 12 spins, 2 are
    // beyond it and 3 remain to finish the round. At 15 the outer remainder turns 5 into 0, so no
    // new round starts.
    return (kSpinsPerRound - beyondLimit % kSpinsPerRound) % kSpinsPerRound;
}

double RouletteData::getWatchVideoForRouletteCoolTime() {
    // Uses the limit that really applies, including the round being finished: 12 spins with 3
    // remaining give 15, not the configured 10.
    const int limit = spins.today() + getTodayWatchVideoForRouletteRemainTimes();
    return spins.coolTime(limit, FirebaseConfig::getVideoRouletteCooltime());
}

bool RouletteData::canWatchVideoNow() {
    return getTodayWatchVideoForRouletteRemainTimes() > 0 && getWatchVideoForRouletteCoolTime() <= 0;
}

void RouletteData::checkResetFinishCount() {
    // Has to run before the first spin of a day is claimed, since that spin moves the last time to
    // today and the old count would then stay.
    if (!isToday(spins.lastTime)) rouletteFinishedCount = 0;
}

void RouletteData::claimFiniehdCountBonus() {
    // Starts the count over whether or not a bonus is configured.
    rouletteFinishedCount = 0;
    if (const RouletteBonusCfg* cfg = rouletteCfg()) {
        DataManager::currentUser()->claimBonus(cfg->getBigRouletteBonusReward(), TACoinBonus::Roulette);
    }
    DataManager::saveUserData();
}

double RouletteData::getBigRewardsCoolTime() const { return secondsUntilMidnight(); }

void RouletteData::store(StoredFields& fields) {
    fields.whenSet("1", spins.lastTime);
    fields.whenSet("2", spins.count);
    fields.wholeSeconds("3", rouletteInitBonusTime, rouletteInitBonusTime != 0);
    // Storing the drawn table with its time keeps the same prizes after a restart.
    fields.rewardTables("4", rouletteBonus);
    fields.whenSet("5", rouletteFinishedCount);
}

}  // namespace game
