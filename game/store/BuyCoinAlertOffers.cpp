// What follows a tap on a row of the store: a purchase, the piggy bank, the coins of a video.

#include "engine/action/Actions.h"
#include "game/data/player/DataManager.h"
#include "game/data/player/PigData.h"
#include "game/data/player/UserData.h"
#include "game/platform/IAPProduct.h"
#include "game/platform/IAPTransaction.h"
#include "game/platform/TAEvents.h"
#include "game/platform/TAManager.h"
#include "game/store/BuyCoinAlert.h"
#include "game/store/PigLayers.h"
#include "game/store/PigUnlockAlert.h"
#include "game/store/ProductTableCell.h"
#include "game/store/StoreParts.h"
#include "game/store/VideoRewardAlert.h"

namespace game {

bool BuyCoinAlert::isSettled() const { return !isAnimating() && !isRewarding && getChildren<PigOverlay>().empty(); }

void BuyCoinAlert::buyProduct(IAPProduct* product) {
    pigWasAtMaxLevel = DataManager::currentUser()->getPigData()->getPigBuyedTimes() >= kPigMaxLevels;
    purchase(product);
}

void BuyCoinAlert::presentPurchase(IAPTransaction& transaction) {
    const IAPProduct* product = transaction.getProduct();
    if (product->getID() != IAPProductID::Pig) return ShopAlert::presentPurchase(transaction);

    auto* collecting = addChild(make<PigBonusLayer>(pigWasAtMaxLevel, product->getAddedPigCoin()), Z::Overlay);
    collecting->finishCallback = [this] {
        refreshPigButtonOf(getParent());
        pushAlert(make<PigUnlockAlert>(pigWasAtMaxLevel));
    };
    reloadRows();
}

void BuyCoinAlert::showPig() {
    if (isSettled()) addChild(make<PigHelpLayer>(), Z::Overlay);
}

void BuyCoinAlert::videoCompleted() {
    if (isRewarding || !(videoRequested || shownVideoCell())) return;
    videoRequested = false;
    isRewarding = true;
    disableMenuForVideoAd();
    runAction(after(kVideoEventDelay, [this] {
        showVideoReward(ProductTableCell::rewardVideoCoin());
        if (ProductTableCell* cell = shownVideoCell()) cell->checkCanWatchVideo();
        const int watchedToday = DataManager::currentUser()->getTodayWatchVideoForCoinsTimesWithReset();
        TAManager::videoAdCompleted(make<TAEventVideoAd>(TAVideoAdScene::StoreCoins, watchedToday));
    }));
}

void BuyCoinAlert::showVideoReward(int coins) {
    auto* reward = make<VideoRewardAlert>(coins, false);
    reward->didDismissCallback = [this] {
        isRewarding = false;
        enableMenuForVideoAd();
    };
    reward->showInNode(this);
}

}  // namespace game
