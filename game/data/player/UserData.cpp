/*
 * Builds the player's state and applies gains, spending and booster unlocks to it. Configured
 * rewards and bonuses both end in `claimReward(type, count)`, which sends boosters to their own
 * records and lives and coins to the player's counters. Decoration items are queued instead, as
 * are completed purchases, which arrive by event. Booster records are created by the lookup that
 * first asks for them.
 */
#include "game/data/player/UserData.h"

#include <algorithm>

#include "game/config/DataConfig.h"
#include "game/config/PropCfg.h"
#include "game/config/RewardCfg.h"
#include "game/data/player/ABTestData.h"
#include "game/data/player/Calendar.h"
#include "game/data/player/CareerData.h"
#include "game/data/player/DailyBonusData.h"
#include "game/data/player/PayData.h"
#include "game/data/player/PigData.h"
#include "game/data/player/PropData.h"
#include "game/data/player/RouletteData.h"
#include "game/data/player/VideoData.h"
#include "game/platform/IAPTransaction.h"
#include "game/platform/PlatformEvents.h"
#include "game/platform/TAManager.h"
#include "vantrel2d/service/VLEventCenter.h"

namespace game {

namespace {

/// The booster that a reward stands for, counted from the first reward of its family.
BoostID boosterOf(RewardType type, RewardType first) {
    // `Booster3` gives 1 + 2 = 3, and `UnlimitedBooster1` gives 1 + 0 = 1, the same booster as
    // `Booster1`. This holds only while each family's reward types are consecutive and in the
    // order of `BoostID`.
    return static_cast<BoostID>(1 + static_cast<int>(type) - static_cast<int>(first));
}

}  // namespace

// The nested records must exist before anything is loaded, because `store` dereferences them and
// reads into them in place.
UserData::UserData()
    : dailyBonusData(make<DailyBonusData>()),
      payData(make<PayData>()),
      rouletteData(make<RouletteData>()),
      pigData(make<PigData>()),
      careerData(make<CareerData>()),
      videoData(make<VideoData>()),
      abTestData(make<ABTestData>()) {
    VLEventCenter::sharedInstance()->addListener(kIAPCallbackEventPurchaseCompleted, this,
                                                 [this](VLEvent* event) { addSuccessIAPTransaction(event); });
}

void UserData::addSuccessIAPTransaction(VLEvent* event) {
    auto* transaction = event ? event->getUserData<IAPTransaction>() : nullptr;
    if (transaction) successIAPTransactions.emplace_back(transaction);
}

// With 30 coins and a count of 50, max(-20, 0) leaves 0; the caller gets no sign of the shortfall.
void UserData::useCoin(int count) { coin = std::max(coin - count, 0); }
void UserData::useSilver(int count) { silver = std::max(silver - count, 0); }

void UserData::claimReward(RewardType type, int count) {
    using enum RewardType;
    // The range tests depend on the order of the enumerators. A type that matches no branch grants
    // nothing.
    if (type >= Booster1 && type <= Booster5) {
        getPropData(boosterOf(type, Booster1))->addNumber(count);
    } else if (type >= UnlimitedBooster1 && type <= UnlimitedBooster3) {
        // The count of an unlimited reward is in minutes and the record takes seconds, so 15 is
        // passed on as 900.
        getPropData(boosterOf(type, UnlimitedBooster1))->rewardUnlimit(count * kSecondsPerMinute);
    } else if (type == Life) {
        rewardLives(count);
    } else if (type == UnlimitedLives) {
        rewardUnlimitedLivesTime(count * kSecondsPerMinute);
    } else if (type == Coins) {
        addCoin(count);
    }
}

void UserData::claimReward(RewardCfg* reward) {
    if (!reward) return;
    // A decoration item needs a room, a slot and an item ID, which a type and a count cannot
    // carry, so it never reaches the other overload.
    if (reward->getType() == RewardType::BuildItem) {
        sendingBuildItems.push_back(makeOwned<SendingBuildItemData>(
            reward->getBuildItemRoomID(), reward->getBuildItemSlotID(), reward->getBuildItemID()));
    } else {
        claimReward(reward->getType(), reward->getCount());
    }
}

void UserData::claimBonus(RewardType type, int count, TACoinBonus source) {
    claimReward(type, count);
    // Reported after the grant, so the coins are already in the balance. A direct `claimReward`
    // sends no such report.
    if (type == RewardType::Coins) TAManager::coinsChanged(make<TAEventCoins>(source, count));
}

void UserData::claimBonus(const RewardTable& rewards, TACoinBonus source) {
    for (const auto& [type, count] : rewards) claimBonus(type, count, source);
}

PropData* UserData::getPropData(BoostID boostID) {
    // The lookup inserts a null entry that the next line fills, so no null stays in the map. Even
    // a mere query thus adds a record, which is saved with the others.
    RefPtr<PropData>& prop = props[boostID];
    if (!prop) prop = make<PropData>(boostID);
    return prop;
}

void UserData::checkUnlockProp() {
    const DataConfig* config = DataConfig::shareInstance();
    // What an older version had unlocked came with its gift at the time.
    if (needResetPropUnlocked) {
        // This pass has to come before the general one, which calls `unlock` on boosters that may
        // be the same.
        for (const auto& [boostID, cfg] : config->getAllPropCfgsForPlanA()) {
            if (cfg->getUnlockLevelUserFor1_46_0() < unlockLevel) getPropData(boostID)->unlockWithoutAdd();
        }
        needResetPropUnlocked = false;
    }
    for (const auto& [boostID, cfg] : config->getAllPropCfgs()) {
        // The comparison is strict: a booster of level 10 is passed over at unlock level 10 and
        // unlocked at 11. Boosters passed long ago are visited again on each call, so `unlock`
        // must tolerate repetition.
        if (cfg->getUnlockLevel() < unlockLevel) getPropData(boostID)->unlock();
    }
}

}  // namespace game
