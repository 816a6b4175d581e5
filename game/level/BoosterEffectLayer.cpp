/*
 * Plays the chosen boosters as a row of steps that start 0.1 seconds apart. The callbacks change
 * the board at once, while the fades, stars and sounds wait for their turn, which is derived from
 * the number of steps scheduled before. When the last step has had its 0.1 seconds, the finish
 * callback is called. A separate helper takes a single node through showing, holding and
 * dismissing, each stage starting the next.
 */
#include "game/level/BoosterEffectLayer.h"

#include "engine/action/Actions.h"
#include "game/app/SoundManager.h"
#include "game/board/GameController.h"
#include "game/data/level/GameData.h"
#include "game/data/player/ConstantRes.h"
#include "game/elements/CandySprite.h"
#include "game/elements/GameAnimation.h"
#include "vantrel2d/value/VLNumber.h"

namespace game {
namespace {

constexpr int kHoldTag = 1000;
constexpr float kStepSeconds = 0.1f;
constexpr float kFadeSeconds = 0.3f;

/// Where the star that changes a candy sets off.
Vec2 pointAbove(const CandySprite& candy) {
    return candy.toWorld(candy.getContentCenter() + Vec2(0, 2.6f * ConstantRes::getTileSize()));
}

}  // namespace

BoosterEffectAction::BoosterEffectAction(Node* effect, Action* show, float holdSeconds, Action* dismiss)
    : node(effect), showAction(show), dismissAction(dismiss), displayTime(holdSeconds) {}

BoosterEffectAction::~BoosterEffectAction() = default;

// The actions run on the node, which may outlive this object, hence the weak pointer.
std::function<void()> BoosterEffectAction::later(void (BoosterEffectAction::*step)()) {
    return [self = WeakPtr<BoosterEffectAction>(this), step] {
        if (BoosterEffectAction* alive = self.get()) (alive->*step)();
    };
}

void BoosterEffectAction::start() {
    // The flag is set even if there is nothing to show, so a second call does nothing in any case.
    if (std::exchange(isStarted, true) || !node || !showAction) return;
    node->runAction(sequence(showAction.get(), later(&BoosterEffectAction::didDisplay)));
}

void BoosterEffectAction::didDisplay() {
    // Zero also means that `dismissImmediately` was called during the showing: the hold is then
    // skipped.
    if (displayTime <= 0) return willDismiss();
    if (node) node->runAction(after(displayTime, later(&BoosterEffectAction::willDismiss)), kHoldTag);
}

void BoosterEffectAction::willDismiss() {
    if (!std::exchange(isDismissed, true) && node) node->runAction(dismissAction);
}

void BoosterEffectAction::dismissImmediately() {
    if (isDismissed) return;
    // Works for a node that is not yet held: `didDisplay` finds the zero and goes straight on. If
    // the hold has begun, its tagged action is stopped below and the dismissal starts here.
    displayTime = 0;
    if (!node || !node->hasAction(kHoldTag)) return;
    node->stopActionByTag(kHoldTag);
    willDismiss();
}

bool BoosterEffectLayer::init(GameData* run) {
    gameData = run;
    listenToTouches();
    // A null run makes this fail; `doBoosterEffects` uses `gameData` without a check, so it needs
    // an `init` that succeeded.
    return run != nullptr;
}

void BoosterEffectLayer::doBoosterEffects() {
    const auto chosen = gameData->getSelecterBoosters();
    if (chosen.contains(BoostID::RandomSpecials)) {
        if (randomSpecialCakesCallback) {
            // The index stays the same through the loop, so these candies all change together, as
            // one step.
            for (const auto& candy : randomSpecialCakesCallback()) changeCandy(candy);
        }
        // Counted even without a callback or a candy, so the step still takes its time.
        ++effectIndex;
    }
    if (chosen.contains(BoostID::SuperCake)) {
        if (randomSuperCakeCallback) changeCandy(randomSuperCakeCallback());
        ++effectIndex;
    }
    if (chosen.contains(BoostID::DoubleMissile)) {
        startDoubleMissile();
        ++effectIndex;
    }
    if (gameData->getEffectFromPreVideo() != EffectType::None) {
        if (preEffectCallback) changeCandy(preEffectCallback());
        ++effectIndex;
    }

    // With nothing to play, the finish callback runs before this method returns. With three steps,
    // they start at 0, 0.1 and 0.2 seconds and the finish comes at 0.3.
    if (effectIndex == 0) return finish();
    runAction(after(nextDelay(), [this] { finish(); }));
}

float BoosterEffectLayer::nextDelay() const { return static_cast<float>(effectIndex) * kStepSeconds; }

void BoosterEffectLayer::changeCandy(CandySprite* candy) {
    if (!candy) return;
    // The fade outlasts this layer, so it takes the callback along.
    const auto reveal = [candy, show = showEffectSpriteCallback] {
        if (show) show(candy);
    };
    // The callback comes before `removeSelf` because it is handed the candy, which may not survive
    // its removal.
    candy->runAction(sequence(delay(nextDelay()), fadeOut(kFadeSeconds), reveal, removeSelf()));
    // The point is taken now, so the star does not need the candy later. This runs on the layer,
    // 0.1 seconds or more before the finish.
    runAction(after(nextDelay(), [point = pointAbove(*candy)] {
        SoundManager::playEffect(SoundEffect::PropsUse);
        rules().playAnimation(GameAnimation::PreBooster, point);
    }));
}

void BoosterEffectLayer::startDoubleMissile() {
    // Both flags are set at once; only the sound, the animation and the callback wait for their
    // turn.
    gameData->setDoubleButterfly(true);
    gameData->setShowDoubleMissile(true);
    runAction(after(nextDelay(), [this] {
        SoundManager::playEffect(SoundEffect::PropsUse);
        rules().playDoubleMissileAni();
        if (doubleMissileCallback) doubleMissileCallback();
    }));
}

void BoosterEffectLayer::finish() const {
    if (didEffectFinishCallback) didEffectFinishCallback();
}

void BoosterEffectLayer::changedToSpecialCake(Ref* sender) {
    auto* candy = dynamic_cast<CandySprite*>(sender);
    if (!candy) return;
    // The sprite is kept here, unlike in `changeCandy`, and gets its new look while it is fully
    // faded out.
    candy->runAction(sequence(fadeOut(kFadeSeconds), [candy] { candy->refreshSprite(); }, fadeIn(0.1f)));
    rules().playAnimation(GameAnimation::PreBooster, pointAbove(*candy));
}

void BoosterEffectLayer::boosterEffect(Ref* sender) {
    // A sender that is not a number still counts as a step. From 2, the first call leaves 1 and
    // the second reaches 0 and finishes.
    --effectIndex;
    const auto* number = dynamic_cast<VLNumber*>(sender);
    if (number && boosterEffectCallback) boosterEffectCallback(number->intValue());
    if (effectIndex < 1) finish();
}

bool BoosterEffectLayer::onTouchBegan(const Touch&) {
    if (!std::exchange(isTouched, true)) {
        for (const auto& action : effectActions) action->dismissImmediately();
    }
    return false;
}

}  // namespace game
