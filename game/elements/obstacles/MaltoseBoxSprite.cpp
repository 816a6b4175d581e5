#include "game/elements/obstacles/MaltoseBoxSprite.h"

#include "engine/core/Text.h"

namespace game {

namespace {

/// Clips count the hits that a whole box has taken, which is this less its level.
constexpr int kWholeLevel = 5;

}  // namespace

void MaltoseBoxSprite::refreshSprite() {
    resizeContainer(2, 2);
    showSkeleton(GameAnimation::MaltoseBox);
    playClip(format("Wait%d", kWholeLevel + 1 - getData()->getBoxLevel()), true);
}

void MaltoseBoxSprite::clear() {
    if (!beginHit(Jam::Ignored)) return;
    if (const int level = getData()->getBoxLevel(); level > 1) {
        setStatus(ElementStatus::Peeling);
        getData()->setBoxLevel(level - 1);
    }
    runWillClear();
    reportBeginClear();
}

void MaltoseBoxSprite::willClear() {
    ClearableSprite::willClear();
    playClipThenRest(format("Clear%d", isClearing() ? kWholeLevel : kWholeLevel - getData()->getBoxLevel()));
}

}  // namespace game
