/*
 * Grows a shrub by a level with each hit, or straight to level 3, through growTo(). Hits alone do
 * not remove it: a full shrub stands until collect() is called on it.
 */
#include "game/elements/obstacles/ShrubSprite.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Text.h"
#include "game/board/GameController.h"
#include "game/config/elements/ElementCfgs.h"

namespace game {

namespace {

constexpr int kFullLevel = 3;

}  // namespace

void ShrubSprite::refreshSprite() {
    if (SkeletonAnimation* skeleton = showSkeleton(GameAnimation::Shrub)) {
        skeleton->setSkin(ShrubCfg::getAniSkinName(getData()->getShrubGroup()));
    }
    playClip(format("Wait%d", getData()->getShrubLevel()), false);
}

void ShrubSprite::clear() {
    if (beginHit(Jam::Ignored)) growTo(getData()->getShrubLevel() + 1);
}

void ShrubSprite::clearCompletely() {
    if (!beginHit(Jam::Ignored)) return;
    // Noted before the level changes, since a jump from 1 and a step from 2 both end at level 3
    // and willClear() could not tell them apart.
    jumpedFromLevelOne = getData()->getShrubLevel() == 1;
    growTo(kFullLevel);
}

void ShrubSprite::growTo(int level) {
    offerToCollectors();
    setStatus(ElementStatus::Peeling);
    getData()->setShrubLevel(level);
    // A full shrub waits for its group and takes no more hits. collect() does not go through
    // beginHit().
    if (getData()->isFull()) getData()->setCanClear(false);
    runClear(delay(0.5f), refreshStep(), delay(0.2f));
    reportBeginClear();
}

void ShrubSprite::collect() {
    setIsLock(true);
    setStatus(ElementStatus::Clearing);
    collectedByTarget = rules().checkElementCanBeCollected(this, getClearDelay());
    runClear(delay(collectedByTarget ? 0.5f : 0.7f));
    reportBeginClear();
}

void ShrubSprite::willClear() {
    ClearableSprite::willClear();
    if (isClearing()) return playClip(collectedByTarget ? "Disappear" : "DisappearWithOutCollect", false);
    // The level has already risen, so 1 to 2 plays Clear1 and 2 to 3 plays Clear2. The jump from 1
    // to 3 has Clear3 to itself.
    playClip(format("Clear%d", jumpedFromLevelOne ? 3 : getData()->getShrubLevel() - 1), false);
    jumpedFromLevelOne = false;
}

}  // namespace game
