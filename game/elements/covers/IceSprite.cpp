/*
 * Wears ice down hit by hit: the last level shrinks away, while a higher one changes its look and
 * stays. The splinters are added to the parent, so they do not shrink or vanish with the ice.
 */
#include "game/elements/covers/IceSprite.h"

#include "engine/anim/Armature.h"
#include "game/app/SoundManager.h"
#include "game/elements/GameAnimationCache.h"

namespace game {

void IceSprite::clear() {
    if (!beginHit(Jam::Ignored)) return;
    const int level = getData()->getIceLevel();
    if (level < 2) {
        runClear(shrinkAway());
    } else {
        setStatus(ElementStatus::Peeling);
        // Lowered before refreshStep is called, so that level 3 is redrawn as 2.
        getData()->setIceLevel(level - 1);
        runClear(refreshStep(), delay(0.2f));
    }
    reportBeginClear();
}

void IceSprite::willClear() {
    ClearableSprite::willClear();
    auto* animations = GameAnimationCache::sharedInstance();
    Armature* splinters = animations->createArmature(GameAnimation::Ice);
    if (!splinters || !getParent()) return;
    SoundManager::playEffect(SoundEffect::SryupHardClear);
    getParent()->addChildAt(splinters, getPosition());
    animations->playAnimation(GameAnimation::Ice, splinters, true);
}

}  // namespace game
