/*
 * Charges a vacuum with one hit and sets it off with the next, by switching its level between 0
 * and 1. Hits only peel it, so it stays on the board.
 */
#include "game/elements/obstacles/VacuumsSprite.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Text.h"

namespace game {

int VacuumsSprite::getAniIndex() const {
    switch (getData()->getDirection()) {
        case Direction::Left:
        // Both sideways directions share clip 2, which refreshSprite() mirrors for Left.
        case Direction::Right: return 2;
        case Direction::Down: return 3;
        default: return 1;
    }
}

void VacuumsSprite::refreshSprite() {
    SkeletonAnimation* vacuum = showSkeleton(GameAnimation::Vacuums);
    if (vacuum && getData()->getDirection() == Direction::Left) vacuum->setScaleX(-1);
    playClip(format(getData()->getCurrentLevel() > 0 ? "Ready%d" : "Idle%d", getAniIndex()), true);
}

void VacuumsSprite::clear() {
    if (!beginHit()) return;
    offerToCollectors();
    setStatus(ElementStatus::Peeling);
    const int level = getData()->getCurrentLevel();
    if (level == 0 || level == 1) getData()->setCurrentLevel(1 - level);
    runWillClear();
    reportBeginClear();
    hitOtherLayers();
}

void VacuumsSprite::willClear() {
    ClearableSprite::willClear();
    // The level has already switched: 0 means that a charged vacuum has just gone off, and 1 that
    // it has just been charged.
    playClipThenRest(format(getData()->getCurrentLevel() == 0 ? "Explode%d" : "Charge%d", getAniIndex()));
}

}  // namespace game
