/*
 * Puts what lay under a cover, a cloud or a shrub back into play once that is gone. The flags on
 * the tile and the records are dropped first, then the locks are lifted, and then the piece is
 * tried for a match. Lifting a cover or a shrub also reopens the cell for refilling, which lifting
 * a cloud does not.
 */
#include "game/board/CandyLayer.h"
#include "game/board/GameController.h"
#include "game/data/level/TileData.h"
#include "game/elements/EffectSprite.h"
#include "game/elements/obstacles/CloudLayer.h"
#include "game/elements/obstacles/ShrubLayer.h"

namespace game {

namespace {

ElementSprite* spriteIn(const ElementLayer* layer, Cell cell) {
    return layer ? layer->getElementSprite(cell) : nullptr;
}

/// Lifts the lock that a cover has kept on a sprite. That of a fall or a hit is not the cover's to lift.
void bringIntoPlay(ElementSprite* sprite) {
    if (sprite->getStatus() == ElementStatus::Idle) sprite->unlock();
    if (auto* special = spriteCast<EffectSprite>(sprite)) special->showSparkle(rules().isDoubleButterfly());
}

}  // namespace

bool CandyLayer::liftCover(Cell cell) {
    if (TileData* tile = rules().getTileData(cell.row, cell.col)) tile->setIsCovered(false);
    // A cloud or shrub may itself lie under the cover, so it is freed along with the piece.
    for (ElementSprite* cover : {spriteIn(rules().getCloudLayer(), cell), spriteIn(rules().getShrubLayer(), cell)}) {
        if (!cover) continue;
        cover->getElementData()->setIsCovered(false);
        bringIntoPlay(cover);
    }

    ElementSprite* piece = getElementSprite(cell);
    if (!piece) return false;
    piece->getElementData()->setIsCovered(false);
    // A piece still under a shrub stays locked and false keeps it out of matching; unshrubedTiles
    // frees it later.
    if (piece->getElementData()->getIsShrubed()) return false;
    bringIntoPlay(piece);
    return true;
}

void CandyLayer::uncoveredTiles(Cell cell) {
    // The cell is reopened even when no piece came free, since it may be empty and waiting to be
    // filled.
    if (liftCover(cell)) clearMatch(markMatchThrough(getElementSprite(cell)), true);
    reopenCell(cell);
}

void CandyLayer::uncloudedTiles(Cell cell) {
    if (ElementSprite* shrub = spriteIn(rules().getShrubLayer(), cell)) {
        shrub->getElementData()->setIsClouded(false);
        bringIntoPlay(shrub);
    }
    if (ElementSprite* piece = getElementSprite(cell)) {
        piece->getElementData()->setIsClouded(false);
        // The piece's lock is left alone here; only its clouded flag changes before the match is
        // tried.
        clearMatch(markMatchThrough(piece), true);
    }
}

void CandyLayer::unshrubedTiles(Cell cell) {
    // checkIfStopJamSpreading reads this flag, so jam is kept out until it is dropped.
    if (TileData* tile = rules().getTileData(cell.row, cell.col)) tile->setIsShrubed(false);
    if (ElementSprite* piece = getElementSprite(cell)) {
        piece->getElementData()->setIsShrubed(false);
        bringIntoPlay(piece);
        clearMatch(markMatchThrough(piece), true);
    }
    reopenCell(cell);
    isNeedCheck = true;
}

void CandyLayer::reopenCell(Cell cell) {
    queueIfOpen(rules().getTileData(cell.row, cell.col));
    isReparing = true;
    releaseWoolBlockedAt(cell);
}

}  // namespace game
