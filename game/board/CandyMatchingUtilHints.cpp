/*
 * Searches the window for a move to suggest to the player, and tells whether the board has any
 * move left. MoveSearch walks the pieces from a random cell and sends each to one of three
 * finders: a lone special, a pair of neighbours, or a match. A match is found by making the move
 * in the layer for a moment and asking checkNormalMatching about both pieces, so nothing else may
 * use the layer meanwhile. The first move that fits is written into the hint and ends the walk;
 * the caller ranks the kinds by running one walk after another.
 */
#include <algorithm>
#include <array>

#include "engine/core/Random.h"
#include "game/board/CandyMatchingUtil.h"
#include "game/board/TrialMove.h"
#include "game/config/CellShapes.h"
#include "game/data/level/GameData.h"
#include "game/data/level/elements/CandyData.h"
#include "game/data/level/elements/LinkedData.h"

namespace game {

namespace {

// The order decides which move is reported when a piece has several of the same kind.
constexpr std::array kNeighbours{Direction::Up, Direction::Down, Direction::Right, Direction::Left};

bool canBeSwapped(const ElementData* element) { return element && element->isIdle() && element->getCanExchange(); }

/// The special that an element would fire as; None for a wrapped one and for anything else.
EffectType specialOf(const ElementData* element) {
    // A wrapped special counts as none here, so it is offered neither alone nor as half of a pair.
    const auto* special = elementCast<EffectData>(element);
    return special && !special->isWrapped() ? special->getEffectType() : EffectType::None;
}

// This and the other range tests here rely on the order of the enumerators, so a value inserted
// between the two ends would be included.
bool firesAlone(EffectType special) { return special >= EffectType::RowStripe && special <= EffectType::Missile; }

bool isPairPriority(HintPriority priority) {
    return priority >= HintPriority::TwoSameColors && priority <= HintPriority::TwoSpecials;
}

// Only the partner needs checking for a special, since findPair has already made sure that the
// first piece is one. The same-colour test looks at the first piece alone; the reverse order is
// found when the scan reaches the other piece.
bool makesPair(HintPriority priority, EffectType special, const ElementData* partner) {
    // canMoveTo also allows empty cells, which have no partner to pair with.
    if (!partner || partner->isWrapped()) return false;
    const bool sameColor = special == EffectType::SameColor;
    const bool withSpecial = specialOf(partner) != EffectType::None;
    switch (priority) {
        case HintPriority::TwoSameColors: return sameColor && specialOf(partner) == EffectType::SameColor;
        case HintPriority::SameColorWithSpecial:
            return sameColor && (withSpecial || partner->getElementType() == ElementType::Balloon);
        case HintPriority::SameColorWithCandy: return sameColor && partner->is<CandyData>();
        default: return withSpecial;
    }
}

bool isJellyCandy(const ElementData* element) {
    const auto* candy = elementCast<CandyData>(element);
    return candy && candy->isJelly();
}

/// Looks through a layer's window for moves of one kind, and writes the first into a hint.
class MoveSearch {
public:
    MoveSearch(ElementsLayerData& board, const TilesLayerData* floor, HintResult& result)
        : layer(board), tiles(floor), page(board.getGamePageData()), hint(result) {}

    /// Offers `find` each piece that the player could move, outwards from a random cell, until it returns true.
    template <class Find>
    bool scan(Find&& find) {
        const int top = layer.getCurStartRow();
        const int left = layer.getCurStartCol();
        const int rows = layer.getCurEndRow() - top;
        const int cols = layer.getCurEndCol() - left;
        // An empty window leaves before the random draws, whose upper bounds would otherwise be
        // -1.
        if (rows <= 0 || cols <= 0) return false;
        const int firstRow = rng::between(0, rows - 1);
        const int lastCol = rng::between(0, cols - 1);

        for (int i = 0; i < rows; ++i) {
            // With 5 rows and firstRow = 2 the order is 2, 1, 0, 3, 4: up to the top first, then
            // the rows below the start.
            const int row = top + (i <= firstRow ? firstRow - i : i);
            for (int j = 0; j < cols; ++j) {
                // With 5 columns and lastCol = 1 the order is 2, 3, 4, 1, 0: right to the edge,
                // then back leftwards from lastCol. Each column comes up once, so a scan that
                // returns false has covered the whole window.
                const int col = left + (lastCol + 1 + j < cols ? lastCol + 1 + j : cols - 1 - j);
                if (canBeSwapped(layer.getElementData(row, col)) && find(Cell{row, col})) return true;
            }
        }
        return false;
    }

    /// Whether the piece in that cell has a move of that kind.
    bool findAt(Cell cell, HintPriority priority) {
        // A finder writes to the hint only when it succeeds, so a failed attempt leaves it
        // untouched for the next cell.
        if (priority == HintPriority::LoneSpecial) return findLoneSpecial(cell);
        return isPairPriority(priority) ? findPair(cell, priority) : findMatch(cell, priority);
    }

private:
    ElementData* at(Cell cell) const { return layer.getElementData(cell.row, cell.col); }

    bool canMoveTo(Cell from, Cell to) const {
        // The window test comes first, so neither the page nor the layer is asked about a cell
        // outside it.
        if (!layer.InCurArea(to.row, to.col) || (page && page->isBoarded(from.row, from.col, to.row, to.col)))
            return false;
        // An occupied cell is decided by its piece alone; the tile tests below are for empty
        // cells. Without a tile layer, no move into an empty cell is allowed.
        if (const ElementData* other = at(to)) return canBeSwapped(other);
        const TileData* tile = tiles ? tiles->getPlayableTile(to.row, to.col) : nullptr;
        // A clouded cell refuses touches even when it is empty.
        return tile && !tile->getIsCovered() && !tile->getIsShrubed() && !(page && page->isClouded(to.row, to.col));
    }

    bool findLoneSpecial(Cell cell) {
        if (!firesAlone(specialOf(at(cell)))) return false;
        hint.setIsSpecial(true);
        // No end position is set, because this special fires where it stands.
        hint.setStartPos(highlight(cell));
        return true;
    }

    bool findPair(Cell cell, HintPriority priority) {
        const EffectType special = specialOf(at(cell));
        if (special == EffectType::None) return false;
        for (const Direction direction : kNeighbours) {
            const Cell other = stepFrom(cell, direction);
            if (!canMoveTo(cell, other) || !makesPair(priority, special, at(other))) continue;
            hint.setIsSpecial(true);
            hint.setStartPos(highlight(cell));
            hint.setEndPos(highlight(other));
            return true;
        }
        return false;
    }

    bool findMatch(Cell cell, HintPriority priority) {
        // The first direction that gives a suitable match wins, and tryMove has filled in the hint
        // by then.
        return at(cell)->is<ClearableElementData>() && std::ranges::any_of(kNeighbours, [&](Direction direction) {
                   const Cell other = stepFrom(cell, direction);
                   return canMoveTo(cell, other) && tryMove(cell, other, priority);
               });
    }

    bool tryMove(Cell from, Cell to, HintPriority priority) {
        // Both pieces are fetched before the trial, because afterwards the two cells no longer
        // hold what they held.
        ElementData* piece = at(from);
        ElementData* partner = at(to);
        if (partner && !partner->is<ClearableElementData>()) return false;

        // The trial stays in force until the method returns, so both matches are judged on the
        // board as it would be after the move, and each return takes the move back.
        const TrialMove trial(layer, from, to);
        // When both match, the partner's match is judged; the piece's has its turn when the scan reaches the partner.
        const GroupMatchingElements* partnerMatch =
            CandyMatchingUtil::checkNormalMatching(&layer, partner, false, false);
        // For a move into an empty cell the partner is null, its check gives null, and the piece's
        // own match is used.
        const GroupMatchingElements* match =
            partnerMatch ? partnerMatch : CandyMatchingUtil::checkNormalMatching(&layer, piece, false, false);
        if (!match || !suits(*match, priority)) return false;

        // The two swapped cells are highlighted here whether or not both pieces match, and the
        // loop below skips those pieces so that neither cell is listed twice.
        for (const Cell cell : {partner ? to : from, partner ? from : to}) highlight(cell);
        for (const ElementData* element : match->getAllNormalElementData()) {
            if (element != piece && element != partner) highlight(element->getCell());
        }
        // The move is told from the side of the piece that matches, so start and end change places
        // when that is the partner. These are new positions and do not add to the highlighted
        // ones.
        hint.setStartPos(positionOf(partnerMatch ? to : from));
        hint.setEndPos(positionOf(partnerMatch ? from : to));
        return true;
    }

    bool suits(const GroupMatchingElements& match, HintPriority priority) const {
        // This effect is None when no element can receive the special, so a line of five without a
        // receiver does not suit MakesSameColor but can still pass as AnyMatch.
        const EffectType special = match.getWillSetCandyEffect();
        const ElementDataList& elements = match.getAllNormalElementData();
        switch (priority) {
            case HintPriority::MakesSameColor: return special == EffectType::SameColor;
            case HintPriority::MakesStripeOrBomb:
                return special >= EffectType::RowStripe && special <= EffectType::Bomb;
            case HintPriority::MakesMissile: return special == EffectType::Missile;
            case HintPriority::MatchesJelly: return std::ranges::any_of(elements, isJellyCandy);
            case HintPriority::MatchesBesideWool:
                return std::ranges::any_of(elements, [this](const ElementData* element) { return hitsWool(*element); });
            default: return priority == HintPriority::AnyMatch;
        }
    }

    bool hitsWool(const ElementData& element) const {
        // A locked candy in the match does not count as reaching the wool, and neither does a
        // neighbour that is the cup at the end of a line.
        return element.is<CandyData>() && !element.isLock() &&
               std::ranges::any_of(kNeighbours, [&](Direction direction) {
                   const auto* wool = elementCast<WoolData>(at(stepFrom(element.getCell(), direction)));
                   return wool && !wool->getIsEnd();
               });
    }

    static TilePos* positionOf(Cell cell) { return make<TilePos>(cell.row, cell.col); }
    // The position returned is the very one stored in the highlight list, so a start or end set
    // from it shares that object.
    TilePos* highlight(Cell cell) { return hint.getAllHintElements().emplace_back(positionOf(cell)); }

    ElementsLayerData& layer;
    const TilesLayerData* tiles;
    const GamePageData* page;
    HintResult& hint;
};

// Jelly and wool are searched for only while the run has them among its targets; a null run skips
// both kinds.
bool isWorthSearching(HintPriority priority, const GameData* run) {
    if (priority == HintPriority::MatchesJelly) return run && run->getCurrentTargetItem(TargetCollectType::Jelly);
    if (priority == HintPriority::MatchesBesideWool) return run && run->getCurrentTargetItem(TargetCollectType::Wool);
    return true;
}

}  // namespace

bool HintResult::containPos(int row, int col) const { return containsTilePos(allHintElements, row, col); }

HintResult* CandyMatchingUtil::getHintElementDatas(const GameData* run, ElementsLayerData* layer,
                                                   const TilesLayerData* tiles) {
    // The enumerator order is the ranking, best first. LoneSpecial must come last and must never
    // be skipped, since its result is returned even when empty and is what ends the loop.
    for (int rank = static_cast<int>(HintPriority::MakesSameColor);; ++rank) {
        const auto priority = static_cast<HintPriority>(rank);
        if (!isWorthSearching(priority, run)) continue;
        HintResult* hint = getHintElementDatas(layer, tiles, priority);
        if (!hint->isEmpty() || priority == HintPriority::LoneSpecial) return hint;
    }
}

HintResult* CandyMatchingUtil::getHintElementDatas(ElementsLayerData* layer, const TilesLayerData* tiles,
                                                   HintPriority priority) {
    auto* hint = make<HintResult>();
    if (!layer) return hint;
    MoveSearch search(*layer, tiles, *hint);
    // The scan's result is not needed, because a hint that stayed empty already says that nothing
    // was found.
    search.scan([&](Cell cell) { return search.findAt(cell, priority); });
    return hint;
}

bool CandyMatchingUtil::isDead(ElementsLayerData* layer, const TilesLayerData* tiles) {
    if (!layer) return true;
    // The hint is scratch space for the finders; only the scan's result matters.
    HintResult found;
    MoveSearch search(*layer, tiles, found);
    return !search.scan([&](Cell cell) {
        // The two checks that just read the layer come first, so the trial moves of AnyMatch are
        // made only when both fail for this cell.
        return search.findAt(cell, HintPriority::SameColorWithCandy) ||
               search.findAt(cell, HintPriority::LoneSpecial) || search.findAt(cell, HintPriority::AnyMatch);
    });
}

}  // namespace game
