/*
 * Passes a clear on one cell to what covers, shares or borders it: louvres, clouds, shrubs,
 * boards, ice and the spreads of the jam layer. triggerClear takes a hit that arrives at a cell,
 * while clearInOtherLayerWhenCandyClear starts from a piece that is on its way out. Layers are
 * looked up on the playing page when needed, and a missing one counts as nothing to hit. When a
 * louvre or cloud gives way, the candy layer normally hears of it kUncoverTime after the hit,
 * through laterInThisMove.
 */
#include "game/board/CandyLayer.h"
#include "game/board/GameController.h"
#include "game/board/PageLayers.h"
#include "game/config/CellShapes.h"
#include "game/config/elements/CoverCfgs.h"
#include "game/data/level/GameData.h"
#include "game/data/level/RoleData.h"
#include "game/data/level/TileData.h"
#include "game/data/level/elements/ElementDatas.h"
#include "game/elements/covers/JamLayer.h"
#include "game/elements/covers/LouversLayer.h"
#include "game/elements/obstacles/BoardLayer.h"
#include "game/elements/obstacles/BoardSprite.h"
#include "game/elements/obstacles/CloudLayer.h"
#include "game/elements/obstacles/ShrubLayer.h"
#include "game/elements/pieces/PlaneSprite.h"
#include "game/level/RoleSprite.h"
#include "game/level/TargetSprite.h"

namespace game {

namespace {

/// From the hit on a cover until the cell under it is back in play.
constexpr float kUncoverTime = 0.45f;
/// The side of the square that a maltose box sprays: itself and a ring of one cell.
constexpr int kSpraySide = 4;

constexpr auto kBottomEdge = ElementsLayerType::BoardBottom;
constexpr auto kRightEdge = ElementsLayerType::BoardRight;

bool isPlane(ClearCause cause) { return cause == ClearCause::PlaneRow || cause == ClearCause::PlaneColumn; }

// The edge picks the layer, and the cell is the owner of the board on it. The delay goes in
// through the board's data before the clear starts, because clear and clearCompletely take none.
void hitBoard(ElementsLayerType edge, Cell cell, float delay, bool completely) {
    auto* layer = playingLayer<BoardLayer>(edge);
    auto* board = layer ? layer->getSprite<BoardSprite>(cell) : nullptr;
    if (!board) return;
    board->getClearableElementData()->setClearDelay(delay);
    if (completely) {
        board->clearCompletely();
    } else {
        board->clear();
    }
}

bool isCovered(Cell cell) {
    const TileData* tile = rules().getTileData(cell.row, cell.col);
    return tile && tile->getIsCovered();
}

/// Hits the boards of a cell that face where the clear comes from.
void hitFacingBoards(Cell cell, Cell from, float delay, ClearCause cause) {
    // A board is spared when the cells on both of its sides are covered; one open side is enough
    // for the hit. A cell without tile data counts as open.
    const auto hitUnlessCovered = [&](ElementsLayerType edge, Cell owner) {
        const Cell beyond = stepFrom(owner, edge == kBottomEdge ? Direction::Down : Direction::Right);
        if (!isCovered(owner) || !isCovered(beyond)) hitBoard(edge, owner, delay, isPlane(cause));
    };
    // With from equal to cell, neither comparison below holds, so a full-board sweep hits the
    // bottom and right boards that a cell owns and does not reach back to its neighbours' boards.
    if (cause == ClearCause::FullBoard) from = cell;
    const bool both = cause == ClearCause::Bomb || cause == ClearCause::FullBoard;
    if (both || cause == ClearCause::Column || cause == ClearCause::PlaneColumn) {
        // The board between two rows belongs to the upper cell. A column clear from row 5 that
        // reaches row 7 hits the bottom board of row 6, while at row 3 it hits the bottom board of
        // row 3 itself.
        hitUnlessCovered(kBottomEdge, cell.row > from.row ? stepFrom(cell, Direction::Up) : cell);
    }
    if (both || cause == ClearCause::Row || cause == ClearCause::PlaneRow) {
        hitUnlessCovered(kRightEdge, cell.col > from.col ? stepFrom(cell, Direction::Left) : cell);
    }
}

// These causes do not travel along a line, and hitFacingBoards ignores them, so the boards on all
// four sides are hit through hitBoardsAround instead.
bool breaksBoardsAround(ClearCause cause) {
    return cause == ClearCause::Match || cause == ClearCause::SameColor || cause == ClearCause::Hammer ||
           cause == ClearCause::Missile;
}

void hitBoardsAround(Cell cell, float delay) {
    hitBoard(kBottomEdge, stepFrom(cell, Direction::Up), delay, false);
    hitBoard(kBottomEdge, cell, delay, false);
    hitBoard(kRightEdge, stepFrom(cell, Direction::Left), delay, false);
    hitBoard(kRightEdge, cell, delay, false);
}

void uncoverLater(const LouversClearResult& result, float delay) {
    CandyLayer* board = rules().getPlayingCandyLayer();
    if (!board || !result.getIsClear()) return;
    const Cell freed{result.getClearRow(), result.getClearCol()};
    board->laterInThisMove(delay + kUncoverTime, [board, freed] { board->uncoveredTiles(freed); });
}

// A non-null result means that a louvre took the hit, even if it did not open; uncoverLater then
// does nothing unless getIsClear is set.
bool hitLouvres(Cell cell, float delay, ClearCause cause) {
    auto* louvres = playingLayer<LouversLayer>(ElementsLayerType::Louvers);
    const LouversClearResult* result = louvres ? louvres->clear(cell.row, cell.col, delay, cause) : nullptr;
    if (result) uncoverLater(*result, delay);
    return result != nullptr;
}

/// The layer of jam, butter and maltose, which a page gets when it first needs one.
JamLayer* spreadLayer() {
    GamePageLayer* page = rules().getPlayingPage();
    if (page && !page->getElementLayer(ElementsLayerType::Jam)) page->addElementLayer(ElementsLayerType::Jam);
    return playingLayer<JamLayer>(ElementsLayerType::Jam);
}

void wantOneMore(RoleSprite* guest) {
    if (TargetSprite* target = guest ? guest->getTargetSprite() : nullptr) target->targetIncrease();
}

}  // namespace

bool GameController::triggerClear(int row, int col, float delay, ClearCause cause, int fromRow, int fromCol) {
    if (!isRunning() || cause == ClearCause::NearOther) return false;
    // The first cover that takes the hit stops the chain: a cloud is tried only where no louvre
    // answered, and a shrub only after both. Boards are hit either way.
    const bool taken = hitLouvres({row, col}, delay, cause) || clearCloud(row, col, delay, isPlane(cause), false) ||
                       clearShrub(row, col, delay, isPlane(cause));
    hitFacingBoards({row, col}, {fromRow, fromCol}, delay, cause);
    return taken;
}

void GameController::clearInOtherLayerWhenCandyClear(ElementSprite* sprite) {
    if (!isRunning() || !sprite) return;
    const ElementData* element = sprite->getElementData();
    const ElementStatus status = element->getElementStatus();
    const bool isGoing = status == ElementStatus::Clearing || status == ElementStatus::BecomingSpecial;
    // Hats and planes pass whatever their status; other pieces must be clearing or turning
    // special.
    if (!isGoing && !element->is<HatData>() && !element->is<PlaneData>()) return;

    const auto* clearable = elementCast<ClearableElementData>(element);
    float delay = clearable ? clearable->getClearDelay() : 0.0f;
    // A plane's take-off delay replaces its clear delay, so jam and ice on its cell react when it
    // leaves.
    if (const auto* plane = spriteCast<PlaneSprite>(sprite)) delay = plane->getTakeOffDelay();

    const Cell cell = element->getCell();
    if (element->getCanSpreadJam()) addJamDirectly(cell.row, cell.col, delay, element->getSpreadJamVerticalAni());
    clearIce(cell.row, cell.col, delay);
    if (element->is<CandyData>() && breaksBoardsAround(clearable->getClearCause())) hitBoardsAround(cell, delay);
}

void GameController::addJamDirectly(int row, int col, float delay, bool verticalAni) {
    if (!holdsSpreads(row, col)) return;
    if (JamLayer* spreads = spreadLayer()) spreads->addJam(row, col, delay, verticalAni);
}

void GameController::clearIce(int row, int col, float delay) {
    // Looks the layer up without creating it, unlike addJamDirectly: without a jam layer there is
    // no ice to clear.
    auto* spreads = playingLayer<JamLayer>(ElementsLayerType::Jam);
    const TileData* tile = spreads ? getTileData(row, col) : nullptr;
    if (tile && !tile->isHole()) spreads->clearIce(row, col, delay);
}

void GameController::addMaltoseFromBox(int row, int col, float delay) {
    if (!isRunning()) return;
    MaltoseData sample;
    sample.setMaltoseLevel(1);

    // The target counted a full spray for this box; now it counts the cells that were really sprayed.
    RoleData* guest = firstGuestWanting(&sample);
    if (TargetItemData* target = guest ? guest->getTargetItem() : nullptr) {
        // Takes off the full 4 * 4 = 16 at once, and each cell that accepts maltose then calls
        // wantOneMore. If 11 cells accept, there are 11 such calls.
        target->setTargetCollectNum(target->getTargetCollectNum() - kSpraySide * kSpraySide);
    }
    // The given row and col are the box's top-left cell: for (3, 3) the square runs over rows 2 to
    // 5 and columns 2 to 5.
    for (const Cell cell : rectangleCells({row - 1, col - 1}, kSpraySide, kSpraySide)) {
        const TileData* tile = getTileData(cell.row, cell.col);
        const ElementData* piece = getElementData(cell.row, cell.col, ElementsLayerType::Candy);
        if (!tile || tile->isHole()) continue;
        if (piece && !MaltoseCfg::canExistWithInCandyLayer(piece->getElementType())) continue;
        JamLayer* spreads = spreadLayer();
        if (spreads && spreads->addMaltose(cell.row, cell.col, delay)) wantOneMore(spriteOfGuest(guest));
    }
}

// Returns true for a status other than Idle, so a cloud can take a hit without going away; the
// tiles are uncovered when the status is Clearing. uncoverNow skips the wait of kUncoverTime.
bool GameController::clearCloud(int row, int col, float delay, bool completely, bool uncoverNow) {
    CloudLayer* clouds = getCloudLayer();
    const ElementStatus status = clouds ? clouds->clearCloud(row, col, delay, completely) : ElementStatus::Idle;
    CandyLayer* board = status == ElementStatus::Clearing ? getPlayingCandyLayer() : nullptr;
    if (board && uncoverNow) {
        board->uncloudedTiles({row, col});
    } else if (board) {
        board->laterInThisMove(delay + kUncoverTime, [=] { board->uncloudedTiles({row, col}); });
    }
    return status != ElementStatus::Idle;
}

bool GameController::clearShrub(int row, int col, float delay, bool completely) {
    ShrubLayer* shrubs = getShrubLayer();
    return shrubs && shrubs->clearShrub(row, col, delay, completely);
}

void GameController::uncoverShrub(int row, int col) {
    if (CandyLayer* board = getPlayingCandyLayer()) board->unshrubedTiles({row, col});
}

void GameController::clearLouverInPath(int row, int col, float delay, Direction direction) {
    auto* louvres = playingLayer<LouversLayer>(ElementsLayerType::Louvers);
    if (!louvres) return;
    for (const auto& result : louvres->clearInPath(row, col, delay, direction)) uncoverLater(*result, delay);
}

void GameController::uncoverPicnic(PicnicData* picnic, float delay) {
    CandyLayer* board = getPlayingCandyLayer();
    if (!board || !picnic) return;
    // Registered now rather than in the callback, so the board knows of the picnic during the
    // delay. The RefPtr below keeps the picnic's data alive until the callback has run.
    board->addClearingPicnic();
    board->laterInThisMove(delay, [board, cloth = RefPtr(picnic)] { board->uncoverTilesWithPicnic(cloth); });
}

void GameController::checkAndSpreadButter() {
    if (!isRunning() || !currentGameData->getButterWillSpread()) return;
    // Lowered before the spread is tried, so one request gives at most one spread, even when the
    // page has no jam layer.
    currentGameData->setButterWillSpread(false);
    auto* spreads = playingLayer<JamLayer>(ElementsLayerType::Jam);
    if (spreads && spreads->spreadButter()) wantOneMore(getFirstRoleSpriteCollectButter());
}

void GameController::spreadButterFromBottle(int row, int col) {
    if (JamLayer* spreads = spreadLayer()) spreads->spreadButterFromBottle(row, col);
}

}  // namespace game
