/*
 * Takes hits on a chocolate block: each accepted hit is offered to the collectors, then either
 * lowers the level and redraws, or shrinks the block away at level 1.
 */
#include "game/elements/obstacles/ChocolateSprite.h"

#include "game/board/GameController.h"

namespace game {

void ChocolateSprite::clear() {
    if (!beginHit(Jam::Ignored)) return;
    offerToCollectors();
    if (const int level = getData()->getChocolateLevel(); level > 1) {
        setStatus(ElementStatus::Peeling);
        getData()->setChocolateLevel(level - 1);
        runClear(refreshStep(), delay(0.2f));
    } else {
        runClear(shrinkAway());
    }
    reportBeginClear();
}

// Drops the level to 1 so that clear() takes its last-layer branch, whatever was left. The check
// comes first, or a refused hit would still cost the block its layers.
void ChocolateSprite::clearCompletely() {
    if (!canClearNow()) return;
    getData()->setChocolateLevel(1);
    clear();
}

void ChocolateSprite::willClear() {
    ClearableSprite::willClear();
    rules().playAnimation(GameAnimation::ChocolateClear, getWorldCenter(), this);
}

}  // namespace game
