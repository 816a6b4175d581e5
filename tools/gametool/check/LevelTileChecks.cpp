// The floor of a page: entries, refill routes, portals, belts and refill rules.

#include <algorithm>
#include <optional>
#include <set>

#include "engine/core/Text.h"
#include "game/config/CellShapes.h"
#include "game/config/elements/ElementCfgs.h"
#include "game/data/level/CheckpointData.h"
#include "game/data/level/TilesLayerData.h"
#include "tools/gametool/check/LevelChecks.h"
#include "tools/gametool/levels/PageView.h"

namespace gametool {

using namespace game;

namespace {

// Only a pair with both numbers below 0 means that no cell is named. -1,-1 gives nothing, but -1,3
// gives a cell, which the later lookups then judge like any other.
std::optional<Cell> named(int row, int col) {
    return row < 0 && col < 0 ? std::nullopt : std::optional(Cell{row, col});
}
std::optional<Cell> portalFrom(const TileCfg& tile) { return named(tile.getEnterTileRow(), tile.getEnterTileCol()); }
std::optional<Cell> portalTo(const TileCfg& tile) { return named(tile.getExitTileRow(), tile.getExitTileCol()); }

// A portal takes precedence over the floor: only a tile without one is fed by the tile a step back
// against its direction.
Cell upstreamOf(const TileCfg& tile) {
    return portalFrom(tile).value_or(stepFrom(cellOf(tile), tile.getInDirection(), -1));
}

// A named exit wins over the direction of the belt. Call it only for tiles that have a belt, as
// the fallback takes its step from the belt type; `checkBelt` stops at other tiles before it gets
// here.
Cell nextOnBelt(const TileCfg& tile) {
    return named(tile.getExitConveyTileRow(), tile.getExitConveyTileCol())
        .value_or(stepFrom(cellOf(tile), directionOf(tile.getConveyType())));
}

/// The tiles that may hand a piece to this one: from upstream, or from the side.
std::vector<const TileData*> sourcesOf(TileData& tile, const TilesLayerData& tiles, const Window& window) {
    // Pieces are made on an entry, so it waits for no tile, even if a route leads to it.
    if (tile.getTileType() == TileType::Entry) return {};
    const TileData* portal = tile.getEnterPortalTileData();
    const Cell upstream = portal ? portal->getCell() : tile.getDirectRepairFrom();
    std::vector<const TileData*> sources(tile.getMinorRepairFromTiles().begin(), tile.getMinorRepairFromTiles().end());
    // A source outside the window cannot hold up this checkpoint and is left out. A null from the
    // lookup counts as no source too, because `left` has no null key.
    if (window.holds(upstream)) sources.push_back(tiles.getPlayableTile(upstream.row, upstream.col));
    return sources;
}

/// On a ring, pieces fall for ever. What is left when all tiles without a source are taken away, again and again, is
/// on one or below one.
void checkRoutes(const PageView& page, const Findings& findings) {
    // One set of tiles serves all checkpoints. It is set to each in turn, and this must be done
    // before the tiles and their sources are read.
    const RefPtr tiles = makeOwned<TilesLayerData>(page.cfg.getTilesLayerCfg());
    for (const auto& [index, cfg] : page.cfg.getAllCheckpointCfgs()) {
        const Window window{
            {cfg->getStartRow(), cfg->getStartCol()}, page.cfg.getGameAreaRow(), page.cfg.getGameAreaCol()};
        const RefPtr checkpoint = makeOwned<CheckpointData>(cfg.get());
        // The end is one past the last row: a window of 9 rows from row 0 ends at 9.
        checkpoint->setEndRow(window.topLeft.row + window.rows);
        checkpoint->setEndCol(window.topLeft.col + window.cols);
        tiles->setToCheckpoint(checkpoint, true);

        std::map<const TileData*, std::vector<const TileData*>> left;
        for (const Cell cell : rectangleCells(window.topLeft, window.rows, window.cols)) {
            if (TileData* tile = tiles->getPlayableTile(cell.row, cell.col))
                left[tile] = sourcesOf(*tile, *tiles, window);
        }
        // Say A is an entry, B is fed by A, and C and D feed each other. A goes first, then B,
        // while C and D hold each other in place and are reported. The order of removal does not
        // matter, since a tile taken away can only free others; the passes end when one removes
        // nothing.
        const auto hasNoSource = [&](const auto& tile) {
            return std::ranges::none_of(tile.second, [&](const TileData* source) { return left.contains(source); });
        };
        while (std::erase_if(left, hasNoSource) > 0) continue;
        findings.require(left.empty(), format("checkpoint %d: the refill routes have a ring", index));
    }
}

// Each end is checked against what the other names. An end that names nothing gives an empty
// optional, which equals no cell, so a link known to one side only is reported at that side.
void checkPortal(const PageView& page, const TileCfg& tile, const Findings& findings) {
    if (const auto to = portalTo(tile)) {
        findings.require(page.tileAt(*to) && portalFrom(*page.tileAt(*to)) == cellOf(tile),
                         "its portal has no other end");
    }
    if (const auto from = portalFrom(tile)) {
        findings.require(page.tileAt(*from) && portalTo(*page.tileAt(*from)) == cellOf(tile),
                         "its portal has no other end");
    }
}

// A lace is recorded with the balloon and not with the piece it holds, so the balloons have to be
// asked.
bool isLaced(const PageView& page, Cell cell) {
    return std::ranges::any_of(page.all<HABalloonCfg>(),
                               [cell](const auto* balloon) { return balloon->isLinedPos(cell.row, cell.col); });
}

// Called for every tile of a belt. A broken belt is therefore reported at each tile from which the
// walk does not come back.
void checkBelt(const PageView& page, const TileCfg& start, const Findings& findings) {
    const Cell cell = cellOf(start);
    const TileCfg* tile = &start;
    std::size_t steps = 0;
    // The walk ends back at the start, off the page, on a tile without a belt, or after as many
    // steps as the page has tiles. The last limit is for a belt that runs into a ring without the
    // start on it, where the walk would never end. A ring of four is closed on the fourth move,
    // within the limit.
    do {
        tile = page.tileAt(nextOnBelt(*tile));
    } while (tile && tile != &start && tile->getConveyType() != ConveyType::None && ++steps < page.tiles.size());
    findings.require(tile == &start, "its belt is not closed");
    // One step is enough here: the other tiles of the belt are starts in their own calls, so the
    // tile just before the border reports the crossing.
    for (const Window& window : page.windows) {
        findings.require(!window.holds(cell) || window.holds(nextOnBelt(start)), "its belt leaves the window");
    }

    findings.require(!dynamic_cast<const JamCfg*>(page.elementAt(cell, ElementsLayerType::Jam)), "has jam on a belt");
    const ElementCfg* piece = page.elementAt(cell);
    if (!piece) return;
    using enum ElementType;
    const bool isTied = std::ranges::count(std::array{Tie, Wool, HABalloon}, piece->getElementType()) > 0;
    findings.require(piece->getOccupiedTiles().size() == 1 && !isTied && !isLaced(page, cell),
                     "a belt cannot carry a large, tied or laced piece");
}

/// A later window makes its own entries, of the tiles that are fed from outside it.
void checkEntries(const PageView& page, const Findings& findings) {
    for (const Window& window : page.windows) {
        const auto isEntry = [&](const TileCfg* tile) {
            // The first window is told apart by its address, so the loop must take windows by
            // reference; a copy would never match. In that window only real entry tiles count. In
            // a later one, a tile in its top row fed from the row above counts as well.
            const bool isFedFromOutside = &window != &page.windows.front() && !window.holds(upstreamOf(*tile));
            return window.holds(cellOf(*tile)) && (tile->getTileType() == TileType::Entry || isFedFromOutside);
        };
        findings.require(std::ranges::any_of(page.tiles, isEntry),
                         format("the window at %d,%d has no entry tile", window.topLeft.row, window.topLeft.col));
    }
}

void checkRefillRule(const SpecialRepairCfg& rule, const Findings& findings) {
    findings.require(rule.getBottleLevel() <= 3 && rule.getCompassLevel() <= 2,
                     "refilled bottles go up to level 3, and compasses to 2");
    // Both tables obey one rule: a chance of 0 asks for nothing, and any other needs a maximum
    // count and a minimum rate above 0. A rate of 20 with a maximum of 5 and a minimum rate of 0
    // is reported. A kind that breaks the rule in both tables is reported twice.
    for (const auto* chances : {&rule.getAllRepairRates(), &rule.getAllRepairMinRates()}) {
        for (const auto& [type, chance] : *chances) {
            findings.require(
                chance == 0 || (rule.getRepairMaxCount(type) > 0 && rule.getRepairMinRate(type) > 0),
                format("refill kind %d needs values above 0 under \"b\" and \"d\"", static_cast<int>(type)));
        }
    }
}

}  // namespace

// The rules for single tiles come first, each finding marked with its tile, and then those for the
// page as a whole. A finding does not stop the later checks, so one mistake may show up in several
// of them.
void checkTiles(const PageView& page, const Findings& findings) {
    for (const TileCfg* tile : page.tiles) {
        const Findings here = findings.in(format("tile %d,%d", tile->getRow(), tile->getCol()));
        here.require(page.tileAt(cellOf(*tile)), "lies outside the page");
        checkPortal(page, *tile, here);
        if (tile->getConveyType() != ConveyType::None) checkBelt(page, *tile, here);
    }
    checkEntries(page, findings);
    checkRoutes(page, findings);
    for (const SpecialRepairCfg* rule : page.refillRules()) checkRefillRule(*rule, findings);

    // Drinks count whether they lie on the board or come by refill. One exit anywhere on the page
    // is enough; windows are not looked at.
    const bool hasDrinks = !page.all<DrinkCfg>().empty() || page.refills(SpecialRepairType::Drink);
    findings.require(!hasDrinks || std::ranges::count(page.tiles, TileType::DrinkExit, &TileCfg::getTileType) > 0,
                     "has drinks but no drink exit");
}

}  // namespace gametool
