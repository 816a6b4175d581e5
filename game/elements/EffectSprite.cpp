/*
 * Shows a special candy and plays its part in being cleared. The look is chosen by effect type and
 * rebuilt only when that type changes. A hit goes through clear, which either peels a layer or
 * fires; clearCompletely strips the layers and goes straight to the clearing animation. A
 * same-colour special fired by clear takes the longer way through runWillClear.
 */
#include "game/elements/EffectSprite.h"

#include "engine/anim/Armature.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/render/Sprite.h"
#include "game/app/SoundManager.h"
#include "game/board/GameController.h"
#include "game/elements/GameAnimationCache.h"
#include "game/ui/SpriteUtil.h"

namespace game {
namespace {

constexpr std::string_view kDoubleMissileIdle = "HideDouble";

Node* createPicture(EffectType type) {
    GameAnimationCache* cache = GameAnimationCache::sharedInstance();
    switch (type) {
        case EffectType::Bomb: return cache->createSpineAnimationWithType(GameAnimation::Bomb);
        case EffectType::SameColor: return cache->createSpineAnimationWithType(GameAnimation::Rainbow);
        case EffectType::Missile: return cache->createMissileArmature();
        default: return frameSprite(EffectData::getFrameName(type));
    }
}

// A null look fails both casts and a still frame matches neither, so both pass through untouched.
void playIdle(Node* look) {
    if (auto* skeleton = dynamic_cast<SkeletonAnimation*>(look)) skeleton->setAnimation("Wait", true);
    if (auto* missile = dynamic_cast<Armature*>(look))
        missile->play(rules().showDoubleMissile() ? kDoubleMissileIdle : "Hide", true);
}

}  // namespace

Node* EffectSprite::createLook(EffectType type) {
    Node* look = createPicture(type);
    playIdle(look);
    return look;
}

void EffectSprite::refreshEffectSpriteOnly() {
    // With the type unchanged the node is kept and only its idle clip restarts, which also lets a
    // missile pick up the current answer of showDoubleMissile.
    if (mainSprite && shownType == getEffectType()) return playIdle(mainSprite);
    shownType = getEffectType();
    setMainSprite(createLook(shownType));
    // refreshForSameLight comes here without refreshOverlays, so a new picture has to be hidden
    // under a wrapper at this point.
    if (mainSprite) mainSprite->setVisible(!elementData->isWrapped());
}

void EffectSprite::refreshSprite() {
    refreshEffectSpriteOnly();
    refreshOverlays();
}

void EffectSprite::clear() {
    if (!beginHit()) return;
    offerToCollectors();
    // A hit that takes off a layer is used up by it; the special fires only when peelLayer returns
    // false.
    if (!peelLayer()) fire();
    reportBeginClear();
    hitOtherLayers();
}

void EffectSprite::fire() {
    if (getEffectType() == EffectType::SameColor) {
        runWillClear();
    } else {
        runClear(hideSelf(), delay(0.25f));
    }
}

void EffectSprite::clearCompletely() {
    if (!beginHit()) return;
    stripLayers();
    offerToCollectors();
    const bool isBomb = getEffectType() == EffectType::Bomb;
    runClear(isBomb ? sequence(scaleTo(0.2f, 1.5f), hideSelf(), delay(0.05f)) : shrinkAway());
    reportBeginClear();
    hitOtherLayers();
}

void EffectSprite::willClear() {
    if (isClearing()) playFiring();
    ClearableSprite::willClear();
    // The state is asked again because the base call may have changed it. From here a same-colour
    // special ends by timer: a hold time of 1 second gives didClear after 1.72 seconds.
    if (!isClearing() || getEffectType() != EffectType::SameColor) return;

    // The board has just set the hold time. A complete clear will have ended before this does.
    runAction(after(sameEffectHoldTime + 0.72f, [this] {
        if (isClearing()) didClear();
    }));
}

void EffectSprite::playFiring() {
    const EffectType type = getEffectType();
    if (type == EffectType::RowStripe || type == EffectType::ColumnStripe) {
        SoundManager::playEffect(SoundEffect::ClearRow);
        rules().shakeTheTiles(1, 0);
    } else if (type == EffectType::Bomb) {
        SoundManager::playEffect(SoundEffect::ClearBomb);
        rules().playSpineAnimation(GameAnimation::Bomb, getWorldCenter(), this);
        rules().shakeTheTiles(2, 0.25f);
    }
}

void EffectSprite::playChangeEffect() {
    SoundManager::playEffect(SoundEffect::Creation);
    playCreationBurst();
}

void EffectSprite::changeToDoubleMissile(bool split, bool) {
    Armature* missile = getArmature();
    if (!missile || getEffectType() != EffectType::Missile) return;
    if (!split) return missile->play(kDoubleMissileIdle, true);
    missile->play("SplitNoFire", false);
    // The split clip plays once, so the looping double look has to be started by hand one second
    // later.
    missile->runAction(after(1, [missile] { missile->play(kDoubleMissileIdle, true); }));
}

}  // namespace game
