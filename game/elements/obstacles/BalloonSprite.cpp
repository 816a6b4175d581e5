#include "game/elements/obstacles/BalloonSprite.h"

#include "game/app/SoundManager.h"
#include "game/board/GameController.h"

namespace game {

void BalloonSprite::clear() {
    if (!beginHit()) return;
    offerToCollectors();
    if (!peelLace()) {
        // The match that breaks a lock makes no special.
        if (getData()->getLockLevel() > 0) getData()->setWillEffectType(EffectType::None);
        if (!peelLock() && !peelWrapper(0.45f)) runClear(shrinkAway());
    }
    reportBeginClear();
    hitOtherLayers();
}

void BalloonSprite::clearCompletely() {
    if (!beginHit()) return;
    stripLayers();
    offerToCollectors();
    runClear(shrinkAway());
    reportBeginClear();
    hitOtherLayers();
}

void BalloonSprite::willClear() {
    if (isClearing()) {
        // The layer makes the bang: the balloon is gone by then.
        if (Node* layer = getParent()) {
            layer->runAction(after(0.2f, [] { SoundManager::playEffect(SoundEffect::ClearBalloon); }));
        }
        rules().playAnimation(GameAnimation::BalloonExplode, getWorldCenter(), this);
        rules().shakeTheTiles(2, 0.25f);
    }
    ClearableSprite::willClear();
}

}  // namespace game
