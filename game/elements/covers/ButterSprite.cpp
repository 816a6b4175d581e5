/*
 * Clears butter with one hit and decides where more may grow. A hit that counts also records in
 * the current game data that the butter will not spread. For growth, canSpreadNow asks
 * getCanSpreadTile, which tests the four neighbours with ifCanSpreadTile.
 */
#include "game/elements/covers/ButterSprite.h"

#include <algorithm>
#include <array>

#include "game/board/GameController.h"
#include "game/config/CellShapes.h"
#include "game/data/level/ElementsLayerData.h"
#include "game/data/level/GameData.h"
#include "game/data/level/TileData.h"

namespace game {

namespace {

/// The pieces that butter creeps under.
constexpr std::array kLoosePieces{ElementType::Candy, ElementType::Balloon, ElementType::Nut, ElementType::MatchaBottle,
                                  ElementType::Drink};

}  // namespace

void ButterSprite::clear() {
    if (!beginHit(Jam::Ignored)) return;
    if (GameData* run = rules().getCurrentGameData()) run->setButterWillSpread(false);
    offerToCollectors();
    runClear(scaleTo(0.1f, 1.05f), scaleTo(0.15f, 0));
    reportBeginClear();
}

void ButterSprite::willClear() {
    ClearableSprite::willClear();
    rules().playAnimation(GameAnimation::ButterClear, getWorldCenter());
}

// Newly grown butter is locked until its animation ends, and so cannot spread before that.
bool ButterSprite::canSpreadNow() const { return !getIsLock() && getData()->isIdle() && !getCanSpreadTile().empty(); }

TilePosList ButterSprite::getCanSpreadTile() const {
    TilePosList cells;
    // Diagonal neighbours do not count. An empty list means that the butter is hemmed in.
    for (const Direction side : {Direction::Down, Direction::Up, Direction::Right, Direction::Left}) {
        const auto [row, col] = stepFrom(getCell(), side);
        if (ifCanSpreadTile(row, col, false)) appendTilePos(cells, row, col);
    }
    return cells;
}

bool ButterSprite::ifCanSpreadTile(int row, int col, bool allowEmpty) {
    // Outside the window too: growing over another cover would strand its sprite.
    const ElementsLayerData* covers = rules().getElementsLayerData(ElementType::Butter);
    if (covers && covers->getElementData(row, col)) return false;
    const TileData* tile = rules().getTileData(row, col);
    if (!tile || tile->getIsCovered() || tile->getIsShrubed() || tile->isHole()) return false;
    const ElementData* piece = rules().getElementData(row, col, ElementType::Candy);
    // With no piece in the cell, the caller decides. With one, allowEmpty has no say and the piece
    // must be of a loose kind.
    if (!piece) return allowEmpty;
    return std::ranges::find(kLoosePieces, piece->getElementType()) != kLoosePieces.end();
}

}  // namespace game
