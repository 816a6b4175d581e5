/*
 * Makes skeletons, armatures and particles by id or file through the animation cache and puts them
 * on one layer at world points. The playing methods build on the plain ones and add how the effect
 * ends, so callers need not remove it. The two free functions make actions for things in flight.
 */
#include "game/level/EffectStage.h"

#include "game/data/player/ConstantRes.h"
#include "game/elements/GameAnimationCache.h"

namespace game {

SkeletonAnimation* EffectStage::skeleton(GameAnimation id, Vec2 world, EffectZ z) const {
    return add(GameAnimationCache::sharedInstance()->createSpineAnimationWithType(id), world, z);
}

Armature* EffectStage::armature(GameAnimation id, Vec2 world, EffectZ z) const {
    return add(GameAnimationCache::sharedInstance()->createArmature(id), world, z);
}

ParticleSystem* EffectStage::particles(const std::string& plist, Vec2 world, EffectZ z) const {
    auto* system = make<ParticleSystem>(GameAnimationCache::sharedInstance()->getCachedParticleData(plist));
    if (system) system->setRemoveWhenFinished(true);
    return add(system, world, z);
}

SkeletonAnimation* EffectStage::playOnce(GameAnimation id, const std::string& clip, Vec2 world, EffectZ z) const {
    SkeletonAnimation* effect = skeleton(id, world, z);
    if (!effect) return nullptr;
    effect->setAnimation(clip, false);
    // The clip is not looped, so it has an end at which the skeleton can leave.
    effect->removeOnComplete();
    return effect;
}

SkeletonAnimation* EffectStage::playFor(float seconds, GameAnimation id, const std::string& clip, Vec2 world) const {
    SkeletonAnimation* effect = skeleton(id, world);
    if (!effect) return nullptr;
    effect->setAnimation(clip, false);
    // The time alone decides: a longer clip is cut off, a shorter one leaves its skeleton
    // standing.
    effect->runAction(sequence(delay(seconds), removeSelf()));
    return effect;
}

void EffectStage::reveal(GameAnimation id, Vec2 world, float wait) const {
    SkeletonAnimation* effect = skeleton(id, world, EffectZ::Reveal);
    if (!effect) return;
    effect->setVisible(false);
    // The clip starts only after the wait, so none of it is lost unseen. With a wait of 0.5, the
    // skeleton leaves after 1.3 seconds.
    effect->runAction(sequence(
        delay(wait), showSelf(), [effect] { effect->mixTo("Collect", false); }, delay(kRevealSeconds), removeSelf()));
}

Action* swoop(float seconds, Vec2 from, Vec2 to, Approach side) {
    const float tile = ConstantRes::getTileSize();
    // `from` only shapes the first control point. With a tile of 100, a flight from (0, 0) to
    // (300, 400) is bent by (100, -25) and (400, 300), or (200, 300) from the left.
    return bezierTo(seconds, from + Vec2(1, -0.25f) * tile, to + Vec2(static_cast<float>(side), -1) * tile, to);
}

Action* burnOut(ParticleSystem* trail) {
    // This only stops the emission; the leaving rests on the flag that `particles` sets.
    return call([trail] { trail->stopEmitting(); });
}

}  // namespace game
