/*
 * Wraps a looping armature in a node that can point along its movement. init picks the clip by the
 * special carried, and setPosition works out the heading from each step while rotating is on.
 * explode needs an init that succeeded, and plays the burst where the armature was.
 */
#include "game/level/RocketSprite.h"

#include "engine/anim/Armature.h"
#include "engine/anim/SkeletonAnimation.h"
#include "game/elements/GameAnimationCache.h"

namespace game {
namespace {

/// The movements are named crosswise: "LaunchRow" shows a bomb on board, and "LaunchBomb" a striped candy.
const char* launchMovement(EffectType carried) {
    switch (carried) {
        case EffectType::Bomb: return "LaunchRow";
        case EffectType::RowStripe:
        case EffectType::ColumnStripe: return "LaunchBomb";
        default: return "Launch";
    }
}

}  // namespace

bool RocketSprite::init(EffectType carried) {
    armature = GameAnimationCache::sharedInstance()->createMissileArmature();
    if (!armature) return false;
    armature->play(launchMovement(carried), true);
    setContentSize(armature->getContentSize());
    setAnchorPoint(Anchor::Center);
    setCascadeOpacity(true);
    addChildAt(armature, getContentCenter());
    return true;
}

void RocketSprite::explode() {
    armature->setVisible(false);
    auto* burst = GameAnimationCache::sharedInstance()->createSpineAnimationWithType(GameAnimation::MissileLaunch);
    if (!burst) return;
    addChildAt(burst, getContentCenter());
    burst->setAnimation("Clear", false);
}

void RocketSprite::setPosition(Vec2 point) {
    // Taken before the move, or it would be zero.
    const Vec2 step = point - getPosition();
    Node::setPosition(point);
    // With x first, the angle counts from straight up: a step of (0, 5) gives 0 degrees and (5, 0)
    // gives 90. A zero step has no direction, so the last angle stays.
    if (rotating && !step.isZero()) setRotation(toDegrees(std::atan2(step.x, step.y)));
}

}  // namespace game
