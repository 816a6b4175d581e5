/*
 * Lowers the level of a loose slice with each hit, and sends the slice off when it is hit at level
 * 1.
 */
#include "game/elements/obstacles/PuzzlePieceSprite.h"

#include "engine/core/Text.h"

namespace game {

namespace {

constexpr float kLeaveSeconds = 0.1f;

}  // namespace

void PuzzlePieceSprite::refreshSprite() { showSkeleton(GameAnimation::PuzzlePiece); }

void PuzzlePieceSprite::beginToWait(int slot) { playClip(format("Clear%d", slot), false); }

void PuzzlePieceSprite::clear() {
    if (!beginHit(Jam::Ignored)) return;
    offerToCollectors();
    if (const int level = getData()->getPieceLevel(); level > 1) {
        setStatus(ElementStatus::Peeling);
        getData()->setPieceLevel(level - 1);
        // No wait is given here, because willClear() ends this hit itself once the Upgrade clip
        // has played.
        runWillClear();
    } else {
        runClear(delay(kLeaveSeconds));
    }
    reportBeginClear();
}

void PuzzlePieceSprite::clearCompletely() {
    if (!beginHit(Jam::Ignored)) return;
    // With the level at its last step, a slice that was never upgraded leaves in this one hit.
    getData()->setPieceLevel(1);
    offerToCollectors();
    runClear(delay(kLeaveSeconds));
    reportBeginClear();
}

void PuzzlePieceSprite::willClear() {
    ClearableSprite::willClear();
    if (isPeeling()) playClipThen("Upgrade", [this] { didClear(); });
}

}  // namespace game
