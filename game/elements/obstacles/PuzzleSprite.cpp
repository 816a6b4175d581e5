/*
 * Draws the three slices of a dish, hides them when a hit opens it, and shows them again as the
 * pieces come back. collectPiece() starts a timer for each returning piece, and pieceDidArrive()
 * raises the level and ends the clear when nothing is left in flight. pendingPieces counts the
 * pieces in flight, while collectedPiece is set by the caller.
 */
#include "game/elements/obstacles/PuzzleSprite.h"

#include <algorithm>
#include <array>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Text.h"
#include "game/board/GameController.h"
#include "game/elements/GameAnimationCache.h"
#include "vantrel2d/service/VLResValues.h"

namespace game {

namespace {

constexpr std::array kSliceOffsets{Vec2{0, -2}, Vec2{-1, -1}, Vec2{0, -2}};
constexpr int kSliceCount = std::ssize(kSliceOffsets);
constexpr float kSettleSeconds = 0.15f;

}  // namespace

void PuzzleSprite::refreshSprite() {
    ElementSprite::refreshSprite();
    for (int i = 0; i < kSliceCount; ++i) {
        // Slices are built once, so a later refresh leaves their clip and visibility alone.
        if (slices[i]) continue;
        SkeletonAnimation* slice =
            GameAnimationCache::sharedInstance()->createSpineAnimationWithType(GameAnimation::PuzzlePiece);
        // The remaining slots stay null after this, which is why the other methods test each
        // slice.
        if (!slice) return;
        slices[i] = container->addChildAt(slice, getContentCenter() + px(kSliceOffsets[i]));
        slice->setAnimation(format("Wait%d", i + 1), true);
    }
}

Vec2 PuzzleSprite::getPuzzlePiecePosInWorld(int slot) const {
    // Slots count from 1 and the array from 0, so slot 3 reads slices[2].
    const bool exists = slot >= 1 && slot <= kSliceCount && slices[slot - 1];
    return exists ? slices[slot - 1]->getWorldPosition() : Vec2{};
}

void PuzzleSprite::clear() {
    if (!beginHit(Jam::Ignored)) return;
    setStatus(ElementStatus::Peeling);
    getData()->open();
    runClear(delay(0.2f), refreshStep());
    reportBeginClear();
}

void PuzzleSprite::willClear() {
    ClearableSprite::willClear();
    // Out of sight, each slice plays on to the pose in which its returning piece ends.
    for (int i = 0; i < kSliceCount; ++i) {
        if (!slices[i]) continue;
        slices[i]->setVisible(false);
        slices[i]->setAnimation(format("Collect%d", i + 1), false);
    }
}

void PuzzleSprite::collectPiece(float arrival) {
    runAction(after(arrival, [this] { pieceDidArrive(); }));
    // Pieces whose flights overlap share one clear: only the first reports the beginning, to match
    // the single didClear() after the last.
    if (++pendingPieces == 1) reportBeginClear();
}

void PuzzleSprite::pieceDidArrive() {
    --pendingPieces;
    PuzzleData* puzzle = getData();
    puzzle->setPuzzleLevel(puzzle->getPuzzleLevel() + 1);
    rules().checkElementCanBeCollected(this, kSettleSeconds);
    scoreItself();

    // The slices that have landed: with three started and one still in flight, the first two are
    // shown.
    const int arrived = std::min(collectedPiece - pendingPieces, kSliceCount);
    for (int i = 0; i < arrived; ++i) {
        if (slices[i]) slices[i]->setVisible(true);
    }
    if (pendingPieces > 0) return;
    setStatus(puzzle->getPuzzleLevel() == kSliceCount ? ElementStatus::Clearing : ElementStatus::Peeling);
    runAction(after(kSettleSeconds, [this] { didClear(); }));
}

}  // namespace game
