/*
 * Fills empty cells with new or moving pieces and brings falling pieces to rest. Tiles to fill
 * wait in refill.emptyTiles, while refill.forbiddenTiles holds those closed for a time, which are
 * not queued until they reopen. On each call handleRepair reopens tiles, advances the falls and
 * runs checkEmptyTiles. Only then does it land the arrived pieces, because a piece at the end of
 * its path may have been given a new one.
 */
#include <algorithm>
#include <ranges>

#include "game/board/CandyLayer.h"
#include "game/board/GameController.h"
#include "game/board/Hit.h"
#include "game/data/level/TileData.h"
#include "game/elements/MoveableSprite.h"
#include "game/ui/DirectionToVec2.h"

namespace game {

namespace {

using Tiles = std::vector<TileData*>;

/// More than any window needs. Tiles that feed each other in a ring might otherwise never agree on which are dead.
constexpr int kMostRefillPasses = 200;

// Returns a copy of the values, so callers can erase from the map while they loop.
Tiles tilesOf(const std::map<int, TileData*>& byKey) {
    const auto tiles = std::views::values(byKey);
    return {tiles.begin(), tiles.end()};
}

auto countDead(const Tiles& tiles) { return std::ranges::count_if(tiles, &TileData::getIsDeadTile); }

}  // namespace

void CandyLayer::addTileDataToEmptyVector(TileData* tile) {
    if (!tile) return;
    const int key = GameKey::getKey(tile->getCell());
    if (refill.forbiddenTiles.contains(key)) return;
    // A tile queued again starts as alive; the next search for a source decides afresh.
    tile->setIsDeadTile(false);
    refill.emptyTiles[key] = tile;
}

void CandyLayer::checkEmptyTiles() {
    const auto tryToFill = [this](TileData* tile, bool allowSide) {
        const bool isPutOff = checkAndRepairOneTile(tile, allowSide);
        // Looks at the cell itself instead of the result, because false can also mean that nothing
        // could be moved in.
        if (getElementSprite(tile->getCell())) refill.emptyTiles.erase(GameKey::getKey(tile->getCell()));
        return isPutOff;
    };

    Tiles work = tilesOf(refill.emptyTiles);
    Tiles deferred;
    for (int pass = 0; !work.empty() && pass < kMostRefillPasses; ++pass) {
        const Tiles known = tilesOf(refill.emptyTiles);
        const auto deadBefore = countDead(work);

        // Straight falls and new pieces come before slides from the side.
        for (TileData* tile : work) {
            // The deferred list lasts over all passes, so each tile is added once. Trying one that
            // has since been filled does no harm, as checkAndRepairOneTile returns at once.
            if (tryToFill(tile, false) && std::ranges::count(deferred, tile) == 0) deferred.push_back(tile);
        }
        for (TileData* tile : deferred) tryToFill(tile, true);

        // A tile that dies or revives changes the sources of others. Otherwise only the newly emptied need a look.
        const bool areRoutesSettled = countDead(work) == deadBefore;
        work = tilesOf(refill.emptyTiles);
        // Suppose A and B were empty and a piece moves from C to A. With settled routes only C is
        // looked at next; if the number of dead tiles changed, B is tried again too.
        if (areRoutesSettled) std::erase_if(work, [&](TileData* tile) { return std::ranges::count(known, tile) > 0; });
    }
}

// True means just one thing: a source exists, but it lies to the side and allowSide is off.
// Filled, dead and blocked tiles all give false.
bool CandyLayer::checkAndRepairOneTile(TileData* tile, bool allowSide) {
    if (!tile || tile->isHole() || getElementSprite(tile->getCell())) return false;
    if (tile->getTileType() == TileType::Entry) {
        createNewElement(tile->getRow(), tile->getCol());
        return false;
    }

    const TileData* source = rules().getRepairFromTileData(tile);
    tile->setIsDeadTile(!source);
    if (!source) return false;
    if (!allowSide && source->getCell() != tile->getDirectRepairFrom()) return true;

    auto* piece = getSprite<MoveableSprite>(source->getCell());
    // If the source is empty, or its piece is locked, paused or unable to move, the tile stays
    // empty and alive for a later try.
    if (piece && !piece->getIsLock() && !piece->getIsMovingPaused() && piece->getElementData()->getCanMove()) {
        moveElementSpriteTo(piece, tile->getRow(), tile->getCol());
    }
    return false;
}

void CandyLayer::handleRepair(float dt) {
    reopenTiles(dt);
    resumeSparedFalls();
    const SpriteList<MoveableSprite> arrived = advanceFalls(dt);
    if (isReparing) checkEmptyTiles();

    // Those that were given no further path have landed.
    for (MoveableSprite* piece : arrived) {
        if (piece->getStatus() != ElementStatus::Stopped) continue;
        refill.movingSprites.erase(GameKey::getKey(piece->getCell()));
        piece->stopMoveAndResetMoveData();
    }
    // A second loop, so that all pieces arriving together have left movingSprites before the first
    // match is looked for.
    for (MoveableSprite* piece : arrived) {
        checkMatchWhileEndMoveAndChange(piece);
        // A piece that is no longer free, or that waits for its match, does not bounce.
        if (!isFree(piece) || std::ranges::count(recheckSprites, RefPtr<ElementSprite>(piece)) > 0) continue;
        const TileData* tile = rules().getTileData(piece->getRow(), piece->getCol());
        piece->rebound(tile ? -DirectionToVec2::getVec2WithDirection(tile->getInDirection()) : Vec2{});
    }
}

SpriteList<MoveableSprite> CandyLayer::advanceFalls(float dt) {
    SpriteList<MoveableSprite> arrived;
    for (const auto& [key, piece] : refill.movingSprites) {
        piece->updateForMoving(dt);
        // Arrived pieces are only collected here. They stay in movingSprites during the loop, and
        // handleRepair erases those that have landed.
        if (!piece->getRepairPath().empty()) continue;
        piece->stopMoveWithoutResetData();
        arrived.push_back(piece);
    }
    return arrived;
}

void CandyLayer::forbiddenTileTemporary(int row, int col, float seconds) {
    TileData* tile = rules().getTileData(row, col);
    if (!tile) return;
    const bool isNew = refill.forbiddenTiles.emplace(GameKey::getKey(row, col), tile).second;
    // A tile already closed keeps the longer time: with 0.5 seconds left, a new 0.3 changes
    // nothing. For a newly closed tile, any old duration is ignored.
    tile->setTempForbiddenDuration(isNew ? seconds : std::max(seconds, tile->getTempForbiddenDuration()));
}

void CandyLayer::reopenTiles(float dt) {
    for (TileData* tile : tilesOf(refill.forbiddenTiles)) {
        const float left = tile->getTempForbiddenDuration() - dt;
        tile->setTempForbiddenDuration(std::max(left, 0.0f));
        // Exactly zero still counts as closed. With 0.5 seconds and steps of 0.25, the second call
        // leaves 0 and the third reopens the tile.
        if (left >= 0.0f) continue;
        // The entry must go before the tile is queued, because addTileDataToEmptyVector turns away
        // forbidden keys.
        refill.forbiddenTiles.erase(GameKey::getKey(tile->getCell()));
        queueIfOpen(tile);
        isReparing = true;
    }
}

}  // namespace game
