/*
 * Runs the piggy bank dialog: its entrance, the video that earns coins and the purchase of the
 * bank. checkCanWatchVideo() is the one place that chooses between the watch button, the loading
 * plate and the countdown, and it is called again after each event that may change the choice. A
 * completed video or purchase ends the dialog: it passes didDismissCallback to the dialog that
 * follows and then goes. What has to outlive the dialog is taken out of it before that.
 */
#include "game/store/PigAlert.h"

#include "engine/action/Actions.h"
#include "game/app/SoundManager.h"
#include "game/data/player/DataManager.h"
#include "game/data/player/PigData.h"
#include "game/data/player/UserData.h"
#include "game/home/BuildMainLayer.h"
#include "game/platform/AdManager.h"
#include "game/platform/IAPManager.h"
#include "game/platform/IAPProduct.h"
#include "game/platform/IAPTransaction.h"
#include "game/platform/TAEvents.h"
#include "game/platform/TAManager.h"
#include "game/store/PigLayers.h"
#include "game/store/PigUnlockAlert.h"
#include "game/store/StoreParts.h"
#include "game/store/VideoRewardAlert.h"

namespace game {
namespace {

constexpr char kCountdown[] = "countdown";

PigData* bank() { return DataManager::currentUser()->getPigData(); }

}  // namespace

// The three pictures are unloaded together, whether or not this dialog came to show each of them.
PigAlert::~PigAlert() { unloadLocalizedPictures({kPigTitlePicture, kPigFreePicture, kPigHelpWordPicture}); }

bool PigAlert::init() {
    loadSheets({kPigSheet});
    closeOnTapOutside = false;
    // The same test decides in initButtons() whether the watch button and its plates are made, and
    // checkCanWatchVideo() uses those without a null check.
    listenVideoAds = bank()->canBuy();
    if (!AlertBase::init()) return false;
    payScene = TAPayScene::Pig;
    initUI();
    if (bank()->canBuy()) checkCanWatchVideo();
    return true;
}

Node* PigAlert::getBGNode() { return makeWindowSizedNode(); }

void PigAlert::showInNode(Node* node) {
    if (!beginShow(node)) return;
    SoundManager::playEffect(SoundEffect::PopupClick);
    fadeShadowIn(0.5f);
    enterNode(node);
    setTag(alertTag());
    // The parts shrink to nothing before the first frame of their pop, each with its own wait. The
    // container is in the list too, with a wait of 0, so it grows together with what it holds.
    for (const auto& [part, wait] : poppingParts) {
        part->setScale(0);
        part->runAction(popAfter(wait));
    }
    runAction(after(1, [this] { didShow(); }));
    VLEventCenter::sharedInstance()->postEvent(kEventAlertWillShow);
}

void PigAlert::closeAction() {
    SoundManager::playButtonEffect();
    dismiss();
}

bool PigAlert::isSettled() const { return !isAnimating() && getChildren<PigOverlay>().empty(); }

// The video

void PigAlert::checkCanWatchVideo() {
    // Cooling wins over everything else: no views left today or a wait still running shows the
    // countdown. Otherwise a cached video shows the button, and no cached video the loading plate,
    // so exactly one of the three is visible.
    const double wait = bank()->getWatchVideoForPigCoolTime();
    const bool cooling = bank()->getTodayWatchVideoForPigRemainTimes() <= 0 || wait > 0;
    const bool ready = !cooling && AdManager::isAdVideoCached(true);
    watchButton->setVisible(ready);
    loadingPlate->setVisible(!cooling && !ready);
    countdownPlate->setVisible(cooling);

    if (!cooling) return unschedule(kCountdown);
    countdownLabel->setString(clockText(wait));
    // The timer calls this method each second and is started only once; the first call that finds
    // the cooling over stops it.
    if (!isScheduled(kCountdown)) schedule(kCountdown, 1, [this] { checkCanWatchVideo(); });
}

void PigAlert::videoAdsDidDismiss(VLEvent*) {
    enableMenuForVideoAd();
    checkCanWatchVideo();
}

void PigAlert::videoAdsDidCompleted(VLEvent*) {
    // Coins and view are both recorded before the save, and the count reported below is read after
    // the view was recorded.
    bank()->claimVideoCoins();
    bank()->recordWatchVideoForPig();
    DataManager::saveUserData();
    enableMenuForVideoAd();
    whenSettled([this] { giveWayToReward(); });
    TAManager::videoAdCompleted(
        make<TAEventVideoAd>(TAVideoAdScene::Pig, bank()->getTodayWatchVideoForPigTimesWithReset()));
    TAManager::coinsChanged(make<TAEventCoins>(TACoinBonus::PigVideo, kPigCoinNumPerVideo));
}

void PigAlert::giveWayToReward() {
    if (auto* home = dynamic_cast<BuildMainLayer*>(getParent())) {
        holdCountersBefore(kPigCoinNumPerVideo);
        refreshPigButtonOf(home);
        auto* reward = make<VideoRewardAlert>(kPigCoinNumPerVideo, true);
        // Taking the callback leaves this dialog's own one empty, so the dismissal below does not
        // report the end while the reward is still showing.
        reward->didDismissCallback = std::exchange(didDismissCallback, {});
        reward->showInNode(home);
    }
    dismiss();
    // The screen's buttons are to stay away for the dialog that follows.
    VLEventCenter::sharedInstance()->postEvent(kEventAlertWillShow);
}

// The purchase

void PigAlert::buyAction() {
    // Read before the purchase starts, so it tells which level was on offer and not what the
    // purchase made of it.
    boughtAtLastLevel = bank()->getPigBuyedTimes() >= kPigMaxLevels;
    purchase(IAPManager::sharedInstance()->getProduct(IAPProductID::Pig));
}

void PigAlert::presentPurchase(IAPTransaction& transaction) {
    const IAPProduct* product = transaction.getProduct();
    if (product->getID() != IAPProductID::Pig) return ShopAlert::presentPurchase(transaction);

    // This dialog is gone by the time that the coins have been collected.
    Node* screen = getParent();
    auto* collecting =
        screen->addChild(make<PigBonusLayer>(boughtAtLastLevel, product->getAddedPigCoin()), getZOrder() + 1);
    // The callback runs after this dialog has left, so it captures the screen, the flag and the
    // taken callback by value, and never the dialog itself.
    collecting->finishCallback = [screen, atLastLevel = boughtAtLastLevel,
                                  then = std::exchange(didDismissCallback, {})] {
        refreshPigButtonOf(screen);
        auto* notice = make<PigUnlockAlert>(atLastLevel);
        notice->didDismissCallback = then;
        notice->showInNode(screen);
    };
    leave();
}

}  // namespace game
