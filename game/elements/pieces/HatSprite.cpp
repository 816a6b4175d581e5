/*
 * Charges a hat through its levels and then marks it for release. A hit takes off a lace or a lock
 * first, and only an uncovered hat is charged. `charge` changes the record, `willClear` shows the
 * step just made, and `releasePower` plays the release when called from outside.
 */
#include "game/elements/pieces/HatSprite.h"

#include "engine/anim/Armature.h"
#include "engine/core/Text.h"
#include "game/elements/GameAnimationCache.h"

namespace game {

namespace {

constexpr int kTopLevel = 3;

}  // namespace

void HatSprite::refreshSprite() {
    const HatData& hat = *getData();
    // The armature is made once, and its callback refreshes the hat from the record when a clip
    // completes.
    if (!getArmature()) {
        setMainSprite(GameAnimationCache::sharedInstance()->createHatArmature(hat.getElementColor(), hat.getIsCol()));
        if (Armature* armature = getArmature()) {
            armature->setMovementCallback([this](Armature*, MovementEvent event, const std::string&) {
                if (event == MovementEvent::Complete) refreshSprite();
            });
        }
    }
    playClip(hat.getWillRelease() ? "Wait4" : format("Wait%d", hat.getHatLevel()), true);
    refreshOverlays();
}

void HatSprite::clear() {
    if (!beginHit()) return;
    offerToCollectors();
    if (!peelLace() && !peelLock()) charge();
    reportBeginClear();
    hitOtherLayers();
}

void HatSprite::charge() {
    HatData& hat = *getData();
    setStatus(ElementStatus::Peeling);
    // From level 1, two charging hits lead to level 3, and the third marks the release instead of
    // raising the level.
    if (hat.getCanCharge() && hat.getHatLevel() < kTopLevel) {
        hat.setHatLevel(hat.getHatLevel() + 1);
        runClear(delay(0.5f), refreshStep());
        return;
    }
    // `canCharge` is tested before it is switched off, so a hat that could not charge is never
    // marked for release here.
    if (hat.getCanCharge()) hat.setWillRelease(true);
    hat.setCanCharge(false);
    runClear(refreshStep());
}

void HatSprite::willClear() {
    const HatData& hat = *getData();
    // The level has already gone up, so a charge from 1 to 2 plays "Clear1".
    const bool charged = !isLockPeeled && !isLacingPeeled && !hat.getWillRelease() && hat.getCanCharge();
    // A hit that came while it could not charge has left it at level 1, with nothing to show.
    if (charged && hat.getHatLevel() > 1) playClip(format("Clear%d", hat.getHatLevel() - 1), false);
    MoveableSprite::willClear();
}

void HatSprite::releasePower() {
    // Without an armature the hat is neither locked nor made busy.
    if (!getArmature()) return;
    setIsLock(true);
    setStatus(ElementStatus::Peeling);
    playClip("Clear3", false);
}

}  // namespace game
