/*
 * Reads and writes the cells of the page being played: tiles, elements by type or by layer, and
 * the rules on which neighbours or spreads affect each other. A lookup by type first asks
 * ElementCfg for the layer where that type lives, then goes to the page's data. Nothing is cached,
 * so an answer reflects the data at the time of the call. With no page, lookups give null and
 * yes-or-no questions about the page give false.
 */
#include <algorithm>
#include <cstdlib>

#include "game/board/GameController.h"
#include "game/config/elements/ElementCfg.h"
#include "game/data/level/GameData.h"
#include "game/data/level/GamePageData.h"
#include "game/data/level/elements/CollectorData.h"
#include "game/data/level/elements/CoverData.h"
#include "game/level/GameLayer.h"
#include "game/level/GamePageLayer.h"
#include "game/level/TilesLayer.h"

namespace game {

namespace {

/// Boards of this level and above let the hits of neighbouring clears through.
constexpr int kFirstPermeableBoardLevel = 5;

// Jam, ice, maltose and butter are all looked up in the same layer, so the type asked for is what
// tells them apart.
template <class Spread>
bool hasSpread(const GamePageData* page, int row, int col) {
    return page && page->getElement<Spread>(ElementsLayerType::Jam, row, col);
}

// An empty cell does not repel jam. A new element type accepts jam unless it is added to this
// list.
bool repelsJam(const ElementData* element) {
    if (!element) return false;
    switch (element->getElementType()) {
        case ElementType::Crystal:
        case ElementType::Vacuums:
        case ElementType::Globe:
        case ElementType::Laser: return true;
        default: return false;
    }
}

}  // namespace

// Needs the scene but not the run. Without a page the result is a default Vec2, which a caller
// cannot tell from a real position with the same values.
Vec2 GameController::getTilePos(int row, int col) const {
    GamePageLayer* page = currentGamelayer ? currentGamelayer->getPlayingPage() : nullptr;
    return page ? page->getTilesLayer()->getTilePos(row, col) : Vec2{};
}

TilesLayerData* GameController::getTileLayerData() const {
    const GamePageData* page = getPlayingPageData();
    return page ? page->getTilesLayerData() : nullptr;
}

TileData* GameController::getTileData(int row, int col) const {
    const TilesLayerData* tiles = getTileLayerData();
    return tiles ? tiles->getTileData(row, col) : nullptr;
}

ElementsLayerData* GameController::getElementsLayerData(ElementType type, bool rightEdge) const {
    const GamePageData* page = getPlayingPageData();
    return page ? page->getElementsLayerData(ElementCfg::getElementLiveLayer(type, rightEdge)) : nullptr;
}

ElementData* GameController::getElementData(int row, int col, ElementType type, bool rightEdge) const {
    return getElementData(row, col, ElementCfg::getElementLiveLayer(type, rightEdge));
}

ElementData* GameController::getElementData(int row, int col, ElementsLayerType layer) const {
    const GamePageData* page = getPlayingPageData();
    return page ? page->getElement(layer, row, col) : nullptr;
}

// The layer follows from the element itself: a board that is not a bottom one goes to the
// right-edge layer, and for anything else elementCast gives null and the flag stays false. Null is
// ignored and does not empty the cell; removeElementData does that.
void GameController::setElementData(int row, int col, ElementData* element) {
    if (!element) return;
    const auto* board = elementCast<BoardData>(element);
    ElementsLayerData* layer = getElementsLayerData(element->getElementType(), board && !board->getIsBot());
    if (layer) layer->setElementData(row, col, element);
}

// There is no element to inspect here, so the caller must pass rightEdge for a board between
// columns; the default picks the bottom-edge layer.
void GameController::removeElementData(int row, int col, ElementType type, bool rightEdge) {
    if (ElementsLayerData* layer = getElementsLayerData(type, rightEdge)) layer->removeElementData(row, col);
}

// True for a shared side only: (2, 3) and (2, 4) differ by 1, while the diagonal (2, 3) and (3, 4)
// gives 2 and a cell with itself gives 0.
bool GameController::isNearTile(int row1, int col1, int row2, int col2) const {
    return std::abs(row1 - row2) + std::abs(col1 - col2) == 1;
}

bool GameController::isBoarded(int row1, int col1, int row2, int col2) const {
    const GamePageData* page = currentGameData ? currentGameData->getCurrentGamePageData() : nullptr;
    return page && page->isBoarded(row1, col1, row2, col2);
}

bool GameController::isNearByClearStopped(int row1, int col1, int row2, int col2) const {
    const GamePageData* page = currentGameData ? currentGameData->getCurrentGamePageData() : nullptr;
    if (!page || !isNearTile(row1, col1, row2, col2)) return false;
    // A board is stored with the upper or left of its two cells, hence the minimum of both
    // coordinates. For (2, 4) and (2, 3) this looks up BoardRight at (2, 3); for (3, 3) and (2,
    // 3), BoardBottom at (2, 3). The order of the two cells does not matter.
    const auto edge = row1 == row2 ? ElementsLayerType::BoardRight : ElementsLayerType::BoardBottom;
    const auto* board = page->getElement<BoardData>(edge, std::min(row1, row2), std::min(col1, col2));
    // A board of level 4 stops the clear, one of level 5 does not.
    return board && board->getBoardLevel() < kFirstPermeableBoardLevel;
}

bool GameController::isJamed(int row, int col) const { return hasSpread<JamData>(getPlayingPageData(), row, col); }

bool GameController::hasIce(int row, int col) const { return hasSpread<IceData>(getPlayingPageData(), row, col); }

bool GameController::hasMaltose(int row, int col) const {
    return hasSpread<MaltoseData>(getPlayingPageData(), row, col);
}

bool GameController::hasButter(int row, int col) const { return hasSpread<ButterData>(getPlayingPageData(), row, col); }

bool GameController::isClouded(int row, int col) const {
    const GamePageData* page = getPlayingPageData();
    return page && page->isClouded(row, col);
}

bool GameController::hasIceStick(int row, int col) const {
    const ElementsLayerData* sticks = getElementsLayerData(ElementType::IceStick);
    if (!sticks) return false;
    // A stick can cover cells other than the one it is stored under, so a lookup by cell would
    // miss it and all sticks are searched.
    for (auto [key, element] : sticks->getAllElementDataDic()) {
        const auto* stick = elementCast<IceStickData>(element);
        if (stick && stick->isOccupyTile(row, col)) return true;
    }
    return false;
}

// A hole counts as having no tile.
bool GameController::holdsSpreads(int row, int col) const {
    const TileData* tile = getTileData(row, col);
    return tile && !tile->isHole() && tile->getConveyType() == ConveyType::None;
}

// Looks at the tile and the piece, not at what already lies in the jam layer; ask isJamed or
// hasIce for that.
bool GameController::canBeJamed(int row, int col) const {
    return holdsSpreads(row, col) && !repelsJam(getElementData(row, col, ElementsLayerType::Candy));
}

}  // namespace game
