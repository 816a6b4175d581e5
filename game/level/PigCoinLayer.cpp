/*
 * Plays a timed show: a bar slides in with the coins won, five coins fly from it to the bank, its
 * number runs down, and a bubble with the saved total rises. init builds the parts and starts the
 * clock; flyCoin, half a second later, sets the coins, sounds and countdown going. The tap, the
 * back key and the timer all end in dismiss, which busy holds off at the start and after its first
 * run.
 */
#include "game/level/PigCoinLayer.h"

#include "engine/action/Actions.h"
#include "engine/anim/Armature.h"
#include "engine/render/ColorLayer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Director.h"
#include "game/app/SoundManager.h"
#include "game/data/player/DataManager.h"
#include "game/data/player/PigData.h"
#include "game/data/player/UserData.h"
#include "game/level/LevelLayout.h"
#include "game/store/StoreParts.h"
#include "game/ui/Labels.h"
#include "game/ui/SpriteUtil.h"
#include "vantrel2d/service/VLResValues.h"

namespace game {
namespace {

constexpr char kCoin[] = "PigAlert/coin.png";
constexpr int kFlyingCoins = 5;

enum class Z { Coin = 9999, Bubble = 10000 };

LabelExt* coinLabel(int coins) { return numberLabel(coins, {.size = px(106), .color = Color(186, 86, 6)}); }

PigData& piggyBank() { return *DataManager::currentUser()->getPigData(); }

Vec2 coinInBar() { return px(149, 100); }

Vec2 risenBubble() { return winCenter() + px(40, 380); }

}  // namespace

bool PigCoinLayer::init(int coins) {
    coinsLeft = coins;
    initUI();
    listenToTouches();
    listenToKeys();
    return true;
}

void PigCoinLayer::initUI() {
    addChild(make<ColorLayer>(kBlack.withAlpha(204)));
    buildTopBar();
    buildBank();
    buildBubble();
    // The delays add up: taps count from 0.6 s on, and the timer closes the layer at 3.6 s. If a
    // tap came first, the timer finds busy set and does nothing.
    runAction(sequence(after(0.6f, [this] { busy = false; }), after(3, [this] { dismiss(); })));
}

void PigCoinLayer::buildTopBar() {
    const Vec2 aboveScreen = winSize().at(0.5f, 1);
    topBar = addChild(frameSprite("PigAlert/coin_top_bg.png"));
    topBar->place(Anchor::Bottom, aboveScreen);
    topBar->addChildAt(frameSprite(kCoin), coinInBar());
    topLabel = topBar->addChildAt(coinLabel(coinsLeft), px(375, 100));
    topBar->runAction(easeBackOut(moveTo(0.3f, aboveScreen - Vec2(0, topBar->getHeight() - px(50)))));
    // Starts at 2 s, after the last coin has left the bar at about 1.32 s.
    topBar->runAction(sequence(delay(2), easeSineIn(moveTo(0.3f, aboveScreen))));
}

void PigCoinLayer::buildBank() {
    pigArmature = addChildAt(effects.armature(UIAnimationID::PigExplodeEffect, "Ready", Play::Once), winCenter());
    // Without the armature there is no badge and no flight, but the bubble is still built, and
    // dismiss relies on it.
    if (!pigArmature) return;
    addChild(makePigLevelBadge(piggyBank().getPigDisplayLevel(), winCenter()));
    runAction(after(0.5f, [this] { flyCoin(); }));
}

void PigCoinLayer::buildBubble() {
    bankBubble = addChildAt(frameSprite("PigAlert/tig_big.png"), winCenter() + px(40, 280), Z::Bubble);
    bankBubble->setScale(0.001f);
    bankBubble->setVisible(false);
    bankBubble->addChildAt(frameSprite(kCoin), px(69, 110));
    bankBubble->addChildAt(coinLabel(piggyBank().getSavedCoins()), px(298, 120));
}

void PigCoinLayer::flyCoin() {
    for (int index = 0; index < kFlyingCoins; ++index) launchCoin(index);
    runAction(after(0.6f, [] { SoundManager::playEffect(SoundEffect::CoinsFly); }));
    runAction(after(1, [this] { scheduleUpdate(); }));
    // The first coin waits 0.5 s and flies for 0.7 s, so the pig shakes just as it lands.
    runAction(after(1.2f, [this] { pigArmature->play("Shake", false); }));

    if (bankBubble->isVisible()) return;
    bankBubble->setVisible(true);
    // Rises from 3.0 to 3.5 s into the show, just ahead of the timer in initUI.
    bankBubble->runAction(
        sequence(delay(2.5f), together(easeBackOut(moveTo(0.5f, risenBubble())),
                                       sequence(easeSineOut(scaleTo(0.2f, 1.1f)), easeSineIn(scaleTo(0.2f, 1))))));
}

void PigCoinLayer::launchCoin(int index) {
    const auto turn = static_cast<float>(index);
    // Goes through world space because the bar and this layer each have their own. The bar has
    // finished sliding down by now, so the point holds.
    const Vec2 start = toLocal(topBar->toWorld(coinInBar()));
    const Vec2 slot = winCenter() + px(100, 350);
    Sprite* coin = addChildAt(frameSprite(kCoin), start, Z::Coin);
    coin->runAction(sequence(
        delay(0.5f + 0.08f * turn), easeSineIn(bezierTo(0.7f, start + px(200, -200), slot + px(200, 200), slot)),
        [] { SoundManager::playEffect(SoundEffect::Coins); }, fadeOut(0.1f), scaleTo(0.2f, 0.33f), removeSelf()));
    // Runs beside the flight. For the last coin it ends at 1.5 s and the flight at 1.52 s, so the
    // two sequences never scale the coin at the same time.
    coin->runAction(sequence(scaleTo(0.17f, 1.5f), scaleTo(0.33f, 1.3f), delay(0.1f * turn), scaleTo(0.6f, 1)));
    if (index == kFlyingCoins - 1) {
        coin->addChildAt(effects.particles(UIAnimationParticle::RewardStarsTail), coin->getContentCenter(), -1);
    }
}

void PigCoinLayer::update(float dt) {
    if (coinsLeft == 0) return;
    // The cut to a whole number drops the fraction: 500 at 60 frames a second becomes 491.67 and
    // shows as 491.
    coinsLeft = static_cast<int>(countTowards(static_cast<float>(coinsLeft), 0, dt));
    topLabel->setString(std::to_string(coinsLeft));
}

void PigCoinLayer::dismiss() {
    if (busy) return;
    busy = true;
    // The callback goes first, while the layer is still in the scene. Removal may destroy the
    // layer, so it comes last.
    runAction(after(1, [this] {
        if (finishCallback) finishCallback();
        removeFromParent();
    }));
    // A tap can come before the bubble has risen. Stopping its actions and setting their end state
    // shows the saved total at once, for the last second.
    bankBubble->stopAllActions();
    bankBubble->setVisible(true);
    bankBubble->setScale(1);
    bankBubble->setPosition(risenBubble());
}

bool PigCoinLayer::onTouchBegan(const Touch&) {
    dismiss();
    return true;
}

void PigCoinLayer::onKeyReleased(KeyEvent& event) {
    if (event.isBack()) dismiss();
}

}  // namespace game
