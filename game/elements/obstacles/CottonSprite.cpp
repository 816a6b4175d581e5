/*
 * Shortens a chain of cotton from its tail, for ordinary hits and for planes. The data loses its
 * tail as soon as a hit is accepted, while the picture follows through delayed actions. Both kinds
 * of hit share takeTail and puffAway, and may overlap; isBusy tells whether one is still running,
 * and only the last to finish unlocks the chain or hands over to the base didClear.
 */
#include "game/elements/obstacles/CottonSprite.h"

#include "engine/render/Sprite.h"
#include "game/board/GameController.h"
#include "game/config/elements/ElementCfgs.h"
#include "game/data/level/elements/LouversData.h"
#include "game/ui/SpriteUtil.h"

namespace game {

namespace {

constexpr float kPuffSeconds = 0.2f;

}  // namespace

// Rebuilds every piece from the chain. Each is tagged with the key of its cell, by which willClear
// and didClearByPlane find it again.
void CottonSprite::refreshSprite() {
    container->removeAllChildren();
    const TilePosList& chain = getData()->getAllCottons();
    for (std::size_t i = 0; i < chain.size(); ++i) {
        // A null neighbour marks an end of the chain, which affects the frame that is chosen.
        const TilePos* previous = i > 0 ? chain[i - 1].get() : nullptr;
        const TilePos* next = i + 1 < chain.size() ? chain[i + 1].get() : nullptr;
        const Cell cell = chain[i]->getCell();
        container->addChildAt(frameSprite(CottonCfg::getFrameName(previous, chain[i], next)), cellInContainer(cell), 0,
                              GameKey::getKey(cell));
    }
}

LouversClearResult* CottonSprite::clearCotton() {
    if (getData()->getAllCottons().empty() || !canClearNow()) return nullptr;
    const Cell piece = takeTail(getClearDelay());
    // Must be read after takeTail: a chain of one piece is empty by now and shrinks away whole,
    // instead of being redrawn.
    const bool piecesLeft = !getData()->getAllCottons().empty();
    if (piecesLeft) setStatus(ElementStatus::Peeling);

    isTakingHit = true;
    runAction(sequence(puffAway(piece, getClearDelay()),
                       piecesLeft ? sequence(delay(kPuffSeconds), refreshStep()) : shrinkAway(),
                       [this] { didClear(); }));
    reportBeginClear();
    return make<LouversClearResult>(true, piece);
}

// Refuses a cell only while an earlier plane hit on it is under way. With a chain of A, B, C, a
// hit on A removes C and is stored as A to C; a hit on B may then remove B at once.
LouversClearResult* CottonSprite::clearByPlane(int row, int col, float clearDelay) {
    const Cell hitCell{row, col};
    if (getData()->getAllCottons().empty() || planeHits.contains(hitCell)) return nullptr;
    const Cell piece = takeTail(clearDelay);
    setStatus(ElementStatus::Peeling);
    // Has to come before the entry in planeHits, which makes the chain busy and would silence the
    // report.
    if (!isBusy()) reportBeginClear();

    planeHits[hitCell] = piece;
    runAction(
        sequence(puffAway(piece, clearDelay), after(kPuffSeconds, [this, hitCell] { didClearByPlane(hitCell); })));
    return make<LouversClearResult>(true, piece);
}

// The chain must not be empty, which both callers check. The Clearing status set here holds during
// scoring and collecting; callers change it to Peeling afterwards where needed.
Cell CottonSprite::takeTail(float collectDelay) {
    setIsLock(true);
    setStatus(ElementStatus::Clearing);
    scoreItself();
    rules().checkElementCanBeCollected(this, collectDelay);
    const Cell tail = getData()->getAllCottons().back()->getCell();
    getData()->removeTailCotton();
    return tail;
}

Action* CottonSprite::puffAway(Cell piece, float wait) {
    return after(wait, [this, piece] {
        // Set when the wait ends, not when the hit is accepted: overlapping hits share this field,
        // and willClear reads it straight away.
        lastCleared = piece;
        willClear();
    });
}

void CottonSprite::willClear() {
    ClearableSprite::willClear();
    rules().playSpineAnimation(GameAnimation::Cotton, container->toWorld(cellInContainer(lastCleared)));
    if (Node* piece = container->getChildByTag(GameKey::getKey(lastCleared))) piece->runAction(shrinkAway());
}

void CottonSprite::didClear() {
    isTakingHit = false;
    // With plane hits still running, the last didClearByPlane finishes the job instead.
    if (isBusy()) return;
    // A plane may have taken the last piece and left the status at Peeling, so the chain itself
    // decides.
    if (getData()->getAllCottons().empty()) setStatus(ElementStatus::Clearing);
    ClearableSprite::didClear();
}

void CottonSprite::didClearByPlane(Cell hitCell) {
    const auto hit = planeHits.find(hitCell);
    if (hit == planeHits.end()) return;
    container->removeChildByTag(GameKey::getKey(hit->second));
    // Erased before the busy check, or this hit's own entry would keep the chain busy for good.
    planeHits.erase(hit);
    if (isBusy()) return;

    unlock();
    setStatus(getData()->getAllCottons().empty() ? ElementStatus::Gone : ElementStatus::Idle);
    if (didClearCallback) didClearCallback(this);
}

}  // namespace game
