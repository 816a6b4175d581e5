/*
 * Shows a cloud by its level and blows layers off it. An ordinary hit lowers the level at once and
 * the clip follows; a complete clear leaves the level alone and picks a clip by it.
 */
#include "game/elements/obstacles/CloudSprite.h"

#include "engine/core/Text.h"

namespace game {

void CloudSprite::refreshSprite() {
    showSkeleton(GameAnimation::Cloud);
    playClip(format("Idle_%d", getData()->getCloudLevel()), true);
}

void CloudSprite::clear() {
    if (!beginHit(Jam::Ignored)) return;
    offerToCollectors();
    getData()->setCloudLevel(getData()->getCloudLevel() - 1);
    if (getData()->getCloudLevel() > 0) setStatus(ElementStatus::Peeling);
    runWillClear();
    reportBeginClear();
}

void CloudSprite::clearCompletely() {
    if (!beginHit(Jam::Ignored)) return;
    offerToCollectors();
    // Bypasses willClear, which expects a level that has already been lowered.
    runAction(after(getClearDelay(), [this] { willClearCompletely(); }));
    reportBeginClear();
}

void CloudSprite::willClear() {
    ClearableSprite::willClear();
    // The level is already one lower, so 1 is added back: a hit on level 3 leaves 2 and plays
    // Explode_3.
    playClipThenRest(format("Explode_%d", getData()->getCloudLevel() + 1));
}

void CloudSprite::willClearCompletely() {
    ClearableSprite::willClear();
    // Clips 4 and 5 blow two and three layers away at once.
    const int level = getData()->getCloudLevel();
    // Levels 1, 2 and 3 play Explode_1, Explode_4 and Explode_5.
    playClipThenRest(format("Explode_%d", level == 1 ? 1 : level + 2));
}

}  // namespace game
