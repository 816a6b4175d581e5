/*
 * Carries a won reward from where it is shown to its counter or button, along a curve, with
 * sounds, a star tail and a burst. A caller first freezes the counters with holdCounters, then
 * grants the reward, then starts one of the two flights, slow or quick. The frozen values live in
 * the user's data, shared by all screens, and are let go by a timer or when the screen goes. World
 * points serve as positions in this layer, so it has to lie unmoved and unscaled at the world's
 * origin.
 */
#include "game/home/widgets/BonusCollectAniDelegate.h"

#include <algorithm>
#include <cmath>

#include "engine/action/Actions.h"
#include "game/app/SoundManager.h"
#include "game/data/player/DataManager.h"
#include "game/data/player/UserData.h"
#include "game/ui/Layout.h"
#include "game/ui/MoveActions.h"
#include "game/ui/SpriteUtil.h"
#include "game/ui/UIAnimationLoader.h"

namespace game {
namespace {

// High enough to fly above the screen's own children.
constexpr int kFlightZOrder = 9999;
constexpr int kCoinCount = 5;
constexpr float kCoinGap = 0.08f;
constexpr float kSwellSeconds = 0.5f;
constexpr float kSlowFlightSeconds = 0.7f;

struct Curve {
    Vec2 start, control1, control2, end;

    // The action is not told the start, so the node must already stand there. The start is kept
    // for measuring the length.
    Action* fly(float seconds) const { return bezierTo(seconds, control1, control2, end); }
    /// At an even speed, unless that would take too long.
    float quickSeconds() const {
        // A curve of 1300 units takes 0.5 seconds. From 1560 units on it is 0.6, and longer ways
        // are flown faster.
        return std::min(BezierUtil::getBezierLength(start, control1, control2, end) / px(2600), 0.6f);
    }
};

Curve slowCurve(Vec2 start, Vec2 end, CollectAniType type) {
    // Boosters rise in a wide bow to the right, dip, and come down on their goal from above. The
    // rest take a gentle S.
    if (type == CollectAniType::Boosters) return {start, start + px(400, -350), end + px(50, 300), end};
    return {start, start + px(100, 100), end + px(100, -100), end};
}

Curve quickCurve(Vec2 start, Vec2 end, CollectAniType type) {
    const Vec2 middle = start.lerp(end, 0.5f);
    // Coins dip first and reach their goal from the right. The absolute values keep a control
    // point from falling on the negative side.
    if (type == CollectAniType::Coins)
        return {start, {std::abs(middle.x), start.y - px(300)}, {end.x + px(300), std::abs(middle.y)}, end};
    // Lives swing down first, boosters and room rewards up, and both arrive straight along the
    // goal's own x.
    const float swing = px(type == CollectAniType::Lives ? -300 : 300);
    return {start, {middle.x, start.y + swing}, {end.x, middle.y}, end};
}

Vec2 worldCenter(const Node* node) { return node->toWorld(node->getContentCenter()); }

// The two steps add up to kSwellSeconds, after which the flight begins. Change them together.
Action* swell() { return sequence(scaleTo(0.17f, 1.5f), scaleTo(0.33f, 1.3f)); }

Action* vanish() { return sequence(together(fadeOut(0.2f), scaleTo(0.2f, 0.33f)), removeSelf()); }

Action* soundAfter(float seconds, SoundEffect effect) {
    return after(seconds, [effect] { SoundManager::playEffect(effect); });
}

void addStarTail(Node* node) {
    node->addChildAt(UIAnimationLoader::sharedInstance()->getPartcile(UIAnimationParticle::RewardStarsTail),
                     node->getContentCenter(), -1);
}

}  // namespace

std::optional<CollectAniType> collectAniTypeOf(RewardType reward) {
    // Takes the five boosters as neighbours in RewardType, so no other kind may be put between
    // them.
    if (reward >= RewardType::Booster1 && reward <= RewardType::Booster5) return CollectAniType::Boosters;
    if (reward == RewardType::Life || reward == RewardType::UnlimitedLives) return CollectAniType::Lives;
    if (reward == RewardType::Coins) return CollectAniType::Coins;
    return std::nullopt;
}

void BonusCollectAniDelegate::holdCounters() {
    UserData* user = DataManager::currentUser();
    user->setIsShowTemp(true);
    // These are copies of the values at this moment, so the call has to come before the grant.
    // After it they would already hold the reward, and the counters would have nothing left to
    // count up.
    user->setTempShowCoin(user->getCoin());
    user->setTempShowLives(user->getLives());
    user->setTempShowSilver(user->getSilver());
    // An end time is only copied while unlimited lives are running.
    if (user->checkIfUnlimitedLife())
        user->setTempLifeEndUnlimitedTime(static_cast<int>(user->getLifeEndUnlimitedTime()));
}

void BonusCollectAniDelegate::endTempShowSoon() {
    // The second counts from this call, not from the landing. The action belongs to this layer, so
    // if the layer goes first, onExit does the work.
    runAction(after(1, [] { DataManager::currentUser()->setIsShowTemp(false); }));
}

void BonusCollectAniDelegate::onExit() { DataManager::currentUser()->setIsShowTemp(false); }

void BonusCollectAniDelegate::playCollectAni(Node* node, CollectAniType type, bool endTempShow) {
    if (!prepareFlight(node, endTempShow)) return;
    // The node's place is read while it still hangs on its old parent. takeOver would spoil it.
    const Curve curve = slowCurve(worldCenter(node), getDesPos(type), type);

    if (type == CollectAniType::Coins) {
        for (int i = 0; i < kCoinCount; ++i) {
            Node* coin = addCoin(curve.start, i);
            // Coin 0 sets off after 0.5 seconds and lands at 1.2, coin 4 sets off at 0.82 and
            // lands at 1.52.
            coin->runAction(sequence(delay(kSwellSeconds + kCoinGap * i), easeSineIn(curve.fly(kSlowFlightSeconds)),
                                     coinLanding(curve.end, i)));
            // Runs beside the flight and changes only the size: up to 1.3 in place, then back to 1
            // on the way.
            coin->runAction(sequence(swell(), delay(0.1f * i), scaleTo(0.6f, 1)));
        }
        runAction(soundAfter(0.6f, SoundEffect::CoinsFly));
        return;
    }
    takeOver(node, curve.start);
    // Three actions share the node: this one moves it, the next shrinks it from 0.8 seconds on,
    // and the last swells it during the wait.
    node->runAction(
        sequence(delay(kSwellSeconds), easeSineIn(curve.fly(kSlowFlightSeconds)), burstAt(curve.end), vanish()));
    node->runAction(sequence(delay(0.8f), scaleTo(0.7f, 0.7f)));
    node->runAction(swell());
}

void BonusCollectAniDelegate::playNewCollectAni(Node* node, CollectAniType type, bool endTempShow) {
    if (!prepareFlight(node, endTempShow)) return;
    const Curve curve = quickCurve(worldCenter(node), getDesPos(type), type);
    // Makes a new action on each call, since every coin needs its own. The curve may be held by
    // reference because the lambda is used up before this method returns.
    const auto flight = [&curve, seconds = curve.quickSeconds()](float endScale) {
        return together(curve.fly(seconds), scaleTo(seconds, endScale));
    };

    switch (type) {
        case CollectAniType::Coins:
            for (int i = 0; i < kCoinCount; ++i)
                addCoin(curve.start, i)->runAction(sequence(delay(kCoinGap * i), flight(1), coinLanding(curve.end, i)));
            runAction(soundAfter(0.1f, SoundEffect::CoinsFly));
            break;
        case CollectAniType::Lives:
            takeOver(node, curve.start);
            node->runAction(sequence(flight(1.25f), burstAt(curve.end), vanish()));
            break;
        case CollectAniType::Boosters:
        case CollectAniType::Room:
            takeOver(node, curve.start);
            node->runAction(sequence(easeIn(flight(0.75f), 1.2f), burstAt(curve.end), vanish()));
            break;
    }
}

bool BonusCollectAniDelegate::prepareFlight(Node* node, bool endTempShow) {
    // Comes before the check for a node: with nothing to fly, the counters would otherwise stay
    // frozen until the screen goes.
    if (endTempShow) endTempShowSoon();
    if (!node) return false;
    if (Node* backing = node->getChildByName("BG")) backing->setVisible(false);
    return true;
}

Node* BonusCollectAniDelegate::addCoin(Vec2 start, int index) {
    Node* coin = addChildAt(frameSprite("TopInfoNode/coin.png"), start, kFlightZOrder);
    // Only the last coin draws a tail, one for the whole row.
    if (index == kCoinCount - 1) addStarTail(coin);
    return coin;
}

void BonusCollectAniDelegate::takeOver(Node* node, Vec2 start) {
    node->removeFromParent();
    // The node may have been hidden where it came from, and must be seen to fly.
    node->setVisible(true);
    addChildAt(node, start, kFlightZOrder);
    addStarTail(node);
}

Action* BonusCollectAniDelegate::coinLanding(Vec2 destination, int index) {
    // Each coin sounds as it lands, but only the first, which arrives before the others, sets off
    // the burst.
    return sequence([] { SoundManager::playEffect(SoundEffect::Coins); }, fadeOut(0.1f),
                    index == 0 ? burstAt(destination) : nullptr, vanish());
}

Action* BonusCollectAniDelegate::burstAt(Vec2 destination) {
    return call([this, destination] {
        Armature* burst = UIAnimationLoader::sharedInstance()->getArmature(UIAnimationID::RewardStarsExplode);
        // If the burst cannot be loaded, nothing is added and the reward just vanishes.
        if (!addChildAt(burst, destination, kFlightZOrder)) return;
        burst->play("RewardStarsExplode", false);
        burst->runAction(sequence(delay(3), removeSelf()));
    });
}

}  // namespace game
