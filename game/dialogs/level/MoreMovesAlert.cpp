/*
 * Holds the common course of an offer of more moves: init decides whether a video may be offered,
 * playOnAction takes coins, and the video callbacks reward a finished video. A subclass supplies
 * the price, the reward and the layout. Each successful path ends in leaveToPlayOn, which sets
 * isPlayOn and drops the dialog, while leaveToGiveUp sets isClose instead. The video button and
 * its loading panel stand in for each other as videos come and go.
 */
#include "game/dialogs/level/MoreMovesAlert.h"

#include "engine/action/Actions.h"
#include "engine/render/NineSlice.h"
#include "engine/scene/Director.h"
#include "game/app/SoundManager.h"
#include "game/data/level/GameData.h"
#include "game/data/player/DataManager.h"
#include "game/data/player/UserData.h"
#include "game/dialogs/level/LevelLooks.h"
#include "game/platform/AdManager.h"
#include "game/platform/TAEvents.h"
#include "game/platform/TAManager.h"
#include "game/store/BuyCoinAlert.h"
#include "game/ui/AutoCenterNode.h"

namespace game {

MoreMovesAlert::~MoreMovesAlert() = default;

bool MoreMovesAlert::init(GameData* run) {
    if (!run) return false;
    gameData = run;
    levelDifficulty = difficultyOf(*run);
    listenVideoAds = true;
    showCoinItem = true;
    closeOnTapOutside = false;

    UserData* user = DataManager::currentUser();
    // Settled once, before the layout is built from it. One earlier play-on in this run, by coins
    // or by video, rules the video out, and so does a used-up daily allowance.
    canWatchVideo = AdManager::isAdVideoCached(true) && user->getTodayWatchVideoForPlayOnRemainTimes() > 0 &&
                    !run->getVideoPlayedOn() && run->getPlayOnCount() == 0;
    loadResources();
    if (!AlertBase::init()) return false;

    user->setIsFailedFirstTime(false);
    if (TAEventLevel* event = run->getEvent()) event->playOnDisplay(canWatchVideo);
    return true;
}

// Layout

NineSlice* MoreMovesAlert::makeBand(const std::string& frame) {
    auto* band = make<NineSlice>();
    band->setPicture(frame);
    // Leaves a centre of 1 by 1, so widening or heightening the band stretches a thin strip and
    // keeps the corners as drawn.
    band->setCapInsets({px(10), px(305), 1, 1});
    band->setContentSize({winSize().width, band->getHeight()});
    band->setFlippedX(isRightToLeft());
    return band;
}

Node* MoreMovesAlert::makePriceLabel(int price, float size) {
    return numberLabel(price, {.size = size, .outline = {{Color(1, 155, 4), px(5)}}, .fitWidth = px(250)});
}

void MoreMovesAlert::addBandCloseButton() { addCloseButton(mirrored(px(1526, 935)), levelDifficulty); }

void MoreMovesAlert::addLoadingNode(Sprite* panel, Vec2 point, const std::string& wheelFrame,
                                    const LanguageFitNumber& size, float outline) {
    Sprite* wheel = frameSprite(wheelFrame);
    wheel->runAction(repeatForever(rotateBy(1.3f, 360)));
    Node* word = localizedLabel(
        "BuyLivesAlert-loading",
        {.size = size, .outline = {{Color(162, 162, 162), outline}}, .fitWidth = panel->getWidth() - px(240)});
    panel->addChildAt(makeRow({wheel, word}, px(isChinese() ? 50 : 30)), panel->getContentCenter() + px(0, 8));
    if (currentLanguage() == Lang::Russian) word->setPositionY(word->getPositionY() + px(5));
    panel->setName("loading");
    videoLoadingNode = add(panel, point);
}

// Coins

void MoreMovesAlert::playOnAction() {
    isClose = false;
    const int price = getPrice();
    UserData* user = DataManager::currentUser();
    // Exactly the price is enough: 900 coins buy an offer of 900. With fewer the store opens on
    // top, and this dialog stays with neither result set, so the player can come back and try
    // again.
    if (user->getCoin() < price) return pushAlert(make<BuyCoinAlert>(TAPayScene::PlayOn, gameData.get()));

    user->useCoin(price);
    DataManager::saveUserData();
    leaveToPlayOn();
    if (TAEventLevel* event = gameData->getEvent()) {
        event->playOn();
        event->addUsedCoins(price);
    }
    TAManager::coinsChanged(make<TAEventCoins>(TACoinConsume::PlayOn, price));
}

// Videos

void MoreMovesAlert::checkCanWatchVideo() {
    // Both pointers stay null when no video is offered, yet ad events can still call this.
    if (!videoItem || !videoLoadingNode) return;
    const bool ready = AdManager::isAdVideoCached(true);
    videoItem->setVisible(ready);
    videoLoadingNode->setVisible(!ready);
}

void MoreMovesAlert::videoAdsDidDismiss(VLEvent*) {
    enableMenuForVideoAd();
    // The ad just shown may have used up the cached video, so the button is checked again; a video
    // that failed to show comes this way too.
    checkCanWatchVideo();
}

void MoreMovesAlert::videoAdsDidCompleted(VLEvent*) {
    // A late answer must not turn a play-on that has been paid for into the smaller one of a video.
    if (!canWatchVideo || isDismissing()) return;
    enableMenuForVideoAd();
    // The reward changes the player's video count, so the save has to follow it.
    rewardVideo();
    DataManager::saveUserData();
}

void MoreMovesAlert::recordPlayOnVideo() {
    DataManager::currentUser()->recordWatchVideoForPlayOn();
    if (TAEventLevel* event = gameData->getEvent()) event->playOnFree(TALevelPlayOnFree::Video);
}

// Leaving

void MoreMovesAlert::leaveToPlayOn() {
    SoundManager::playEffect(SoundEffect::PlayOn);
    // The result is set before dismiss, so it is already there for whoever reads it when the
    // dialog goes.
    isPlayOn = true;
    isClose = false;
    dismiss(Animation::Drop);
}

void MoreMovesAlert::leaveToGiveUp() {
    isClose = true;
    dismiss(Animation::Drop);
}

}  // namespace game
