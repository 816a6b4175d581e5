/*
 * Carries out a hit on an element, from the check whether it may be hit to its removal or its
 * return to Idle. beginHit locks it and sets Clearing; a peel changes that to Peeling, and
 * didClear reads the status to tell which end is due. Changes to the data are made at once, while
 * their effects wait for willClear after the clear delay, passed on in the peeled flags. The
 * same-colour shine is a separate effect, which willClear also ends.
 */
#include "game/elements/ClearableSprite.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Text.h"
#include "engine/render/Sprite.h"
#include "game/app/SoundManager.h"
#include "game/board/GameController.h"
#include "game/data/player/ConstantRes.h"
#include "game/elements/GameAnimationCache.h"
#include "game/elements/MoveableSprite.h"
#include "game/level/Shake.h"
#include "vantrel2d/service/VLResValues.h"

namespace game {

bool ClearableSprite::canClearNow() {
    const ClearableElementData* data = getClearableElementData();
    if (getIsLock() || !data->getCanClear()) return false;
    if (getStatus() != ElementStatus::Idle && getStatus() != ElementStatus::WillClear) return false;

    const ClearableElementData* clearer = data->getClearByElementData();
    // Refuses a second hit by the same wave: with group 7 recorded here, a clearer of group 7 is
    // turned away and one of group 8 is let in. A negative group or no clearer lets the hit
    // through.
    return data->getClearByGroupID() < 0 || !clearer || data->getClearByGroupID() != clearer->getClearByGroupID();
}

void ClearableSprite::clear() {
    if (!beginHit()) return;
    offerToCollectors();
    // Short-circuits: a layer that takes the hit has already started its own run, so the element
    // itself does not leave.
    if (!peelLayer()) runClear(getClearableElementData()->getClearToEffect() ? flyIntoSpecial() : shrinkAway());
    reportBeginClear();
}

bool ClearableSprite::beginHit(Jam jam) {
    if (!canClearNow()) return false;
    forceHit(jam);
    return true;
}

void ClearableSprite::forceHit(Jam jam) {
    // The lock makes canClearNow false until didClear releases it, so a running hit is not started
    // again.
    setIsLock(true);
    setStatus(ElementStatus::Clearing);

    ClearableElementData* data = getClearableElementData();
    const ClearableElementData* clearer = data->getClearByElementData();
    // Recorded for the test in canClearNow. didClear does not reset it, so a survivor stays closed
    // to this wave.
    if (clearer) data->setClearByGroupID(clearer->getClearByGroupID());
    if (jam == Jam::Spreads) {
        // The clearer's jam counts if there is a clearer, otherwise the element's own; a jammed
        // cell is enough in either case.
        const bool bringsJam = clearer ? clearer->getCanSpreadJam() : data->getCanSpreadJam();
        data->setCanSpreadJam(bringsJam || rules().isJamed(getRow(), getCol()));
    }
}

void ClearableSprite::scoreItself() {
    rules().showScore(elementData->getElementColor(), rules().getScore(elementData, 1, 0), getClearDelay(),
                      getWorldCenter());
}

void ClearableSprite::offerToCollectors() { rules().checkElementCanBeCollected(this, getClearDelay()); }

void ClearableSprite::reportBeginClear() {
    if (beginClearCallback) beginClearCallback(this);
}

void ClearableSprite::hitOtherLayers() { rules().clearInOtherLayerWhenCandyClear(this); }

void ClearableSprite::beginPeel() {
    setStatus(ElementStatus::Peeling);
    // Takes back the jam that forceHit may have set: a hit stopped by a layer spreads none.
    elementData->setCanSpreadJam(false);
}

bool ClearableSprite::peelLace() {
    if (!elementData->isLaced()) return false;
    beginPeel();
    elementData->setLacingLevel(0);
    elementData->setLacingClear(true);
    isLacingPeeled = true;
    // The old look stays for 0.1 s after willClear, then the bare element is shown.
    runClear(delay(0.1f), refreshStep());
    return true;
}

bool ClearableSprite::peelLock() {
    if (elementData->getLockLevel() < 1) return false;
    beginPeel();
    elementData->setLockLevel(elementData->getLockLevel() - 1);
    isLockPeeled = true;
    // Other than with the lace, the new look comes at once, and the wait of 0.45 s follows it.
    runClear(refreshStep(), delay(0.45f));
    return true;
}

bool ClearableSprite::peelWrapper(float rest) {
    if (!elementData->isWrapped()) return false;
    beginPeel();
    elementData->setWrapperLevel(elementData->getWrapperLevel() - 1);
    isWrapperPeeled = true;
    // The level is already lowered here: from 2 to 1 it is still wrapped and waits 0.56 s, from 1
    // to 0 it waits 0.46 s.
    runClear(delay(elementData->isWrapped() ? 0.56f : 0.46f), refreshStep(), delay(rest));
    return true;
}

// Leaves the status alone, unlike the peels: it stays Clearing, so didClear ends in Gone.
void ClearableSprite::stripLayers() {
    if (elementData->isLaced()) {
        elementData->setLacingLevel(0);
        elementData->setLacingClear(true);
        isLacingPeeled = true;
    }
    if (elementData->getLockLevel() > 0) {
        elementData->setLockLevel(0);
        isLockPeeled = true;
    }
    if (elementData->isWrapped()) {
        elementData->setWrapperLevel(0);
        isWrapperPeeled = true;
    }
}

void ClearableSprite::playClipThenRest(std::string_view clip) {
    playClipThen(clip, [this] {
        // Asked when the clip ends. An element still Clearing is about to be Gone and needs no new
        // look.
        if (!isClearing()) refreshSprite();
        didClear();
    });
}

Action* ClearableSprite::refreshStep() {
    return call([this] { refreshSprite(); });
}

Action* ClearableSprite::shrinkAway() { return sequence(scaleTo(0.1f, 1.05f), scaleTo(0.1f, 0)); }

Action* ClearableSprite::flyIntoSpecial() {
    constexpr float kRecoilPerCell = 5;
    const Vec2 target = getClearableElementData()->getClearToPos();
    // Points away from the target and grows with the distance: a piece two tiles to its right
    // recoils 2 * 5 = 10 units further right. The position is read when the hit is set up, before
    // the clear delay.
    const Vec2 recoil = (getPosition() - target) / ConstantRes::getTileSize() * kRecoilPerCell;
    // The move is the longer branch: 0.079 + 0.0158 + 0.158 = 0.2528 s. With the wait after
    // hiding, didClear comes about 0.395 s after willClear.
    return sequence(
        together(sequence(scaleTo(0.079f, 1.3f), scaleTo(0.158f, 0.5f)),
                 sequence(delay(0.079f), easeSineOut(moveBy(0.0158f, recoil)), easeSineIn(moveTo(0.158f, target)))),
        hideSelf(), delay(0.1422f));
}

void ClearableSprite::willClear() {
    // Each peeled flag is reset as it is read, so a later hit does not play the effect again.
    if (std::exchange(isLockPeeled, false)) {
        SoundManager::playEffect(SoundEffect::LockClear);
        rules().playAnimation(GameAnimation::LockClear, getWorldCenter(), this);
    }
    if (std::exchange(isLacingPeeled, false))
        rules().playSpineAnimation(GameAnimation::HABalloon, getWorldCenter(), this);
    if (std::exchange(isWrapperPeeled, false)) playWrapperPeel();
    // The light flashes at full strength and fades while the piece is drawn into the special.
    if (lightSprite && getClearableElementData()->getClearToEffect()) {
        lightSprite->setVisible(true);
        lightSprite->setOpacity(255);
        lightSprite->runAction(fadeOut(0.237f));
    }
    playClearBySameLightDis();
    if (willClearCallback) willClearCallback(this);
}

void ClearableSprite::playWrapperPeel() {
    SoundManager::playEffect(SoundEffect::WrapperClear);
    if (!wrapperSpine) return;
    // The level has already gone down, so one is added to name the layer that comes off: from 2 to
    // 1 plays Clear2.
    wrapperSpine->mixTo(format("Clear%d", elementData->getWrapperLevel() + 1), false);

    const bool isLast = !elementData->isWrapped();
    const Vec2 shreds = toWorld(getContentCenter() + px(0, isLast ? 70 : 56));
    // The point is worked out now and captured by value, so the shreds appear there even if the
    // element moves meanwhile.
    runAction(after(isLast ? 0.21f : 0.3f, [shreds] { rules().playAnimation(GameAnimation::WrapperShreds, shreds); }));
    if (isLast && mainSprite) {
        mainSprite->setOpacity(0);
        // The bare element is fully visible 0.4 s after the peel starts, just before peelWrapper
        // refreshes it at 0.46 s.
        mainSprite->runAction(sequence(delay(0.3f), showSelf(), fadeIn(0.1f)));
    }
}

void ClearableSprite::didClear() {
    ClearableElementData* data = getClearableElementData();
    // The status is settled before didClearCallback, which therefore finds the element Gone or
    // Idle. A survivor also loses its delay, clearer and jam, so nothing of this hit leaks into
    // the next.
    if (isClearing()) {
        setStatus(ElementStatus::Gone);
        replaceMirror(nullptr);
    } else if (isPeeling() || getStatus() == ElementStatus::BecomingSpecial) {
        setStatus(ElementStatus::Idle);
        data->setClearDelay(0);
        data->setClearByElementData(nullptr);
        data->setCanSpreadJam(false);
        unlock();
    }
    data->setClearToEffect(false);
    if (lightSprite) lightSprite->setVisible(false);
    if (didClearCallback) didClearCallback(this);
}

void ClearableSprite::playClearBySameLight(bool refresh) {
    // A second call during the shine keeps the running one instead of adding another.
    if (!sameLightSpine) {
        auto* shine = GameAnimationCache::sharedInstance()->createSpineAnimationWithType(GameAnimation::Rainbow);
        sameLightSpine = addChildAt(shine, getContentCenter());
        if (shine) shine->setAnimation("Shine", true);
    }
    // The shake ends where it began, and a piece that survives the hit would stay there.
    if (MoveableSprite* piece = asMoveable()) piece->stopPushAndBack();
    // Set under a tag, so a new shake takes the place of the old and playClearBySameLightDis can
    // stop it.
    replaceAction(make<Shake>(10.0f, px(3)), ElementActionTag::SameColorShake);
    if (!refresh) return;
    refreshForSameLight();
    SoundManager::playEffect(SoundEffect::Creation);
    playCreationBurst();
}

void ClearableSprite::playClearBySameLightDis() {
    // The pointer is let go at once while the spine plays out and removes itself after 0.3 s. A
    // second call finds null, and a new strike makes a fresh shine.
    if (SkeletonAnimation* shine = std::exchange(sameLightSpine, nullptr)) {
        shine->mixTo("Explode", false);
        shine->runAction(sequence(delay(0.3f), removeSelf()));
    }
    stopActionByTag(ElementActionTag::SameColorShake);
}

void ClearableSprite::playCreationBurst() {
    rules().playSpineAnimation(GameAnimation::CreateSpecial, getWorldCenter());
}

}  // namespace game
