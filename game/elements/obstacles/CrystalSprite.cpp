/*
 * Moves a crystal up one level with each accepted hit, and picks its skin by colour and by whether
 * it gives jelly. Every hit counts as a peel, the releasing one too. The level rises before
 * willClear runs, so the clips are chosen from the new level.
 */
#include "game/elements/obstacles/CrystalSprite.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Text.h"

namespace game {

namespace {

// Levels 1 to 3 have a Wait clip; a hit on level 3 leads to 4, which has none here.
constexpr int kHighestRestingLevel = 3;

}  // namespace

void CrystalSprite::refreshSprite() {
    const CrystalData& crystal = *getData();
    if (SkeletonAnimation* skeleton = showSkeleton(GameAnimation::Crystal)) {
        const bool givesJelly = crystal.getEffectType() == CandyEffect::Jelly;
        skeleton->setSkin(format(givesJelly ? "Jelly%d" : "Nomal%d", static_cast<int>(crystal.getElementColor())));
    }
    // A crystal that is releasing keeps its pose until the board resets its level.
    if (crystal.getCrystalLevel() <= kHighestRestingLevel) playClip(format("Wait%d", crystal.getCrystalLevel()), false);
}

void CrystalSprite::clear() {
    if (!beginHit()) return;
    offerToCollectors();
    setStatus(ElementStatus::Peeling);
    getData()->setCrystalLevel(getData()->getCrystalLevel() + 1);
    runWillClear();
    reportBeginClear();
    hitOtherLayers();
}

void CrystalSprite::willClear() {
    ClearableSprite::willClear();
    // Named after the level before the hit: going from 1 to 2 plays Clear1, and from 3 to 4 plays
    // Clear3.
    playClipThenRest(format("Clear%d", getData()->getCrystalLevel() - 1));
}

}  // namespace game
