/*
 * Pops toast with each hit and stays on the board, since clear() sets the status to Peeling. It
 * leaves through clearAfterFinishTarget(). The isEmpty flag chooses between the clips with and
 * without bread, both at rest and during a hit.
 */
#include "game/elements/obstacles/ToasterSprite.h"

#include "game/board/GameController.h"
#include "game/data/level/GameData.h"

namespace game {

namespace {

constexpr float kPopSeconds = 0.7f;
constexpr float kLeaveSeconds = 0.8f;

}  // namespace

void ToasterSprite::refreshSprite() {
    showSkeleton(GameAnimation::Toaster);
    playClip(isEmpty ? "IdleEmpty" : "Idle", true);
}

// Refuses a hit while there is no game data, which clear() reads without a null check.
bool ToasterSprite::canClearNow() { return rules().getCurrentGameData() && ClearableSprite::canClearNow(); }

void ToasterSprite::clear() {
    if (!beginHit()) return;
    if (rules().checkElementCanBeCollected(this, getClearDelay())) scoreItself();
    const GameData* run = rules().getCurrentGameData();
    // Looked up after the toast has been offered. Later hits do not reset the flag.
    if (!run->getCurrentTargetItem(TargetCollectType::Toaster)) isEmpty = true;
    setStatus(ElementStatus::Peeling);
    runClear(delay(kPopSeconds), refreshStep());
    reportBeginClear();
}

void ToasterSprite::clearAfterFinishTarget() {
    forceHit();
    runClear(delay(kLeaveSeconds));
    reportBeginClear();
}

void ToasterSprite::willClear() {
    ClearableSprite::willClear();
    // The flag is already set by now, so the very hit that finds no target plays ExplodeEmpty.
    if (!isClearing()) return playClip(isEmpty ? "ExplodeEmpty" : "Explode", false);
    if (mainSprite) mainSprite->setVisible(false);
    rules().playSpineAnimation(GameAnimation::Toaster, getWorldCenter(), this);
}

}  // namespace game
