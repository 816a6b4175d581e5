/*
 * Decides what a hit does to a candy and runs it on the steps of ClearableSprite. clear tries the
 * lace, the lock and the wrapper, then a pending special, and otherwise removes the candy;
 * clearCompletely strips the layers and pops it. A pending special moves in the data from the will
 * effect to the changing effect, from which its look is drawn. A hit has to pass beginHit first
 * and ends in didClear.
 */
#include "game/elements/CandySprite.h"

#include "engine/render/Sprite.h"
#include "game/app/SoundManager.h"
#include "game/board/GameController.h"
#include "game/elements/EffectSprite.h"

namespace game {
namespace {

Action* pop() { return scaleTo(0.2f, 0); }

}  // namespace

void CandySprite::clear() {
    if (!beginHit()) return;
    // Comes before any peeling, so collectors see the candy with its layers still on.
    offerToCollectors();

    const CandyData* candy = getData();
    // A candy that already has an effect, unless it is jelly, does not fly into a new special but
    // pops where it is.
    const bool isOrdinary = candy->getEffectType() == CandyEffect::None || candy->isJelly();
    if (peelLace()) {
        // The lace does not touch the lock level, so the jelly is offered again with its real one.
        changeUnderLayer(candy->getLockLevel());
    } else if (peelLock()) {
        // peelLock has taken one level off, yet the jelly is offered as if unlocked: level 2 is
        // now 1, is offered as 0 and is set back to 1.
        changeUnderLayer(0);
    } else if (candy->isWrapped()) {
        peelWrapper();
    } else if (candy->getWillEffectType() != EffectType::None) {
        becomeSpecial();
    } else {
        runClear(candy->getClearToEffect() && isOrdinary ? flyIntoSpecial() : pop());
    }
    reportBeginClear();
    hitOtherLayers();
}

void CandySprite::clearCompletely() {
    if (!beginHit()) return;
    // Stripped before the offer, so collectors see a bare candy. A pending special is not taken on
    // here.
    stripLayers();
    offerToCollectors();
    runClear(pop());
    reportBeginClear();
    hitOtherLayers();
}

void CandySprite::takeOnPendingEffect() {
    // The order matters: the will effect is copied before it is reset. With it reset, the next hit
    // does not make the same special again.
    getData()->setChangingEffect(getData()->getWillEffectType());
    getData()->setWillEffectType(EffectType::None);
}

void CandySprite::changeUnderLayer(int lockLevelToOffer) {
    CandyData* candy = getData();
    if (candy->getWillEffectType() == EffectType::None) return;
    if (candy->isJelly()) {
        const int lockLevel = candy->getLockLevel();
        candy->setLockLevel(lockLevelToOffer);
        offerToCollectors();
        candy->setLockLevel(lockLevel);
    }
    takeOnPendingEffect();
}

void CandySprite::becomeSpecial() {
    takeOnPendingEffect();
    // This status makes didClear return the candy to Idle and unlock it, where Clearing would end
    // in Gone.
    setStatus(ElementStatus::BecomingSpecial);

    Action* windUp = sequence(scaleTo(0.079f, 1.3f), scaleTo(0.158f, 0.5f));
    Action* springOut = sequence(scaleTo(0.001f, 0.001f), delay(0.02f), scaleTo(0.05f, 1.5f), scaleTo(0.05f, 0.9f),
                                 scaleTo(0.05f, 1.05f), scaleTo(0.035f, 1));
    // After the clear delay the wind-up takes 0.237 s, the look is swapped at half size, and the
    // spring takes 0.206 s: 0.443 s in all.
    container->runAction(sequence(after(getClearDelay(), [this] { willClear(); }), windUp,
                                  call([this] { refreshToWillChangeEffect(); }), springOut,
                                  call([this] { didClear(); })));
}

void CandySprite::willClear() {
    // A peeled candy has the status Peeling and so shows no burst; neither does one that flies
    // into a special.
    if (isClearing() && !getData()->getClearToEffect())
        rules().playSpineAnimation(GameAnimation::CandyClear, getWorldCenter(), this);
    if (getStatus() == ElementStatus::BecomingSpecial) runAction(after(0.1f, [this] { playChangeEffect(); }));
    ClearableSprite::willClear();
}

void CandySprite::playChangeEffect() {
    SoundManager::playEffect(SoundEffect::Creation);
    playCreationBurst();
}

void CandySprite::refreshToWillChangeEffect() {
    // Needs takeOnPendingEffect to have run, as it reads the changing effect.
    if (mainSprite) setMainSprite(EffectSprite::createLook(getData()->getChangingEffect()));
}

void CandySprite::playClearBySameLight(bool refresh) {
    ClearableSprite::playClearBySameLight(refresh);
    // Drops the light of an earlier call first, so a repeated call does not leave two.
    removeSameColorLight();
    const std::string frame = getData()->getGuideLightName();
    if (!frame.empty()) sameColorLightSprite = addPicture(frame, 1);
}

void CandySprite::playClearBySameLightDis() {
    ClearableSprite::playClearBySameLightDis();
    removeSameColorLight();
}

void CandySprite::removeSameColorLight() { container->removeChild(std::exchange(sameColorLightSprite, nullptr)); }

}  // namespace game
