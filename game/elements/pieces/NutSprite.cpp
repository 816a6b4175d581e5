/*
 * Cracks a nut level by level, once no cover is left to take the hit, and names each effect after
 * the level being lost.
 */
#include "game/elements/pieces/NutSprite.h"

#include "engine/core/Text.h"

namespace game {

void NutSprite::refreshSprite() {
    // Drops a refresh still pending from `playClipThen`, since this call does its work.
    cancelClipEnd();
    showArmature(GameAnimation::Nut);
    playClip(format("NutClear%d", getData()->getNutLevel()), true);
    refreshOverlays();
}

void NutSprite::clear() {
    if (!beginHit(Jam::Ignored)) return;
    offerToCollectors();
    if (!peelLayer()) crack();
    reportBeginClear();
}

void NutSprite::crack() {
    const int level = getData()->getNutLevel();
    // At level 1 the level stays and the status is not set to peeling; this is the hit that
    // removes the nut.
    if (level > 1) {
        setStatus(ElementStatus::Peeling);
        getData()->setNutLevel(level - 1);
    }
    runClear(delay(level > 1 ? 0.38f : 0.3f));
}

void NutSprite::clearCompletely() {
    if (!beginHit(Jam::Ignored)) return;
    getData()->setNutLevel(1);
    stripLayers();
    offerToCollectors();
    runClear(shrinkAway());
    reportBeginClear();
}

void NutSprite::willClear() {
    const bool coverTookIt = isPeeling() && (isLacingPeeled || isLockPeeled || isWrapperPeeled);
    MoveableSprite::willClear();
    if (coverTookIt) return;
    const int level = getData()->getNutLevel();
    // Going from level 3 to 2 plays "NutClearEffect3"; the last hit, at level 1, plays
    // "NutClearEffect1".
    if (isPeeling()) return playClipThen(format("NutClearEffect%d", level + 1), [this] { refreshSprite(); });
    // A refresh left from the hit before would put the waiting clip over this last effect.
    cancelClipEnd();
    playClip(format("NutClearEffect%d", level), false);
}

}  // namespace game
