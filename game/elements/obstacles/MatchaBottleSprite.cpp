/*
 * Counts hits upwards in the data until the bottle bursts at level 3. A hit goes first to a lace,
 * then to a lock, and reaches the bottle only when neither has taken it. clear() and
 * clearCompletely() change the data, and willClear() chooses the animation from the state that
 * they leave.
 */
#include "game/elements/obstacles/MatchaBottleSprite.h"

#include "engine/core/Text.h"
#include "game/board/GameController.h"

namespace game {

namespace {

constexpr int kFullLevel = 3;

}  // namespace

void MatchaBottleSprite::refreshSprite() {
    showSkeleton(GameAnimation::MatchaBottle);
    // Fuller bottles have lower clip numbers: level 1 shows Wait3 and level 3 shows Wait1.
    playClip(format("Wait%d", kFullLevel + 1 - getData()->getMatchaBottleLevel()), false);
    refreshLock();
    refreshLace();
}

void MatchaBottleSprite::clear() {
    if (!beginHit(Jam::Ignored)) return;
    offerToCollectors();
    if (!peelLace() && !peelLock()) shake();
    reportBeginClear();
}

void MatchaBottleSprite::shake() {
    const int level = getData()->getMatchaBottleLevel();
    if (level >= kFullLevel) return burst();
    setStatus(ElementStatus::Peeling);
    getData()->setMatchaBottleLevel(level + 1);
    runWillClear();
}

void MatchaBottleSprite::burst() { runClear(hideSelf(), delay(0.2f)); }

void MatchaBottleSprite::clearCompletely() {
    if (!beginHit(Jam::Ignored)) return;
    getData()->setMatchaBottleLevel(kFullLevel);
    stripLayers();
    offerToCollectors();
    burst();
    reportBeginClear();
}

void MatchaBottleSprite::willClear() {
    // A hit that a lock or a lace takes ends by itself, and leaves the bottle as it was.
    const bool wasShielded = isLockPeeled || isLacingPeeled;
    ClearableSprite::willClear();
    if (isClearing()) {
        rules().playSpineAnimation(GameAnimation::MatchaBottle, getWorldCenter());
    } else if (!wasShielded) {
        // The level has already risen, so the clip is named after the one before the hit: going
        // from 1 to 2 plays Clear1.
        playClipThenRest(format("Clear%d", getData()->getMatchaBottleLevel() - 1));
    }
}

}  // namespace game
