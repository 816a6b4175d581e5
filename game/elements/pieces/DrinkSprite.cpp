#include "game/elements/pieces/DrinkSprite.h"

#include "game/board/GameController.h"

namespace game {

void DrinkSprite::collect() {
    if (getIsLock() || !getData()->isIdle()) return;
    // Not `beginHit`: a free drink refuses every hit.
    forceHit();
    leave();
    reportBeginClear();
}

void DrinkSprite::clear() {
    if (!beginHit()) return;
    if (!peelLace() && !loosenLock()) leave();
    reportBeginClear();
    hitOtherLayers();
}

/// Unlike other pieces, a drink is free the moment that its last lock breaks.
bool DrinkSprite::loosenLock() {
    DrinkData& drink = *getData();
    if (drink.getLockLevel() < 1) return false;
    setStatus(ElementStatus::Peeling);
    drink.setLockLevel(drink.getLockLevel() - 1);
    drink.setCanSpreadJam(false);
    isLockPeeled = true;
    runClear(delay(drink.getLockLevel() > 0 ? 0.45f : 0), refreshStep());
    return true;
}

void DrinkSprite::leave() {
    offerToCollectors();
    runClear(refreshStep());
}

}  // namespace game
