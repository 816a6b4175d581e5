/*
 * Turns hits on a statue into level changes and animations; the level in its data also names the
 * skin. clear() takes one level off and willClear() plays the ending, while clearCompletely()
 * drops to level 1 and shrinks the piece away.
 */
#include "game/elements/pieces/StatueSprite.h"

#include "engine/anim/SkeletonAnimation.h"

namespace game {

void StatueSprite::refreshSprite() {
    if (SkeletonAnimation* skeleton = showSkeleton(GameAnimation::Statue))
        skeleton->setSkin(std::to_string(getData()->getStatueLevel()));
    playClip("Wait", true);
}

void StatueSprite::clear() {
    if (!beginHit(Jam::Ignored)) return;
    offerToCollectors();
    // Level 3 becomes 2 and peels; level 1 keeps its level and status, and willClear() plays it
    // out.
    if (const int level = getData()->getStatueLevel(); level > 1) {
        setStatus(ElementStatus::Peeling);
        getData()->setStatueLevel(level - 1);
    }
    runWillClear();
    reportBeginClear();
}

void StatueSprite::clearCompletely() {
    if (!beginHit(Jam::Ignored)) return;
    isClearingCompletely = true;
    getData()->setStatueLevel(1);
    offerToCollectors();
    runClear(shrinkAway());
    reportBeginClear();
}

void StatueSprite::willClear() {
    ClearableSprite::willClear();
    // shrinkAway() is the ending here, so "Clear" must not start a second one.
    if (isClearingCompletely) return;
    if (isPeeling()) return playClipThenRest("Clear");
    playClip("Clear", false);
    runAction(after(0.45f, [this] { didClear(); }));
}

}  // namespace game
