/*
 * Takes one layer of maltose off with each hit and draws what is left. clear() lowers the level in
 * the data and sets the status, and willClear() reads that status to decide whether to draw the
 * remaining layer again.
 */
#include "game/elements/obstacles/MaltoseSprite.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Text.h"
#include "game/board/GameController.h"

namespace game {

void MaltoseSprite::refreshSprite() {
    showSkeleton(GameAnimation::Maltose);
    // The clip number runs against the level: level 2 loops Wait1 and level 1 loops Wait2.
    playClip(format("Wait%d", 3 - getData()->getMaltoseLevel()), true);
}

void MaltoseSprite::playSpreadAni() {
    // Unmixed, or the whole of it would show before it has begun to flow.
    SkeletonAnimation* skeleton = getSkeleton();
    if (!skeleton) return;
    skeleton->setAnimation("Spread", false);
    runAction(after(skeleton->getClipDuration("Spread"), [this] { refreshSprite(); }));
}

void MaltoseSprite::clear() {
    if (!canClearNow()) return;
    setIsLock(true);
    setStatus(ElementStatus::Clearing);
    offerToCollectors();
    if (const int level = getData()->getMaltoseLevel(); level > 1) {
        // Replaces the Clearing set above, so that willClear() finds a sprite that stays and
        // redraws it at its new level.
        setStatus(ElementStatus::Peeling);
        getData()->setMaltoseLevel(level - 1);
        runClear(delay(0.2f));
    } else {
        runClear(scaleTo(0.2f, 0));
    }
    reportBeginClear();
}

void MaltoseSprite::willClear() {
    ClearableSprite::willClear();
    if (!isClearing()) refreshSprite();
    rules().playSpineAnimation(GameAnimation::Maltose, getWorldCenter(), this);
}

}  // namespace game
