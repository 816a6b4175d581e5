/*
 * Builds the wheel's dialog and runs the spin from the draw to the stop. init() lays out the
 * wheel, the bar and the clock, then leaves the footer to refresh(). startSpin() draws a slot and
 * grants it before the wheel moves, so the rotation only has to arrive at a result that is already
 * settled. A timer then turns the wheel until WheelSpin reports that it has stopped, and
 * resultSlot decides which reveal follows.
 */
#include "game/store/roulette/RouletteAlert.h"

#include <cmath>
#include <numbers>

#include "engine/action/Actions.h"
#include "engine/core/Singleton.h"
#include "engine/core/Text.h"
#include "engine/render/TextureCache.h"
#include "game/app/SoundManager.h"
#include "game/config/DataConfig.h"
#include "game/config/PropCfg.h"
#include "game/data/player/DataManager.h"
#include "game/data/player/RouletteData.h"
#include "game/data/player/UserData.h"
#include "vantrel2d/ui/VLLabelSpriteFrame.h"
#include "vantrel2d/value/VLRandom.h"

namespace game {
namespace {

constexpr Sheet kSheet{"AlertLayer/Roulette/RouletteAlert"};
constexpr const char* kWheelPicture = "AlertLayer/Roulette/spin.webp";
constexpr const char* kRimPicture = "AlertLayer/Roulette/spin_bg.webp";
constexpr std::array kAnimations{UIAnimationID::RouletteBoxAni, UIAnimationID::RouletteBackLight,
                                 UIAnimationID::RouletteBonusLight};
constexpr const char* kBulbOff = "RouletteAlert/light1.png";
constexpr const char* kBulbOn = "RouletteAlert/light2.png";
constexpr const char* kSpinTimer = "spin";

constexpr int kBulbCount = 16;
constexpr int kJackpotSlot = 8;
/// The slots with boosters that a new player does not know yet.
constexpr int kFirstBoosterSlot = 6;
constexpr int kSecondBoosterSlot = 3;

// Multiplied with kSlotTextScale this gives 0.68 * 1.47, nearly 1, so the text on a picture comes
// out at about its own size.
constexpr float kSlotPictureScale = 0.68f;
/// What is written on a slot's picture is scaled back up.
constexpr float kSlotTextScale = 1.47f;

/// So far from a node's middle, at an angle clockwise from its top.
Vec2 around(const Node* node, float radius, float degrees) {
    const float radians = degrees * std::numbers::pi_v<float> / 180;
    // Sine goes to x and cosine to y, which makes 0 degrees point up and 90 to the right: a radius
    // of 100 gives (0, 100) and (100, 0).
    return node->getContentCenter() + Vec2{std::sin(radians), std::cos(radians)} * radius;
}

void blink(Sprite* bulb, const char* first, const char* second, float seconds) {
    // The action keeps the bare pointer to the frame's name, so callers must pass strings that
    // outlive it, as the constants above do.
    const auto show = [bulb](const char* frame) { return call([bulb, frame] { bulb->setPicture(frame); }); };
    // Ends the blinking that came before. Two endless loops on one bulb would otherwise keep
    // overwriting each other's picture.
    bulb->stopAllActions();
    bulb->runAction(repeatForever(show(first), delay(seconds), show(second), delay(seconds)));
}

Node* makeSlotNumber(const std::string& text) { return make<VLLabelSpriteFrame>(text, "RouletteAlert/BonusNum/"); }

Sprite* makeJackpotPicture() {
    Sprite* picture = frameSprite("RouletteAlert/jackpot.png");
    const Vec2 foot = centeredIn(picture, px(45));
    const Sprite* plate = picture->addChildAt(frameSprite("RouletteAlert/text_bg2.png"), foot);
    const TextLook look{.size = pxByLanguage(60, {{Lang::Arabic, 48}}),
                        .color = Color(251, 248, 16),
                        .outline = {{Color(175, 3, 23), px(5)}},
                        .fitWidth = plate->getWidth() - px(40)};
    picture->addChildAt(localizedLabel("RouletteAlert-jackpot", look), foot);
    return picture;
}

Node* makeUnlimitedPlate(int minutes) {
    Sprite* plate = frameSprite("RouletteAlert/text_bg1.png");
    plate->addChildAt(frameSprite("RouletteAlert/wuqiong.png"), px(111, 54));
    plate->addChildAt(makeSlotNumber(format("%dm", minutes)), px(201, 57))->setScale(0.625f);
    return plate;
}

bool isLocked(BoostID booster) {
    const PropCfg* cfg = DataConfig::shareInstance()->getPropCfg(booster);
    // A booster without a configuration counts as unlocked, and so does one whose level has just
    // been reached.
    return cfg && DataManager::currentUser()->getUnlockLevel() < cfg->getUnlockLevel();
}

bool mayWin(int slot) {
    // While RandomSpecials is locked, slots 3 and 6 are both barred, whatever the state of
    // SuperCake. Once it is open, only slot 3 still depends on SuperCake. The other slots may
    // always be won.
    if (isLocked(BoostID::RandomSpecials)) return slot != kFirstBoosterSlot && slot != kSecondBoosterSlot;
    return slot != kSecondBoosterSlot || !isLocked(BoostID::SuperCake);
}

}  // namespace

// Named with its class because a virtual call from a destructor reaches no further than this class
// anyway.
RouletteAlert::~RouletteAlert() { RouletteAlert::unloadResources(); }

bool RouletteAlert::init() {
    listenVideoAds = true;
    // The pictures and armatures must be loaded before the init methods below ask for them.
    loadResources();
    if (!AlertBase::init()) return false;
    // Has to come before initBigBonus(), which reads the finished count to fill the bar.
    record().checkResetFinishCount();
    // The order of these calls matters: the clock is placed by the title plate from initContent(),
    // and refresh() places its pieces by the bar from initBigBonus().
    initContent();
    initBigBonus();
    initBigBonusTime();
    refresh();
    return true;
}

void RouletteAlert::loadResources() {
    loadSheets({kSheet, kAlertBaseSheet});
    for (const UIAnimationID id : kAnimations) UIAnimationLoader::sharedInstance()->load(id);
}

void RouletteAlert::unloadResources() {
    // Without a living loader there are no animations to unload. The textures are removed either
    // way.
    if (auto* loader = existingSingleton<UIAnimationLoader>()) {
        for (const UIAnimationID id : kAnimations) loader->unload(id);
    }
    // These two are loaded by their own paths and not from a sheet, so they are dropped by name.
    for (const char* picture : {kWheelPicture, kRimPicture}) textures().remove(picture);
}

RouletteData& RouletteAlert::record() { return *DataManager::currentUser()->getRouletteData(); }

// The wheel

void RouletteAlert::initContent() {
    const Vec2 hub = fromCenter(px(0, 170));
    backLight = add(effects.armature(UIAnimationID::RouletteBackLight, "RouletteBackLight"), hub, Z::BackLight);
    wheelBackground = add(SpriteUtil::create(kRimPicture), hub, Z::Wheel);
    initTitle();

    // Order -1 draws the wheel beneath its parent, the rim. The pointer and the bulbs are children
    // of the rim and so do not turn with the wheel.
    wheel = wheelBackground->addChildAt(SpriteUtil::create(kWheelPicture), wheelBackground->getContentCenter(), -1);
    wheel->setName("wheel");
    initBonus();
    // Only for looks: startSpin() passes the current rotation on to the spin, so any starting
    // angle will do.
    wheel->setRotation(static_cast<float>(VLRandom::randomInt(360)));

    Node* pointer = wheelBackground->addChild(frameSprite("RouletteAlert/spin_dot.png"));
    pointer->place({0.5f, 0.371f}, wheel->getPosition() - px(0, 40));
    initBulb();
}

void RouletteAlert::initTitle() {
    const Vec2 place = wheelBackground->getPosition() + Vec2{0, wheelBackground->getHeight() / 2 + px(0.95f * 212)};
    titlePlate = add(frameSprite("RouletteAlert/bg_title.png"), place, Z::TitlePlate);
    addButton("close", "RouletteAlert/btn_colse.png", place + px(readingSign() * 635, -32), [this] { closeAction(); });

    const LanguageFitNumber size = pxByLanguage(130, {{Lang::Russian, 106},
                                                      {Lang::Portuguese, 116},
                                                      {Lang::French, 96},
                                                      {Lang::Spanish, 106},
                                                      {Lang::Italian, 106},
                                                      {Lang::Thai, 125},
                                                      {Lang::Indonesian, 106}});
    const TextLook look{.size = size, .outline = {{Color(157, 14, 170), px(8)}}, .fitWidth = px(860)};
    add(localizedLabel("RouletteAlert-title", look), place + px(0, 76), Z::Title);
}

void RouletteAlert::initBonus() {
    for (const auto& [slot, rewards] : record().getTodaysRewards(true)) {
        // makeSlotPicture() reads the first reward without a check, so an empty slot must not get
        // there.
        if (rewards.empty()) continue;
        // The same angle places the picture and turns it, so its top points away from the hub.
        const float angle = WheelSpin::angleOfSlot(slot);
        wheel->addChildAt(makeSlotPicture(rewards), around(wheel, px(470), angle), 0, slot)->setRotation(angle);
    }
}

Sprite* RouletteAlert::makeSlotPicture(const RewardTable& rewards) {
    // Here the number of rewards makes a jackpot, while updateRouletteRotation() goes by
    // kJackpotSlot. The reward table has to keep the two in step.
    if (rewards.size() > 1) return makeJackpotPicture();
    const auto [type, count] = *rewards.begin();
    Sprite* picture = frameSprite(getRewardIconFrameName(type, count));
    picture->setScale(kSlotPictureScale);
    if (isTimedReward(type) && type != RewardType::UnlimitedLives)
        picture->addChildAt(makeUnlimitedPlate(count), centeredIn(picture, px(35)))->setScale(kSlotTextScale);
    else if (count > 0)
        picture->addChildAt(makeSlotNumber(format("x%d", count)), centeredIn(picture, 0))->setScale(kSlotTextScale);
    return picture;
}

std::string RouletteAlert::getRewardIconFrameName(RewardType type, int count) {
    constexpr int kFewCoins = 50;
    switch (type) {
        case RewardType::Booster1:
        case RewardType::UnlimitedBooster1: return "RouletteAlert/item_1.png";
        case RewardType::Booster2:
        case RewardType::UnlimitedBooster2: return "RouletteAlert/item_2.png";
        case RewardType::Booster3:
        case RewardType::UnlimitedBooster3: return "RouletteAlert/item_3.png";
        case RewardType::Booster4: return "RouletteAlert/item_4.png";
        case RewardType::Booster5: return "RouletteAlert/item_5.png";
        case RewardType::Life: return "RouletteAlert/live.png";
        case RewardType::UnlimitedLives: return "RouletteAlert/unlimited.png";
        case RewardType::Coins: return count == kFewCoins ? "RouletteAlert/coin.png" : "RouletteAlert/coin_more.png";
        default: return {};
    }
}

void RouletteAlert::initBulb() {
    for (int i = 0; i < kBulbCount; ++i) {
        // Sixteen bulbs stand 22.5 degrees apart. The float in 360.f keeps the division from
        // dropping the half degree.
        const Vec2 place = around(wheelBackground, px(730), 360.f * i / kBulbCount);
        bulbs.push_back(wheelBackground->addChildAt(frameSprite(kBulbOff), place, 2));
        blink(bulbs.back(), kBulbOn, kBulbOff, 0.7f);
    }
}

// The spin

void RouletteAlert::startSpin() {
    // Sets the flag and reads its old value in one step, so a repeated call cannot draw and grant
    // a second result.
    if (std::exchange(spinning, true)) return;
    // Comes first because both the grant and the spin work from resultSlot.
    resultSlot = drawSlot();
    grantResult();
    spin.start(wheel->getRotation(), resultSlot);
    runAction(after(0.1f, [this] { startBulbAnimating(); }));
    schedule(kSpinTimer, [this](float dt) { updateRouletteRotation(dt); });
}

int RouletteAlert::drawSlot() {
    // A barred slot is simply drawn again. This ends as long as randomBonus() can return a slot
    // other than 3 and 6.
    int slot = record().randomBonus();
    while (!mayWin(slot)) slot = record().randomBonus();
    return slot;
}

void RouletteAlert::grantResult() {
    holdCounters();
    // The count is read before claimReward(), so the present spin is added by hand. With four
    // finished, step is 5, which fills the last segment and wins the big bonus.
    const int step = record().getFinishedCount() + 1;
    showBigBonusProgressAni(step);
    // Beyond the last step only if the game ended between the two saves below.
    bigBonusWon = step >= kSpinsForBigBonus;
    record().claimReward(resultSlot);
    if (bigBonusWon) record().claimFiniehdCountBonus();
}

void RouletteAlert::updateRouletteRotation(float dt) {
    // The rotation is copied to the wheel before the test for the stop, so the last step is shown
    // too and the wheel rests at its final angle.
    spin.step(dt);
    wheel->setRotation(spin.getRotation());
    if (!spin.hasStopped()) return;
    // If the timer went on, the next frame would find the wheel stopped again and start the reveal
    // a second time.
    unschedule(kSpinTimer);
    if (resultSlot == kJackpotSlot)
        playBoxAni(false);
    else
        playIconAni();
}

void RouletteAlert::startBulbAnimating() {
    // Neighbouring bulbs start with opposite pictures. As kBulbCount is even, the alternation also
    // holds where the ring closes.
    for (bool lit = true; Sprite * bulb : bulbs) {
        blink(bulb, lit ? kBulbOn : kBulbOff, lit ? kBulbOff : kBulbOn, 0.6f);
        lit = !lit;
    }
}

// Closing

void RouletteAlert::closeAction() {
    SoundManager::playButtonEffect();
    hideAdConsentBubble();
    // The sound and the bubble are dealt with before this test, so they respond even when the
    // dialog stays open.
    if (!resultPending) close(0);
}

void RouletteAlert::close(float segmentsDelay) {
    if (backLight) backLight->setVisible(false);
    // progressSegments lists only what showBigBonusProgressAni() added. Segments drawn as the
    // dialog was built are not in it and get no fade here.
    if (!getParentAlert()) {
        for (Node* segment : progressSegments) segment->runAction(sequence(delay(segmentsDelay), fadeOut(0.1f)));
    }
    leave();
}

void RouletteAlert::onKeyReleased(KeyEvent& event) {
    // When the reward is ready, the back key collects it just as the button does, where
    // closeAction() would refuse while the result is pending.
    if (event.isBack() && alertMenu->isEnabled() && collectReady)
        collectAction();
    else
        BonusAlert::onKeyReleased(event);
}

}  // namespace game
