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
#include "game/ui/Events.h"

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

void BuyCoinAlert::videoStarted() { videoRequested = true; }

void BuyCoinAlert::videoCompleted() {
    videoRequested = false;
    isRewarding = true;
    disableMenuForVideoAd();
}

void BuyCoinAlert::videoCompletedOffScreen() {
    // The row on screen pays for a video itself. One that was asked for here still pays once its row has scrolled
    // out of view.
    if (isRewarding || !videoRequested || shownVideoCell()) return;
    videoCompleted();
    runAction(after(kVideoEventDelay, [this] {
        showVideoReward(ProductTableCell::rewardVideoCoin(), nullptr);
        const int watchedToday = DataManager::currentUser()->getTodayWatchVideoForCoinsTimesWithReset();
        TAManager::videoAdCompleted(make<TAEventVideoAd>(TAVideoAdScene::StoreCoins, watchedToday));
    }));
}

void BuyCoinAlert::showVideoReward(int coins, ProductTableCell* row) {
    auto* reward = make<VideoRewardAlert>(coins, false);
    // The row hears no video while the reward is shown.
    const RefPtr<ProductTableCell> heldRow(row);
    if (row) stopListening(row);
    reward->didDismissCallback = [this, heldRow] {
        isRewarding = false;
        enableMenuForVideoAd();
        if (heldRow && heldRow->isRunning()) heldRow->listenToVideos();
    };
    reward->showInNode(this);
}

}  // namespace game
