/*
 * Builds a page's floor and works out how pieces travel over it. The constructor makes the tiles,
 * joins them by portal and conveyor links, and then strings the conveyor tiles into belts, so the
 * later steps rely on the earlier ones. Afterwards setToCheckpoint moves the window and can
 * recompute the entry tiles and refill sources that depend on it. getNextTiles follows the flow
 * downstream within that window.
 */
#include "game/data/level/TilesLayerData.h"

#include <algorithm>

#include "game/config/CellShapes.h"
#include "game/config/TilesLayerCfg.h"
#include "game/data/level/CheckpointData.h"

namespace game {

namespace {

Direction clockwise(Direction direction) {
    switch (direction) {
        case Direction::Up: return Direction::Right;
        case Direction::Right: return Direction::Down;
        case Direction::Down: return Direction::Left;
        case Direction::Left: return Direction::Up;
        default: return Direction::None;
    }
}

/// The cell that a tile's pieces flow on to. Without a direction of its own they fall.
Cell downstreamOf(const TileData& tile) {
    if (const TileData* portal = tile.getExitPortalTileData()) return portal->getCell();
    const Cell next = stepFrom(tile.getCell(), tile.getOutDirection());
    return next != tile.getCell() ? next : stepFrom(next, Direction::Down);
}

}  // namespace

TilesLayerData::TilesLayerData(const TilesLayerCfg* cfg) {
    if (!cfg) return;
    for (const auto& [key, tileCfg] : cfg->getAllTileCfgsDic()) {
        tiles.set(GameKey::getKey(tileCfg->getRow(), tileCfg->getCol()), makeOwned<TileData>(tileCfg.get()));
    }
    // Linking needs a pass of its own, because a link may point to a tile that the first loop had
    // not made yet.
    for (const auto& [key, tileCfg] : cfg->getAllTileCfgsDic()) linkTile(*tileCfg);
    buildBelts();
}

void TilesLayerData::linkTile(const TileCfg& cfg) {
    TileData* tile = getTileData(cfg.getRow(), cfg.getCol());
    if (!tile) return;
    tile->setEnterPortalTileData(getTileData(cfg.getEnterTileRow(), cfg.getEnterTileCol()));
    tile->setExitPortalTileData(getTileData(cfg.getExitTileRow(), cfg.getExitTileCol()));
    tile->setEnterConveyTileData(getTileData(cfg.getEnterConveyTileRow(), cfg.getEnterConveyTileCol()));
    tile->setExitConveyTileData(getTileData(cfg.getExitConveyTileRow(), cfg.getExitConveyTileCol()));
}

TileData* TilesLayerData::nextOnBelt(const TileData& tile) const {
    if (tile.getExitConveyTileData()) return tile.getExitConveyTileData();
    const Cell next = stepFrom(tile.getCell(), directionOf(tile.getConveyType()));
    return getTileData(next.row, next.col);
}

void TilesLayerData::buildBelts() {
    std::vector<const TileData*> conveyors;
    for (const auto [key, tile] : tiles) {
        if (tile->getConveyType() != ConveyType::None) conveyors.push_back(tile);
    }
    // The heads of open belts go first: a belt begun in its middle would be built twice over.
    std::vector<const TileData*> fed;
    for (const TileData* tile : conveyors) fed.push_back(nextOnBelt(*tile));
    // Take A, B and C in a row, found in the order B, A, C. Begun at B, one belt would hold B and
    // C, and a second one A, B and C. With A moved to the front, one belt holds all three.
    std::ranges::stable_partition(conveyors, [&](const TileData* tile) { return std::ranges::count(fed, tile) == 0; });

    for (const TileData* tile : conveyors) {
        const auto holdsTile = [&](const ConveyorData* belt) { return belt->hasPos(tile->getRow(), tile->getCol()); };
        // In a closed ring every tile is fed, so none is moved forward; the first one met builds
        // the belt and the others are skipped here.
        if (std::ranges::none_of(belts, holdsTile)) buildBeltFrom(*tile);
    }
}

void TilesLayerData::buildBeltFrom(const TileData& first) {
    ConveyorData* belt = belts.emplace_back(makeOwned<ConveyorData>());
    belt->addPos(first.getRow(), first.getCol());
    const TileData* current = &first;
    while (const TileData* next = nextOnBelt(*current)) {
        // Asked before addPos, which would make the answer true for any tile. In a ring of A, B
        // and C the walk ends after A has been passed to addPos again.
        const bool closes = belt->hasPos(next->getRow(), next->getCol());
        belt->addPos(next->getRow(), next->getCol());
        belt->getTilePos(next->getRow(), next->getCol())->setIsPortal(current->getExitConveyTileData() != nullptr);
        if (closes) return;
        current = next;
    }
}

void TilesLayerData::setToCheckpoint(const CheckpointData* checkpoint, bool refresh) {
    // The window has to move first, since both refreshes below work on the cells it covers.
    PageLayerData::setToCheckpoint(checkpoint);
    if (!checkpoint || !refresh) return;
    // The level's first window has the entry tiles that its designer gave it.
    if (checkpoint->getIndex() > 0) refreshEnterTile();
    refreshTilesMinorRepair();
}

void TilesLayerData::refreshEnterTile() {
    forEachCurCell([this](int row, int col) {
        TileData* tile = getTileData(row, col);
        if (!tile || tile->getTileType() != TileType::Ordinary || tile->getEnterPortalTileData()) return;
        const Cell source = tile->getDirectRepairFrom();
        // In the window's top row, a tile with the in-direction Down is fed from the cell above,
        // outside the window, so it becomes an entry.
        if (!InCurArea(source.row, source.col)) tile->setTileType(TileType::Entry);
    });
}

void TilesLayerData::refreshTilesMinorRepair() {
    forEachCurCell([this](int row, int col) {
        if (TileData* tile = getPlayableTile(row, col)) refreshMinorRepair(*tile);
    });
}

void TilesLayerData::refreshMinorRepair(TileData& tile) {
    std::vector<TileData*>& sources = tile.getMinorRepairFromTiles();
    sources.clear();
    // For a tile entered downwards, sideA is Left, back is Up and sideB is Right. The order of the
    // consider calls below sets the order of preference.
    const Direction ahead = tile.getInDirection();
    const Direction sideA = clockwise(ahead);
    const Direction back = clockwise(sideA);
    const Direction sideB = clockwise(back);
    const Direction out = tile.getOutDirection();
    // A tile without an in-direction gets None from clockwise and is left with an empty list.
    if (sideA == Direction::None) return;

    // Takes the tile `along` steps downstream and one step to `side` if it flows in one of the given directions.
    const auto consider = [&](int along, Direction side, std::initializer_list<Direction> flows) {
        const auto [row, col] = stepFrom(stepFrom(tile.getCell(), ahead, along), side);
        TileData* source = InCurArea(row, col) ? getPlayableTile(row, col) : nullptr;
        if (source && std::ranges::count(flows, source->getOutDirection()) > 0) sources.push_back(source);
    };
    // A piece does not cut a corner against the way in which this tile turns.
    consider(-1, sideA, {ahead, out == sideA ? ahead : sideB});
    // With in Down and out Right, the tile to the upper right must flow Down; one that flows Left
    // is refused.
    consider(-1, sideB, {ahead, out == sideB ? ahead : sideA});
    consider(0, sideA, {sideB});
    consider(0, sideB, {sideA});
    // A tile that turns can also be fed from the row ahead. With in Down and out Left, that means
    // the lower right tile if it flows Up or Left, and the tile straight below if it flows Up.
    if (out == ahead) return;
    if (out != sideA) consider(1, sideA, {back, sideB});
    if (out != sideB) consider(1, sideB, {back, sideA});
    consider(1, Direction::None, {back});
}

void TilesLayerData::getNextTiles(std::vector<TileData*>& chain, int row, int col) const {
    const TileData* const start = getPlayableTile(row, col);
    // Tiles that the caller already had in the chain do not stop the walk. An index is kept
    // because push_back can invalidate iterators.
    const auto firstAdded = std::ssize(chain);
    for (const TileData* current = start; current;) {
        const Cell cell = downstreamOf(*current);
        TileData* next = InCurArea(cell.row, cell.col) ? getPlayableTile(cell.row, cell.col) : nullptr;
        if (!next || next == start || std::find(chain.begin() + firstAdded, chain.end(), next) != chain.end()) return;
        chain.push_back(next);
        current = next;
    }
}

}  // namespace game
