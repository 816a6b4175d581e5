/*
 * Finds the swaps and double taps that would do something on a resting board. legalMoves takes
 * each current cell as a start, and isWorthListing turns away blocked, repeated and fruitless
 * swaps, leaving the trial swap for last because the other tests only look. specialOf underlies
 * the tests for specials, so a wrapped special counts as none throughout.
 */
#include "tools/gametool/bot/Moves.h"

#include "game/board/CandyMatchingUtil.h"
#include "game/board/TrialMove.h"
#include "game/config/CellShapes.h"
#include "game/data/level/elements/CandyData.h"
#include "game/data/level/elements/CollectibleData.h"

namespace gametool {

namespace {

bool canBeSwapped(const ElementData* element) { return element && element->isIdle() && element->getCanExchange(); }

// A SameColor special needs a partner, so neither a double tap nor a swap is listed on its account
// alone.
bool firesAlone(const ElementData* element) {
    return specialOf(element) != EffectType::None && specialOf(element) != EffectType::SameColor;
}

bool isColorPair(const ElementData* special, const ElementData* partner) {
    return specialOf(special) == EffectType::SameColor && partner && !partner->isWrapped() &&
           (partner->is<CandyData>() || partner->is<BalloonData>());
}

bool isOpenTile(const GamePageData& page, Cell cell) {
    const TileData* tile = page.getTilesLayerData()->getPlayableTile(cell.row, cell.col);
    return tile && !tile->getIsCovered() && !tile->getIsShrubed() && !page.isClouded(cell.row, cell.col);
}

bool makesMatch(ElementsLayerData& pieces, Move move) {
    // The trial does its work by existing, so it has to outlive the tests of both cells.
    const TrialMove trial(pieces, move.from, move.to);
    const auto matchesAt = [&](Cell cell) {
        return CandyMatchingUtil::checkNormalMatching(&pieces, pieces.getElementData(cell.row, cell.col), false, false);
    };
    return matchesAt(move.to) || matchesAt(move.from);
}

bool isWorthListing(GamePageData& page, ElementsLayerData& pieces, Move move) {
    const auto [from, to] = move;
    if (!pieces.InCurArea(to.row, to.col) || page.isBoarded(from.row, from.col, to.row, to.col)) return false;
    const ElementData* moved = pieces.getElementData(from.row, from.col);
    const ElementData* other = pieces.getElementData(to.row, to.col);
    if (other ? !canBeSwapped(other) : !isOpenTile(page, to)) return false;

    // Two specials are kept in both directions, so this has to come before the test for repeats.
    if (specialOf(moved) != EffectType::None && specialOf(other) != EffectType::None) return true;
    // Two pieces meet from both ends. For (2,3) and (2,4), one direction fails here and the other
    // passes, so the swap is listed once. An empty target is exempt, since the scan never starts
    // from an empty cell and the reverse move does not come up.
    if (other && to < from) return false;
    return isSpecialPair(moved, other) || firesAlone(moved) || firesAlone(other) || makesMatch(pieces, move);
}

}  // namespace

EffectType specialOf(const ElementData* element) {
    const auto* special = elementCast<EffectData>(element);
    return special && !special->isWrapped() ? special->getEffectType() : EffectType::None;
}

bool isSpecialPair(const ElementData* first, const ElementData* second) {
    return (specialOf(first) != EffectType::None && specialOf(second) != EffectType::None) ||
           isColorPair(first, second) || isColorPair(second, first);
}

std::vector<Move> legalMoves(GamePageData& page) {
    std::vector<Move> moves;
    ElementsLayerData* pieces = page.getElementsLayerData(ElementsLayerType::Candy);
    if (!pieces) return moves;

    const PoolScope trialGroups;
    pieces->forEachCurCell([&](int row, int col) {
        const Cell from{row, col};
        const ElementData* piece = pieces->getElementData(row, col);
        if (!canBeSwapped(piece)) return;
        if (firesAlone(piece)) moves.push_back({from, from});
        for (const Direction direction : {Direction::Up, Direction::Left, Direction::Right, Direction::Down}) {
            const Move move{from, stepFrom(from, direction)};
            if (isWorthListing(page, *pieces, move)) moves.push_back(move);
        }
    });
    return moves;
}

}  // namespace gametool
