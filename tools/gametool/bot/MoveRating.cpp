/*
 * Rates a move by playing out what it clears at once and adding up what the appraisal gives for
 * each hit. rateMove makes the swap, and a Wave then works out the match, special or pair that it
 * sets off. Hits, firing specials and struck neighbours call one another until nothing new is
 * struck. The wave does not alter the board, so it keeps its own record of struck pieces and
 * covers. What falls afterwards is not played out; it counts through the appraisal's value for an
 * emptied cell.
 */
#include "tools/gametool/bot/MoveRating.h"

#include <algorithm>
#include <array>

#include "game/board/CandyLayer.h"
#include "game/board/CandyMatchingUtil.h"
#include "game/board/ClearPattern.h"
#include "game/board/TrialMove.h"
#include "game/config/CellShapes.h"
#include "game/data/level/elements/ElementDatas.h"

namespace gametool {

namespace {

using enum EffectType;

constexpr std::array kSides{Direction::Up, Direction::Down, Direction::Left, Direction::Right};
/// What it is worth to have a special on the board, by EffectType.
constexpr std::array kWorthOfSpecial{0.0f, 12.0f, 12.0f, 20.0f, 13.0f, 32.0f};
/// A special is fired for a little less than it took to make, since waiting costs moves too.
constexpr float kShareLostByFiring = 0.6f;
/// With fewer moves left than this, specials are no longer worth keeping.
constexpr float kMovesToUseSpecials = 4;
// Credited for each boarded side of a piece cleared by a match or by SameColor.
constexpr float kBoardHit = 1.5f;
constexpr int kMissilesOfAPair = 3;

/// The first wave of one move, played out on a board whose swap has been made.
class Wave {
public:
    // With 3 moves left, patience is (3 - 1) / 4 = 0.5, so a special worth 20 counts as 10. From 5
    // moves on it counts in full.
    Wave(const Appraisal& appraisal, int movesLeft)
        : worth(appraisal),
          page(appraisal.getPage()),
          pieces(*page.getElementsLayerData(ElementsLayerType::Candy)),
          patience(std::min((movesLeft - 1) / kMovesToUseSpecials, 1.0f)),
          coverWasHit(pieces) {}

    float rate(Move move) {
        const bool onJam = worth.isJammed(move.from) || worth.isJammed(move.to);
        if (move.isDoubleTap()) {
            // A double tap swaps nothing, so there is no match to look for and the piece is simply
            // set off.
            hit(move.to, ClearCause::Bomb, onJam);
        } else if (isSpecialPair(at(move.to), at(move.from))) {
            // Tested before settling, because a pair has an effect of its own in place of what
            // each piece would do alone.
            firePair(move, onJam);
        } else {
            // Both ends of the swap can match or fire. A piece struck by the first is not counted
            // again for the second.
            settle(move.to, move.from, onJam);
            settle(move.from, move.to, onJam);
        }
        return total;
    }

private:
    ElementData* at(Cell cell) const { return pieces.getElementData(cell.row, cell.col); }
    bool inWindow(Cell cell) const { return pieces.InCurArea(cell.row, cell.col); }
    bool wasHit(const ElementData* piece) const { return std::ranges::count(struck, piece) > 0; }
    float worthOfKeeping(EffectType special) const { return patience * kWorthOfSpecial[static_cast<int>(special)]; }

    /// What the piece that the swap has brought to a cell does there.
    void settle(Cell cell, Cell cameFrom, bool onJam) {
        ElementData* piece = at(cell);
        if (!piece) return;
        if (piece->is<DrinkData>()) total += worth.ofDrinkMove(cameFrom, cell);
        if (const auto* match = CandyMatchingUtil::checkNormalMatching(&pieces, piece, false, false)) {
            const ElementDataList& members = match->getAllNormalElementData();
            // One jammed cell among the members is enough for the whole match to spread jam.
            const bool spreadsJam =
                std::ranges::any_of(members, [this](const auto& member) { return worth.isJammed(member->getCell()); });
            for (const ElementData* member : members) hit(member->getCell(), ClearCause::Match, spreadsJam);
            // Credit for the special that the match leaves behind; a plain match adds 0.
            total += worthOfKeeping(match->getWillSetCandyEffect());
        } else if (specialOf(piece) != None && specialOf(piece) != SameColor) {
            // A special that joins no match fires where it lands. SameColor is left out, since
            // firePair handles its swap with a plain piece.
            hit(cell, ClearCause::Bomb, onJam);
        }
    }

    // A cover counts once in a wave, however many hits reach it.
    void hitCover(Cell cell) {
        if (!std::exchange(coverWasHit[cell], true)) total += worth.ofCover(cell);
    }

    // The centre of the chain: it scores one cell and passes the clearing on to specials and
    // neighbours. Cells outside the window are ignored, so callers need not check.
    void hit(Cell cell, ClearCause cause, bool withJam) {
        if (!inWindow(cell)) return;
        hitCover(cell);
        const ElementData* piece = at(cell);
        if (!piece || !piece->getCanClear() || wasHit(piece)) return;
        // Recorded before anything fires, or two specials in each other's range would set each
        // other off without end.
        struck.push_back(piece);
        total += worth.ofPiece(*piece);

        const bool leaves = piece->is<CandyData>() || piece->is<EffectData>() || piece->is<BalloonData>();
        // Other pieces, and those locked or wrapped, take the hit but stay, so they neither empty
        // the cell nor fire.
        if (!leaves || piece->isLock() || piece->isWrapped()) return;
        total += worth.ofEmptying(cell) + (withJam ? worth.ofJamOn(cell) : 0);
        // Comes after the line above, so that a cell's own jam travels on with what it sets off
        // but does not earn this cell the credit for new jam.
        withJam = withJam || worth.isJammed(cell);
        if (piece->is<BalloonData>()) return blast(cell, BoomLevel::Small, withJam);
        // Firing gives up part of what the special was worth on the board: 0.6 * 20 = 12 at full
        // patience, and nothing on the last move.
        total -= kShareLostByFiring * worthOfKeeping(specialOf(piece));
        fire(specialOf(piece), cell, withJam);
        hitNeighbours(*piece, cause);
    }

    void hitNeighbours(const ElementData& source, ClearCause cause) {
        const bool reachesCovers = cause == ClearCause::Match || cause == ClearCause::SameColor;
        for (const Direction side : kSides) {
            const Cell cell = stepFrom(source.getCell(), side);
            if (!inWindow(cell)) continue;
            // A board between two cells shields the neighbour, so the side scores at most the
            // board itself.
            if (page.isBoarded(source.getRow(), source.getCol(), cell.row, cell.col)) {
                total += reachesCovers ? kBoardHit : 0;
                continue;
            }
            if (reachesCovers) hitCover(cell);
            const ElementData* neighbour = at(cell);
            if (neighbour && CandyLayer::isHitByNearClear(*neighbour, source, cause)) {
                // Jam does not travel with a hit from next door.
                hit(cell, ClearCause::NearOther, false);
            }
        }
    }

    void fire(EffectType special, Cell cell, bool withJam) {
        switch (special) {
            case RowStripe: return sweep(cell, Direction::Right, withJam);
            case ColumnStripe: return sweep(cell, Direction::Down, withJam);
            case Bomb: return blast(cell, BoomLevel::Bomb, withJam);
            case Missile:
                for (const Direction side : kSides) hit(stepFrom(cell, side), ClearCause::Row, withJam);
                return launch(None, withJam);
            // Set off by another hit, it has no partner to name a colour, so the commonest one is
            // assumed.
            case SameColor: return clearColor(commonestColor(), None, withJam);
            case None: return;
        }
    }

    void sweep(Cell from, Direction direction, bool withJam) {
        hit(from, ClearCause::Row, withJam);
        for (const int step : {1, -1}) {
            for (Cell cell = stepFrom(from, direction, step); inWindow(cell); cell = stepFrom(cell, direction, step)) {
                hit(cell, ClearCause::Row, withJam);
                const auto* nut = elementCast<NutData>(at(cell));
                // Such a nut takes the hit and then stops the sweep on its side; the other side is
                // swept all the same.
                if (nut && !nut->isHidden() && (nut->getNutLevel() > 1 || nut->isLock())) break;
            }
        }
    }

    void blast(Cell centre, BoomLevel level, bool withJam) {
        for (const Cell cell : blastArea(centre, level)) hit(cell, ClearCause::Bomb, withJam);
    }

    /// A missile flies to what is most worth hitting.
    void launch(EffectType carried, bool withJam) {
        const auto promise = [&](Cell cell) {
            const ElementData* piece = at(cell);
            // Where no piece can be seen, the cover is all there is to gain, and nothing once it
            // has been hit.
            if (!piece || piece->isHidden()) return coverWasHit[cell] ? 0 : worth.ofCover(cell);
            if (!piece->getCanClear() || wasHit(piece)) return 0.0f;
            return worth.ofPiece(*piece) + worth.ofEmptying(cell) + (withJam ? worth.ofJamOn(cell) : 0);
        };
        // On a tie the first cell wins. The list of cells must not be empty.
        const Cell target = std::ranges::max(worth.getCells(), {}, promise);
        // Marks the target as struck, so that the next missile of the same wave looks elsewhere.
        hit(target, ClearCause::Missile, withJam);
        fire(carried, target, withJam);
    }

    // Counts the board as it stood before the wave, struck pieces included. On a tie the colour
    // with the lower enum value wins.
    ElementMatchType commonestColor() const {
        std::array<int, static_cast<int>(ElementMatchType::Balloon) + 1> counts{};
        for (const Cell cell : worth.getCells()) {
            const auto* candy = elementCast<CandyData>(at(cell));
            if (candy && candy->getCanBeMatched()) ++counts[static_cast<int>(candy->getMatchType())];
        }
        return static_cast<ElementMatchType>(std::ranges::max_element(counts) - counts.begin());
    }

    /// Each piece of the colour is cleared, and fires as a special if it has been turned into one.
    void clearColor(ElementMatchType color, EffectType turnedInto, bool withJam) {
        for (const Cell cell : worth.getCells()) {
            if (!at(cell) || !at(cell)->elementMatched(color) || at(cell)->is<HatData>()) continue;
            hit(cell, ClearCause::SameColor, withJam);
            fire(turnedInto, cell, withJam);
            // Stripes alternate: the first piece sweeps its row, the second its column, the third
            // its row again.
            if (turnedInto == RowStripe || turnedInto == ColumnStripe) {
                turnedInto = turnedInto == RowStripe ? ColumnStripe : RowStripe;
            }
        }
    }

    void firePair(Move move, bool withJam) {
        const Cell centre = move.to;
        const ElementData* weaker = at(move.from);
        const ElementData* stronger = at(centre);
        // Sorted by EffectType, so that the branches below need not test each pair both ways
        // round.
        if (specialOf(weaker) > specialOf(stronger)) std::swap(weaker, stronger);
        for (const ElementData* piece : {weaker, stronger}) {
            // The plain partner of a SameColor is not marked as struck, so that clearColor can
            // still hit it with the rest of its colour.
            if (specialOf(piece) == None) continue;
            struck.push_back(piece);
            total += worth.ofEmptying(piece->getCell()) - kShareLostByFiring * worthOfKeeping(specialOf(piece));
        }

        const EffectType partner = specialOf(weaker);
        // Must come before the next test, which two SameColor pieces would pass as well.
        if (partner == SameColor) {
            for (const Cell cell : worth.getCells()) hit(cell, ClearCause::FullBoard, withJam);
        } else if (specialOf(stronger) == SameColor) {
            // A plain partner names the colour to clear; a special one is lent to each piece of
            // the commonest colour.
            clearColor(partner == None ? weaker->getMatchType() : commonestColor(), partner, withJam);
        } else if (partner == Missile) {
            blast(centre, BoomLevel::Small, withJam);
            for (int i = 0; i < kMissilesOfAPair; ++i) launch(None, withJam);
        } else if (specialOf(stronger) == Missile) {
            for (const Direction side : kSides) hit(stepFrom(centre, side), ClearCause::Row, withJam);
            launch(partner, withJam);
        } else if (partner == Bomb) {
            blast(centre, BoomLevel::Double, withJam);
        } else {
            // Two stripes sweep one row and one column; a stripe with a bomb sweeps three of each.
            // At the edge of the window, a line that lies outside hits nothing.
            const int reach = specialOf(stronger) == Bomb ? 1 : 0;
            for (int offset = -reach; offset <= reach; ++offset) {
                sweep(stepFrom(centre, Direction::Down, offset), Direction::Right, withJam);
                sweep(stepFrom(centre, Direction::Right, offset), Direction::Down, withJam);
            }
        }
    }

    const Appraisal& worth;
    const GamePageData& page;
    const ElementsLayerData& pieces;
    /// From 1 while there is time to use a special, down to 0 on the last move.
    const float patience;
    // Holds char and not bool, because the grid hands out references to its values and a vector of
    // bool has none to give.
    WindowGrid<char> coverWasHit;
    std::vector<const ElementData*> struck;
    float total = 0;
};

}  // namespace

// The swap has to stand while the wave is rated, so the trial is a local that outlives the Wave.
// The pool scope is opened before it and therefore closes after it.
float rateMove(const Appraisal& appraisal, Move move, int movesLeft) {
    const PoolScope trialGroups;
    const TrialMove trial(*appraisal.getPage().getElementsLayerData(ElementsLayerType::Candy), move.from, move.to);
    return Wave(appraisal, movesLeft).rate(move);
}

}  // namespace gametool
