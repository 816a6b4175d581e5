/*
 * Draws a wall on one edge of its cell and takes its hits. Both clear methods go through beginHit,
 * which may refuse, then queue the clear and report that it has begun.
 */
#include "game/elements/obstacles/BoardSprite.h"

#include "game/board/GameController.h"

namespace game {

void BoardSprite::refreshSprite() {
    ElementSprite::refreshSprite();
    if (!mainSprite) return;
    // One picture serves both edges: a bottom wall is turned by 90 and centred at (0.5, 0), a
    // right one stays upright at (1, 0.5).
    const bool isBottom = getData()->getIsBot();
    mainSprite->setRotation(isBottom ? 90 : 0);
    mainSprite->setPosition(isBottom ? container->getContentSize().at(0.5f, 0)
                                     : container->getContentSize().at(1, 0.5f));
}

void BoardSprite::clear() {
    if (!beginHit(Jam::Ignored)) return;
    // Level 2 drops to 1 and peels; at level 1 the status stays as beginHit left it.
    if (const int level = getData()->getBoardLevel(); level > 1) {
        setStatus(ElementStatus::Peeling);
        getData()->setBoardLevel(level - 1);
    }
    runClear(refreshStep(), delay(0.2f));
    reportBeginClear();
}

void BoardSprite::clearCompletely() {
    if (!beginHit(Jam::Ignored)) return;
    runClear();
    reportBeginClear();
}

void BoardSprite::willClear() { rules().playBoardClearAni(this); }

}  // namespace game
