/*
 * Presents coins that were already granted and lets the player double them with a second video.
 * The button for that exists only if a video is cached when the dialog is built. A finished video
 * adds the same amount again, saves it, and makes the number count up to the double. Collecting
 * flies the coins to this dialog's own counter if they came from the piggy bank, or else to the
 * store dialog behind it. The collected flag records that flight, and without it onExit releases
 * the held counters.
 */
#include "game/store/VideoRewardAlert.h"

#include <algorithm>
#include <cmath>

#include "engine/action/Actions.h"
#include "game/app/SoundManager.h"
#include "game/data/player/DataManager.h"
#include "game/data/player/PigData.h"
#include "game/data/player/UserData.h"
#include "game/platform/AdManager.h"
#include "game/platform/TAEvents.h"
#include "game/platform/TAManager.h"
#include "game/store/BuyCoinAlert.h"
#include "game/store/StoreParts.h"
#include "game/ui/MainCounters.h"
#include "vantrel2d/ui/VLLabelSpriteFrame.h"

namespace game {
namespace {

constexpr char kCounting[] = "counting";
/// In coins a second.
constexpr float kSlowestCount = 10;

}  // namespace

bool VideoRewardAlert::init(int coins, bool outOfPig) {
    amount = coins;
    shownAmount = static_cast<float>(coins);
    fromPig = outOfPig;
    closeOnTapOutside = false;
    // Only coins from the piggy bank need a counter here; otherwise closeAction hands the flight
    // to the store dialog.
    showCoinItem = fromPig;
    listenVideoAds = true;
    // The sheets come before the base class builds its panel and before initUI, which take frames
    // from them.
    loadSheets({{"AlertLayer/Store/VideoRewardAlert"}, kAlertBaseSheet, kTopInfoSheet});
    if (!AlertBase::init()) return false;
    initUI();
    addButtons();
    return true;
}

Node* VideoRewardAlert::getBGNode() { return makePanel(1.04f); }

void VideoRewardAlert::initUI() {
    addSprite("AlertBase/close_mask.png", mirrored(px(1409, 1106)))->setFlippedX(isRightToLeft());
    addTitle("VideoRewardAlert-title",
             pxByLanguage(104, {{Lang::French, 118},
                                {Lang::Russian, 118},
                                {Lang::Portuguese, 118},
                                {Lang::SimpleChinese, 106},
                                {Lang::TraditionalChinese, 106},
                                {Lang::German, 78},
                                {Lang::Thai, 120}}),
             px(1210));
    addSprite("VideoRewardAlert/bg.png", centered(px(682)))->setScale(2);
    add(effects.armature(UIAnimationID::VideoRewardEffect, "VideoRewardEffect"), centered(px(631)));
    coinPicture = addSprite("VideoRewardAlert/coin.png", centered(px(631)));
    amountLabel = add(make<VLLabelSpriteFrame>(std::to_string(amount), "VideoRewardAlert/num/"), centered(px(440)));
    addLabel(
        "VideoRewardAlert-text",
        {.size = pxByLanguage(64, {{Lang::Japanese, 58}, {Lang::Thai, 75}}), .color = kWhite, .fitWidth = px(1180)},
        centered(px(981)));
}

void VideoRewardAlert::addButtons() {
    // Asked once. A video that becomes ready later adds no button. Without the offer the collect
    // button stands in the middle, with it 333 to the left.
    const bool offersMore = AdManager::isAdVideoCached(true);
    collectButton = addButton("collect", Button::Green, "VideoRewardAlert-collect",
                              pxByLanguage(94, {{Lang::Spanish, 90}, {Lang::Thai, 120}}),
                              centered(px(190), offersMore ? px(-333) : 0), [this] { closeAction(); });
    // moreButton then stays null, which changeToDouble allows for.
    if (!offersMore) return;

    auto* more = addButton("double", frameOf(Button::Green), centered(px(190), px(333)), [this] { watchVideo(); });
    moreButton = more;
    const LanguageFitNumber size = pxByLanguage(94, {{Lang::SimpleChinese, 82},
                                                     {Lang::TraditionalChinese, 82},
                                                     {Lang::French, 82},
                                                     {Lang::Portuguese, 80},
                                                     {Lang::Italian, 62},
                                                     {Lang::German, 62},
                                                     {Lang::Spanish, 62},
                                                     {Lang::Japanese, 62},
                                                     {Lang::Arabic, 62},
                                                     {Lang::Thai, 62},
                                                     {Lang::Indonesian, 60},
                                                     {Lang::Russian, 55}});
    Node* face = more->getNormalImage();
    face->addChildAt(frameSprite("VideoRewardAlert/video.png"), mirroredIn(face, px(144, 114)));
    face->addChildAt(
        localizedLabel("VideoRewardAlert-more", {.size = size, .effect = TextEffect::GreenButton, .fitWidth = px(320)}),
        mirroredIn(face, px(400, 125)));
}

// Doubling

void VideoRewardAlert::videoAdsDidCompleted(VLEvent*) {
    // The exchange returns the old value, so only the first report gets past it and the coins are
    // doubled at most once.
    if (std::exchange(doubled, true)) return;
    UserData* user = DataManager::currentUser();
    user->addCoin(amount);
    if (fromPig) {
        // Coins from the piggy bank are moved, not made: with an amount of 100 the player gains
        // 100 and the bank loses 100. The button on the home screen is then refreshed to match.
        user->getPigData()->addSavedCoins(-amount);
        refreshPigButtonOf(getParent());
    }
    DataManager::saveUserData();
    // Once the coins are collected the dialog is on its way out, and its buttons must stay off.
    if (!collected) enableMenuForVideoAd();
    changeToDouble();
    TAManager::videoAdCompleted(
        make<TAEventVideoAd>(fromPig ? TAVideoAdScene::DoublePigCoins : TAVideoAdScene::DoubleStoreCoins, 1));
    TAManager::coinsChanged(make<TAEventCoins>(fromPig ? TACoinBonus::PigVideo : TACoinBonus::StoreVideo, amount));
}

void VideoRewardAlert::changeToDouble() {
    if (moreButton) moreButton->setVisible(false);
    // With its neighbour hidden, the collect button moves to the middle.
    collectButton->setPositionX(containerNode->getWidth() / 2);
    schedule(kCounting, [this](float dt) { updateCoin(dt); });
}

void VideoRewardAlert::updateCoin(float dt) {
    const float target = 2.f * amount;
    // Three times the distance left, per second, so the count slows as it nears the end. From 50
    // to 100 it starts at 150 a second, and a frame of 1/60 s adds 2.5. The floor of 10 takes over
    // in the last few coins; without it the steps would shrink towards nothing.
    const float speed = std::max(std::ceil(3 * (target - shownAmount)), kSlowestCount);
    shownAmount = std::min(shownAmount + speed * dt, target);
    amountLabel->setString(std::to_string(static_cast<int>(shownAmount)));
    // An exact comparison works because std::min above yields the target itself once it is reached
    // or passed.
    if (shownAmount == target) unschedule(kCounting);
}

// Collecting

void VideoRewardAlert::closeAction() {
    SoundManager::playButtonEffect();
    if (fromPig) {
        // Set before the flight: collectCoins releases the counters after 0.3 s, so onExit need
        // not, and a video that finishes late won't enable the buttons again.
        collected = true;
        if (coinItem)
            collectCoins(this, worldCenterOf(coinPicture), coinItem->getWorldCoinIconPosition());
        else
            releaseCounters();
        disableMenuForVideoAd();
        // The coins fly on this dialog, so it stays for a second. The buttons are off meanwhile,
        // so the coins can't be collected twice.
        runAction(after(1, [this] { leave(); }));
        return;
    }
    // Looked up before leave(), which may take the dialog from its parent. With no store behind
    // it, collected stays false and onExit releases the counters.
    auto* store = dynamic_cast<BuyCoinAlert*>(getParent());
    leave();
    if (!store) return;
    collected = true;
    store->playCoinFlyAni(coinPicture);
    // The store stays, so the screen behind it must not bring its buttons back.
    VLEventCenter::sharedInstance()->postEvent(kEventAlertWillShow);
}

void VideoRewardAlert::onExit() {
    AlertBase::onExit();
    // Covers every exit without a flight; otherwise the counters would go on showing the held
    // balance.
    if (!collected) releaseCounters();
}

}  // namespace game
