/*
 * Starts, halts and resumes the movement of pieces between cells. New pieces and moved ones are
 * given a path and then entered by listFall in refill.movingSprites, under the key of the cell
 * they are bound for. A halt shifts a piece from there to refill.pausedSprites, and a resume lists
 * it again. The map is keyed by cell, so an entry must be erased before the sprite's cell changes.
 */
#include <algorithm>

#include "game/board/CandyLayer.h"
#include "game/board/GameController.h"
#include "game/board/Hit.h"
#include "game/config/CellShapes.h"
#include "game/data/level/TileData.h"
#include "game/data/level/elements/CollectibleData.h"
#include "game/data/player/ConstantRes.h"
#include "game/elements/ElementSpriteCreator.h"
#include "game/elements/MoveableSprite.h"
#include "game/ui/DirectionToVec2.h"

namespace game {

namespace {

RefPtr<TilePos> waypoint(const ElementLayer& layer, Cell cell) {
    auto point = makeOwned<TilePos>(cell.row, cell.col);
    point->setPosition(layer.getTilePos(cell));
    return point;
}

}  // namespace

void CandyLayer::createNewElement(int row, int col) {
    TileData* tile = rules().getTileData(row, col);
    ElementData* element = tile ? rules().createNewElementDataIn(row, col) : nullptr;
    auto* piece = spriteCast<MoveableSprite>(element ? ElementSpriteCreator::createElementSprite(element) : nullptr);
    // Covers a missing tile, a missing record and a sprite that cannot move; the board is not
    // touched in these cases.
    if (!piece) return;

    bindCallbacks(piece);
    occupyCell(piece);
    // The piece already holds its cell but is drawn where the tile is fed from, and travels in
    // from there.
    piece->place(Anchor::Center, getTilePos(tile->getDirectRepairFrom()));
    clip(piece);

    // Paths list the destination first. A new piece comes from no other cell, so both points are
    // its own.
    const TilePosList path{waypoint(*this, {row, col}), waypoint(*this, {row, col})};
    path.front()->setEnterDirection(tile->getInDirection());
    piece->moveAlongPath(path);
    piece->setVisible(false);
    piece->setIsMovingToEnter(true);
    piece->setDirection(DirectionToVec2::getVec2WithDirection(tile->getInDirection()));
    if (tile->getTileType() == TileType::Entry) {
        // A stream of new pieces keeps the speed of the one before.
        piece->setMoveVelocity(tile->getSavedMoveVelocityForEnter());
        // The saved speed serves one piece. Unless it is saved anew, the next piece starts at the
        // normal speed.
        tile->setSavedMoveVelocityForEnter(ConstantRes::getElementStartMoveVelocity());
    }
    listFall(piece);
}

void CandyLayer::moveElementSpriteTo(MoveableSprite* sprite, int row, int col) {
    if (!sprite) return;
    // Keeps the sprite alive while it is taken out of the map and out of its old cell.
    const RefPtr held(sprite);
    TileData* from = rules().getTileData(sprite->getRow(), sprite->getCol());
    const TileData* to = rules().getTileData(row, col);
    // Must come while the sprite still knows its old cell. It also happens when the move is
    // refused below, so the sprite is then no longer listed as moving.
    refill.movingSprites.erase(GameKey::getKey(sprite->getCell()));
    if (!from || !to) return;
    // A drink that has reached its exit does not fall on.
    if (from->getTileType() == TileType::DrinkExit && sprite->getElementData()->is<DrinkData>()) return;

    const TilePosList path{waypoint(*this, to->getCell()), waypoint(*this, from->getCell())};
    // The two ends of a portal are marked separately: the first test marks the arrival, the second
    // the departure.
    if (from->getExitPortalTileData() == to) {
        path.front()->setIsPortal(true);
        path.front()->setEnterDirection(to->getInDirection());
    }
    if (to->getEnterPortalTileData() == from) {
        path.back()->setIsPortal(true);
        path.back()->setExitDirection(from->getOutDirection());
    }
    sprite->moveAlongPath(path);

    // The old cell is given up before the new one is taken, and is then queued as empty so that
    // another piece can follow.
    vacateCell(from->getCell());
    occupyCell(sprite);
    addTileDataToEmptyVector(from);
    listFall(sprite);
    isReparing = true;
}

void CandyLayer::listFall(MoveableSprite* sprite) {
    refill.movingSprites[GameKey::getKey(sprite->getCell())] = sprite;
    // Refreshed for the new cell, since a fall can carry a piece under a cloud or out of it.
    sprite->getElementData()->setIsClouded(rules().isClouded(sprite->getRow(), sprite->getCol()));
    isNeedCheck = true;
}

void CandyLayer::elementStopRepairIgnoreAnything(MoveableSprite* sprite, bool onlyNearCell) {
    if (!sprite || !sprite->getIsLock() || sprite->getStatus() != ElementStatus::Moving) return;
    const float distance = sprite->getPosition().distance(getTilePos(sprite->getCell()));
    // With a tile of 80 points, a piece 40 points or more from its cell's centre falls on when
    // onlyNearCell is set.
    if (onlyNearCell && distance >= ConstantRes::getTileSize() / 2) return;

    refill.pausedSprites.emplace_back(sprite);
    refill.movingSprites.erase(GameKey::getKey(sprite->getCell()));
    sprite->pauseMoving();
}

void CandyLayer::elementResumeRepair(MoveableSprite* sprite) {
    if (!sprite || !sprite->getIsMovingPaused()) return;
    sprite->setIsMovingPaused(false);
    // Status and lock are restored to what elementStopRepairIgnoreAnything demands, so the piece
    // can be halted again.
    sprite->setStatus(ElementStatus::Moving);
    sprite->setIsLock(true);
    listFall(sprite);
    isReparing = true;
}

void CandyLayer::resumeSparedFalls() {
    // A piece that was stopped for a hit and then refused it would hang between two cells.
    for (MoveableSprite* piece : std::exchange(refill.pausedSprites, {})) {
        if (isFree(piece) && isOnBoard(piece)) elementResumeRepair(piece);
    }
}

}  // namespace game
