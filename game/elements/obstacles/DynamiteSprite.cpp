/*
 * Counts the lit fuses of a crate and plays a clip for each. A hit raises the flag, willClear
 * plays the matching clip, and fuseDidLight ends the hit, with a blast if the crate is clearing.
 */
#include "game/elements/obstacles/DynamiteSprite.h"

#include <algorithm>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Text.h"
#include "game/board/GameController.h"

namespace game {

namespace {

/// The clip that lights the latest fuse. Its last pose shows all that are lit.
std::string fuseClip(const DynamiteData& dynamite) {
    return format("Explode_%d_%d", dynamite.getDynamiteLevel(), dynamite.getCurrentFlag());
}

}  // namespace

void DynamiteSprite::refreshSprite() {
    resizeContainer(2, 2);
    // Must be read before showSkeleton, which provides the skeleton. An existing crate with lit
    // fuses already holds the right pose, so only a new one needs the clip.
    const bool isNew = !getSkeleton();
    showSkeleton(GameAnimation::Dynamite);
    if (getData()->getCurrentFlag() == 0) {
        playClip(format("Idle_%d", getData()->getDynamiteLevel()), false);
    } else if (isNew) {
        playClip(fuseClip(*getData()), false);
    }
}

void DynamiteSprite::clear() {
    if (!beginHit(Jam::Ignored)) return;
    DynamiteData* dynamite = getData();
    dynamite->setCurrentFlag(std::min(dynamite->getCurrentFlag() + 1, dynamite->getFlagNeed()));
    // If three flags are needed, the first two hits peel. The third leaves the status from
    // beginHit, by which fuseDidLight recognises the blast.
    if (dynamite->getCurrentFlag() < dynamite->getFlagNeed()) setStatus(ElementStatus::Peeling);
    runWillClear();
    reportBeginClear();
}

void DynamiteSprite::willClear() {
    ClearableSprite::willClear();
    playClipThen(fuseClip(*getData()), [this] { fuseDidLight(); });
}

void DynamiteSprite::fuseDidLight() {
    if (isClearing()) rules().playSpineAnimation(GameAnimation::Dynamite, getWorldCenter(), this);
    // The blast gets one second before the clear ends; a mere peel ends without that wait.
    runAction(after(isClearing() ? 1.0f : 0.0f, [this] { didClear(); }));
}

}  // namespace game
