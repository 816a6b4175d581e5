/*
 * Keeps the coins saved in the bank and pays them to the current user. Wins add coins up to a
 * capacity that grows with purchases; a purchase or a video then takes coins out through payOut.
 * These methods change records in memory and write no file, so the caller has to save.
 */
#include "game/data/player/PigData.h"

#include <algorithm>

#include "game/data/player/Calendar.h"
#include "game/data/player/DataManager.h"
#include "game/data/player/StoredFields.h"
#include "game/data/player/UserData.h"
#include "game/platform/FirebaseConfig.h"

namespace game {

namespace {

constexpr double kPriceInDollars = 2.99;
/// What a coin costs in a bank that can only just be bought.
constexpr float kFullPricePerCoin = 0.0009966666f;

int difficultyFactor(LevelDifficulty difficulty) {
    if (difficulty == LevelDifficulty::Hell) return 3;
    return difficulty == LevelDifficulty::Hard ? 2 : 1;
}

}  // namespace

// The first bank holds 5000; after 14 purchases the level is 15 and the capacity stays at 5000 +
// 500 * 14 = 12000.
int PigData::getMaxCoin() const { return kPigRewardEndNum + kPigRewardAddNum * (getPigDisplayLevel() - 1); }
int PigData::getPigDisplayLevel() const { return std::clamp(pigBuyedTimes, 0, kPigMaxLevels) + 1; }

int PigData::getCurrentSaleOffCount() const {
    // Avoids dividing by zero below.
    if (savedCoins <= 0) return 0;
    const float savingPerCoin = kFullPricePerCoin - static_cast<float>(kPriceInDollars / savedCoins);
    // Adding 0.5 before the cast rounds to the nearest percent. At 5000 coins a coin costs
    // 0.000598 dollars, which is 40 percent less than the full price; at 3000 the result is 0.
    return static_cast<int>(static_cast<double>(savingPerCoin / kFullPricePerCoin * 100) + 0.5);
}

int PigData::getAddCoin(int oldStars, int newStars, LevelDifficulty difficulty) {
    // Going from 1 star to 3 on a Hard level gives 100 * 2 * 2 = 400; a replay with no more stars
    // than before gives 0.
    return kPigCoinNumPerStar * std::max(newStars - oldStars, 0) * difficultyFactor(difficulty);
}

void PigData::addSavedCoins(int coins) { savedCoins = std::clamp(savedCoins + coins, 0, getMaxCoin()); }

void PigData::claimSavedCoins() {
    payOut(savedCoins);
    ++pigBuyedTimes;
}

void PigData::claimVideoCoins() {
    // The minimum of 3000 for canBuy is far above the 100 paid here, so the content can't go below
    // zero.
    if (canBuy()) payOut(kPigCoinNumPerVideo);
}

void PigData::payOut(int coins) {
    DataManager::currentUser()->addCoin(coins);
    // The amount was passed by value, so a purchase, which passes savedCoins itself, leaves
    // exactly 0.
    savedCoins -= coins;
    // Forgets the last automatic popup, so that it may show again on the same day.
    lastAutoPopFullTime = 0;
}

bool PigData::shouldAutoPopFull() const { return pigOpened && canBuy() && !isToday(lastAutoPopFullTime); }

int PigData::getTodayWatchVideoForPigRemainTimes() { return videos.remaining(FirebaseConfig::getVideoPigCount()); }

double PigData::getWatchVideoForPigCoolTime() {
    return videos.coolTime(FirebaseConfig::getVideoPigCount(), kCoolTimeForVideoPig);
}

void PigData::store(StoredFields& fields) {
    fields.whenPositive("1", savedCoins);
    fields.wholeSeconds("2", lastAutoPopFullTime, lastAutoPopFullTime > 0);
    fields.value("3", pigOpened);
    fields.whenPositive("4", videos.lastTime);
    fields.whenPositive("5", videos.count);
    fields.whenPositive("6", pigBuyedTimes);
}

}  // namespace game
