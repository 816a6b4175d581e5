/*
 * Runs the lives shop, which offers a refill for coins, a purchase of unlimited lives and one life
 * for a video. refreshLives redraws the heart, the status line and the refill button from the user
 * data, and a timer repeats it every second. checkCanWatchVideo does the same for the video row on
 * entry and after ad events, and keeps a timer of its own only while the day's videos are used up.
 * The life for a video is stored at once, but heartIsFlying holds back its display until landHeart
 * clears the flag.
 */
#include "game/store/BuyLivesAlert.h"

#include <algorithm>

#include "engine/action/Actions.h"
#include "engine/core/Text.h"
#include "game/data/level/GameData.h"
#include "game/data/player/Calendar.h"
#include "game/data/player/DataManager.h"
#include "game/data/player/UserData.h"
#include "game/data/player/VideoData.h"
#include "game/platform/AdManager.h"
#include "game/platform/IAPManager.h"
#include "game/platform/PlatformEvents.h"
#include "game/platform/TAEvents.h"
#include "game/platform/TAManager.h"
#include "game/store/BuyCoinAlert.h"
#include "game/store/StoreParts.h"
#include "vantrel2d/ui/VLLabelSpriteFrame.h"

namespace game {
namespace {

constexpr char kLivesTimer[] = "lives";
constexpr char kVideoTimer[] = "video";

std::string minutesText(double seconds) {
    // A time that has run out reads as zero rather than negative. Whole hours drop out: 3725 s
    // gives 02 and 05.
    const int whole = std::max(static_cast<int>(seconds), 0);
    return format("%02d%c%02d", whole / kSecondsPerMinute % 60, kColonGlyph, whole % kSecondsPerMinute);
}

}  // namespace

bool BuyLivesAlert::init(TAPayScene scene, GameData* level) {
    // Set before the base class starts up and not changed later, because getBGNode and heightOf
    // both depend on it and the layout is built only once.
    videoRowHidden = !DataManager::currentUser()->getVideoData()->ifShowVideoAD();
    loadSheets({kTopInfoSheet, {"AlertLayer/Store/BuyLivesAlert"}, kAlertBaseSheet});
    showCoinItem = true;
    listenVideoAds = true;
    if (!AlertBase::init()) return false;
    payScene = scene;
    gameData = level;
    initUI();
    schedule(kLivesTimer, 1, [this] { refreshLives(); });
    return true;
}

void BuyLivesAlert::onEnter() {
    AlertBase::onEnter();
    // Once the prices are in, no listener is needed, as the call below already shows them.
    if (!IAPManager::sharedInstance()->isPricesUpdated())
        listen(this, kIAPCallbackEventUpdateAllPricesCompleted, [this] { updatePriceLabel(); });
    // Much may have changed while the coin store was in front.
    refreshLives();
    checkCanWatchVideo();
    updatePriceLabel();
}

void BuyLivesAlert::onExit() {
    AlertBase::onExit();
    // Lets go of the counters if the dialog leaves while a heart is still in the air.
    landHeart();
}

void BuyLivesAlert::closeAction() {
    if (heartParticles) heartParticles->setVisible(false);
    // Without this the next tick of refreshLives could make the particles visible again.
    unschedule(kLivesTimer);
    AlertBase::closeAction();
}

// The lives

void BuyLivesAlert::refreshLives() {
    if (heartIsFlying) return;
    UserData* user = DataManager::currentUser();
    user->checkLives();
    const bool endless = user->checkIfUnlimitedLife();
    // The three status lines share one place, so exactly one may show: unlimited, the time to the
    // next life, or full.
    const bool lacking = !endless && user->getLives() < kMaxLives;

    unlimitedPicture->setVisible(endless);
    livesNumber->setVisible(!endless);
    livesNumber->setString(std::to_string(user->getLives()));
    for (Node* glory : {heartAnimation, heartParticles})
        if (glory) glory->setVisible(!lacking);

    unlimited.row->setVisible(endless);
    nextLife.row->setVisible(lacking);
    fullText->setVisible(!endless && !lacking);
    if (endless) unlimited.time->setString(clockText(user->getLifeEndUnlimitedTime() - currentTime(), kColonGlyph));
    if (lacking) nextLife.time->setString(minutesText(user->getLifeBeginCoolTime() + kSecondsPerLife - currentTime()));
    refillButton->setEnabled(lacking);
}

void BuyLivesAlert::refillAction() {
    UserData* user = DataManager::currentUser();
    if (user->checkIfUnlimitedLife()) return;
    // The coin store opens over this dialog, and onEnter brings everything up to date on the way
    // back.
    if (user->getCoin() < kRefillPrice) return pushAlert(make<BuyCoinAlert>(payScene, gameData.get()));
    if (user->getLives() >= kMaxLives) return;

    // Lives and coins both change before the save, so that it stores the refill together with its
    // price.
    user->refillLife();
    user->useCoin(kRefillPrice);
    DataManager::saveUserData();
    refreshLives();
    closeAction();
    TAManager::coinsChanged(make<TAEventCoins>(TACoinConsume::RefillLives, kRefillPrice));
}

void BuyLivesAlert::presentPurchase(IAPTransaction& transaction) {
    // The result holds the counters from now on, so the heart must not let them go afterwards.
    landHeart();
    refreshLives();
    ShopAlert::presentPurchase(transaction);
}

// The video

void BuyLivesAlert::checkCanWatchVideo() {
    if (videoRowHidden) return;
    UserData* user = DataManager::currentUser();
    const int remaining = user->getTodayWatchVideoForLivesRemainTimes();
    // Full lives come before the daily limit, and the limit before a missing ad, so one thing
    // shows at a time. With lives lacking, 0 videos left shows the cool-down, and 3 left without a
    // cached ad shows the loading plate; with full lives the button shows in grey.
    const bool full = user->getLives() >= kMaxLives;
    const bool capped = !full && remaining < 1;
    const bool ready = !full && !capped && AdManager::isAdVideoCached(true);

    watchButton->setVisible(full || ready);
    watchButton->setEnabled(ready);
    loadingPlate->setVisible(!full && !capped && !ready);
    coolDownPlate->setVisible(capped);
    if (videoReminder) videoReminder->setVisible(ready);
    if (ready) showVideosLeft(videoReminder, remaining);

    if (!capped) return unschedule(kVideoTimer);
    // Each tick comes back through here to write the time anew, so the timer is started only if it
    // is not running yet.
    coolDownLabel->setString(clockText(user->getWatchVideoForLivesCoolTime()));
    // The time to midnight never reads 0, so it is the new day's count that ends the wait.
    if (!isScheduled(kVideoTimer)) schedule(kVideoTimer, 1, [this] { checkCanWatchVideo(); });
}

void BuyLivesAlert::videoAdsDidDismiss(VLEvent*) {
    enableMenuForVideoAd();
    checkCanWatchVideo();
}

void BuyLivesAlert::videoAdsDidCompleted(VLEvent*) {
    enableMenuForVideoAd();
    // The reward comes before the check and the count below, since it records this video and adds
    // the life that both depend on.
    rewardVideoLife();
    checkCanWatchVideo();
    const int watchedToday = DataManager::currentUser()->getTodayWatchVideoForLivesTimesWithReset();
    TAManager::videoAdCompleted(make<TAEventVideoAd>(TAVideoAdScene::Lives, watchedToday));
}

void BuyLivesAlert::rewardVideoLife() {
    UserData* user = DataManager::currentUser();
    user->recordWatchVideoForLives();
    user->rewardLives(1);
    // Saved before the heart takes off, so the life is kept even if the dialog closes during the
    // flight.
    DataManager::saveUserData();
    playGetLivesAni();
}

void BuyLivesAlert::playGetLivesAni() {
    holdCountersBefore(0, 1);
    heartIsFlying = true;
    if (watchButton)
        flyIcon(containerNode, "TopInfoNode/heart.png", worldCenterOf(watchButton), worldCenterOf(livesNumber), 0.06f,
                false);
    runAction(after(1.3f, [this] {
        // landHeart goes first, because refreshLives returns at once while the heart is flying.
        landHeart();
        refreshLives();
    }));
}

void BuyLivesAlert::landHeart() {
    // Clears the flag as it reads it, so the counters are released once for each flight, whether
    // its end, onExit or a purchase gets here first.
    if (std::exchange(heartIsFlying, false)) releaseCounters();
}

}  // namespace game
