/*
 * Keeps the sprites, the data and the empty-tile queue of the board's cells in step. A piece joins
 * in two steps: addPiece puts it in the scene with its callbacks, and occupyCell makes it the
 * owner of its cell. vacateCell undoes only the second, so the sprite has to be taken from its
 * parent separately. Cells left open are then queued and isReparing is raised.
 */
#include "engine/action/Actions.h"
#include "game/board/CandyLayer.h"
#include "game/board/GameController.h"
#include "game/data/level/TileData.h"
#include "game/elements/MoveableSprite.h"
#include "game/elements/obstacles/WoolSprite.h"

namespace game {

// The call is counted from now until it runs, so other code can tell that the move still has work
// to come.
void CandyLayer::laterInThisMove(float seconds, std::function<void()> function) {
    ++pending.delayedCallCount;
    isNeedCheck = true;
    runAction(after(seconds, [this, function = std::move(function)] {
        // Lowered before the call, so the function sees only the other waiting calls and can count
        // a new one itself.
        --pending.delayedCallCount;
        function();
    }));
}

bool CandyLayer::isOnBoard(const ElementSprite* sprite) const {
    // Compares with the owner of the cell, so a replaced piece that is still fading out in the
    // scene does not count.
    return sprite && getElementSprite(sprite->getCell()) == sprite;
}

void CandyLayer::bindCallbacks(ElementSprite* sprite) {
    if (auto* clearable = spriteCast<ClearableSprite>(sprite)) {
        clearable->beginClearCallback = [this](auto* piece) { clearableSpriteBeginClear(piece); };
        clearable->willClearCallback = [this](auto* piece) { clearableSpriteWillClear(piece); };
        clearable->didClearCallback = [this](auto* piece) { clearableSpriteDidClear(piece); };
    }
    if (auto* moveable = spriteCast<MoveableSprite>(sprite)) {
        moveable->exchangeDoneCallback = [this](auto* piece) { moveableSpriteExchangeDone(piece); };
        moveable->enterFinishedCallback = [this](auto* piece) { newElementFinishEnter(piece); };
        moveable->beginPortalCallback = [this](auto* piece, auto* mirror) { elementBeginPortal(piece, mirror); };
        moveable->endPortalCallback = [this](auto* piece, auto* mirror) { elementEndPortal(piece, mirror); };
    }
}

void CandyLayer::addPiece(ElementSprite* sprite) {
    bindCallbacks(sprite);
    sprite->place(Anchor::Center, getTilePos(sprite->getCell()));
    addChild(sprite, getElementZOrder(sprite));
}

void CandyLayer::occupyCell(ElementSprite* sprite) {
    // Sprite and data are written together and replace what the cell held; changing just one would
    // let the two disagree.
    allElementSprites.set(GameKey::getKey(sprite->getCell()), sprite);
    elementsLayerData->setElementData(sprite->getRow(), sprite->getCol(), sprite->getElementData());
}

void CandyLayer::vacateCell(Cell cell) {
    elementsLayerData->removeElementData(cell.row, cell.col);
    allElementSprites.erase(GameKey::getKey(cell));
}

void CandyLayer::queueCell(Cell cell) {
    addTileDataToEmptyVector(rules().getTileData(cell.row, cell.col));
    isReparing = true;
}

void CandyLayer::queueIfOpen(TileData* tile) {
    // Tiles that are holes, covered or shrubed are passed over, and so is null. The caller has to
    // raise isReparing itself.
    if (!tile || tile->isHole() || tile->getIsCovered() || tile->getIsShrubed()) return;
    if (elementsLayerData->InCurArea(tile->getRow(), tile->getCol()) && !getElementSprite(tile->getCell())) {
        addTileDataToEmptyVector(tile);
    }
}

void CandyLayer::queueOpenTiles() {
    elementsLayerData->forEachCurCell([this](int row, int col) { queueIfOpen(rules().getTileData(row, col)); });
    isReparing = true;
}

void CandyLayer::releaseWoolBlockedAt(Cell cell) {
    // Several wool pieces can wait for the same cell. All of them are unblocked and forgotten
    // before moveWool runs once for the lot.
    const auto [first, last] = wool.blockedWoolSprites.equal_range(GameKey::getKey(cell));
    if (first == last) return;
    for (auto blocked = first; blocked != last; ++blocked) blocked->second->setIsBlocked(false);
    wool.blockedWoolSprites.erase(first, last);
    moveWool(false);
}

}  // namespace game
