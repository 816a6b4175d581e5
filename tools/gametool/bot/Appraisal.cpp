/*
 * Puts a worth on the cells and pieces of the current page, in points, so that moves can be
 * compared. The constructor first notes what the guests want, then works out maps by cell: what a
 * cover is worth, what emptying a cell is worth, how much a cell stands in the way of something
 * wanted, and how far drinks have to go. The methods for single pieces and drink moves add their
 * points from these maps and from the lists of orders and collectors.
 */
#include "tools/gametool/bot/Appraisal.h"

#include <algorithm>
#include <array>

#include "game/config/CellShapes.h"
#include "game/config/ConditionCfg.h"
#include "game/data/level/elements/ElementDatas.h"

namespace gametool {

namespace {

using Target = TargetCollectType;

// The weights share one scale, since they are added up, and some are thresholds too:
// measureNearness takes a piece worth kWantedJelly or more as a goal. Raising kWantedColor from 4
// to 8 would turn every candy of a wanted colour into one.
constexpr float kTargetHit = 10;
/// Cascades bring candies of a wanted colour in anyway.
constexpr float kWantedColor = 4;
constexpr float kWantedJelly = 8;
constexpr float kWantedFloor = 8;
constexpr float kPlainCandy = 0.4f;
constexpr float kObstacleHit = 2;
/// A piece that helps once it is charged.
constexpr float kHelperHit = 4;
constexpr float kFeedsCollector = 3;
// Negative, to hold back pieces that a later order needs while nobody present is asking for them.
constexpr float kWastedOnNobody = -4;
constexpr float kBesideTarget = 5;
constexpr float kShareOfNearnessForCandy = 0.2f;
constexpr float kPerFallingPiece = 0.06f;
constexpr float kDrinkStep = 8;
// A step to the side needs a swap, so it weighs as much as four steps that come with the flow.
constexpr int kSidewaysSteps = 4;
// Must be longer than any real way. It takes part in sums without harm, because 99 + 1 is not
// below 99 and so an unreached cell shortens nothing.
constexpr int kNoWay = 99;

constexpr std::array kSides{Direction::Up, Direction::Down, Direction::Left, Direction::Right};

/// The order that hits on a kind work towards.
constexpr std::pair<ElementType, Target> kServes[] = {
    {ElementType::Chocolate, Target::Chocolate}, {ElementType::Nut, Target::Nut},
    {ElementType::Wool, Target::Wool},           {ElementType::Balloon, Target::Balloon},
    {ElementType::Umbrella, Target::Umbrella},   {ElementType::Lamps, Target::Lamps},
    {ElementType::ToyBox, Target::ToyBox},       {ElementType::Bottle, Target::Bottle},
    {ElementType::Compass, Target::Compass},     {ElementType::Statue, Target::Statue},
    {ElementType::MaltoseBox, Target::Maltose},  {ElementType::MatchaBottle, Target::Butter},
    {ElementType::Puzzle, Target::Puzzle},       {ElementType::PuzzlePiece, Target::Puzzle},
    {ElementType::Toaster, Target::Toaster},     {ElementType::GiftBox, Target::Jelly},
    {ElementType::Shrub, Target::Shrub},         {ElementType::Cotton, Target::Cotton},
    {ElementType::Butter, Target::Butter},       {ElementType::Maltose, Target::Maltose},
};

// The condition for leaving a checkpoint is treated as one more order, for the target that brings
// it about.
constexpr std::pair<ConditionType, Target> kConditionWants[] = {
    {ConditionType::JamEverywhere, Target::Jam},   {ConditionType::WoolAtEdge, Target::Wool},
    {ConditionType::NoCherryLeft, Target::Cherry}, {ConditionType::NoIceStickLeft, Target::IceStick},
    {ConditionType::DrinksAtEdge, Target::Drink},
};

// Gives None for a key that is not in the table, and callers rely on None not being wanted.
template <class Key, std::size_t N>
Target lookUp(const std::pair<Key, Target> (&table)[N], Key key) {
    const auto* found = std::ranges::find(table, key, &std::pair<Key, Target>::first);
    return found == std::end(table) ? Target::None : found->second;
}

// What lies around a piece is asked about before its kind, since a hit meets it first: a wrapped
// red candy serves Jelly and not RedCandy. Syrup without a cherry stands for whatever is inside
// it, however deep.
Target targetServedBy(const ElementData& element) {
    if (element.isLaced()) return Target::HABalloon;
    if (element.isWrapped()) return Target::Jelly;
    if (element.is<CandyData>()) return element.getCollectType();
    if (const auto* syrup = elementCast<SryupData>(&element)) {
        if (syrup->getHasCherry()) return Target::Cherry;
        return syrup->getElementInside() ? targetServedBy(*syrup->getElementInside()) : Target::None;
    }
    if (const auto* crystal = elementCast<CrystalData>(&element)) {
        return crystal->getEffectType() == CandyEffect::Jelly ? Target::Jelly : Target::None;
    }
    return lookUp(kServes, element.getElementType());
}

// Holds only while the colours stand side by side in the enumeration, from RedCandy to
// PurpleCandy.
bool isColor(Target target) { return target >= Target::RedCandy && target <= Target::PurpleCandy; }

bool isHelper(const ElementData& piece) {
    using enum ElementType;
    constexpr std::array kHelpers{Dynamite, Laser, Vacuums, Globe, Hat, GiftBox, Umbrella};
    return std::ranges::count(kHelpers, piece.getElementType()) > 0;
}

// The last cast is not checked, so the collector must be one of these three kinds. The constructor
// puts no others on the list.
bool wouldTake(const ElementData* collector, const ElementData& piece) {
    if (const auto* cloth = elementCast<PicnicData>(collector)) return cloth->canCollect(&piece);
    if (const auto* plane = elementCast<PlaneData>(collector)) return plane->canCollect(&piece);
    return elementCast<BlastCandyData>(collector)->canCollect(&piece);
}

/// Whether an element of a layer that files its elements under their anchors passes the test.
template <class Kind, class Test>
bool anyOfKind(const GamePageData& page, ElementsLayerType type, Test test) {
    const ElementsLayerData* layer = page.getElementsLayerData(type);
    // A page without this layer counts as having no such element.
    return layer && layer->anyInCurArea([&](const ElementData* element) {
        const Kind* kind = elementCast<Kind>(element);
        return kind && test(*kind);
    });
}

// A portal goes before the tile's own direction. The result may lie off the board, so callers
// check it before using it.
Cell downstreamOf(const TileData& tile) {
    const TileData* exit = tile.getExitPortalTileData();
    return exit ? exit->getCell() : stepFrom(tile.getCell(), tile.getOutDirection());
}

}  // namespace

// The order of the steps matters. Orders come first because every worth depends on them, then the
// list of cells that the rest walk through. Nearness comes before the drink and wool paths because
// it keeps a maximum while they add to it. Covers come last, as they take in the finished
// inTheWay.
Appraisal::Appraisal(const GameData& run)
    : page(*run.getCurrentGamePageData()),
      pieces(*page.getElementsLayerData(ElementsLayerType::Candy)),
      covers(pieces),
      emptying(pieces),
      inTheWay(pieces),
      wayToExit(pieces, kNoWay) {
    noteOrders(run);
    pieces.forEachCurCell([this](int row, int col) {
        // Only cells with a playable tile are listed, so the loops over cells may use tileAt
        // without checking for null.
        if (!tileAt({row, col})) return;
        cells.push_back({row, col});
        const ElementData* piece = pieces.getElementData(row, col);
        if (piece && !piece->isHidden() && (piece->is<PlaneData>() || piece->is<BlastCandyData>())) {
            collectors.push_back(piece);
        }
        if (const auto* cloth = page.getElement<PicnicData>(ElementsLayerType::Picnic, row, col)) {
            collectors.push_back(cloth);
        }
    });

    measureNearness();
    if (wants(Target::Drink)) {
        measureWayToExits();
        favourDrinkPaths();
    }
    if (wants(Target::Wool)) favourWoolLines();
    for (const Cell cell : cells) {
        // Added and not assigned, because the drink paths may have left points here. Three pieces
        // that would fall in bring 0.18.
        emptying[cell] += ofFloor(cell) + kPerFallingPiece * countUpstream(cell);
        // Where nothing covers the cell the entry stays 0, even if the cell is in the way. A cloud
        // one step from a goal is worth 4 + 2.5 = 6.5.
        if (const float cover = ofCoverOver(cell); cover > 0) covers[cell] = cover + inTheWay[cell];
    }
}

void Appraisal::noteOrders(const GameData& run) {
    for (const auto& [position, guest] : run.getCurrentRoleDatas()) {
        const TargetItemData* order = guest->getTargetItem();
        // A guest may have no order, and a finished one is no longer worth working for.
        if (order && !order->isFinished(&run)) wanted.insert(order->getTargetCollectType());
    }
    const CheckpointData* checkpoint = page.getCurCheckpointData();
    if (const ConditionCfg* condition = checkpoint ? checkpoint->getLeaveConditionCfg() : nullptr) {
        wanted.insert(lookUp(kConditionWants, condition->getConditionType()));
    }
    // Drops what lookUp gives for a condition outside the table. With None on the list, every
    // piece that serves nothing would count as wanted.
    wanted.erase(Target::None);
    for (const auto& [type, left] : run.getAllUnfinishedTargetItemMap()) {
        // Needs the complete list of wanted targets, as it holds only those that nobody asks for
        // now. Colours are left out, so clearing plain candies is never held back.
        if (left > 0 && !wants(type) && !isColor(type)) wantedLater.insert(type);
    }
}

// Adds the worth of the hit itself, of its target and of feeding a collector. One step from a
// goal, where nearness is 2.5, a loose candy starts from 0.4 + 0.2 * 2.5 = 0.9, an obstacle from 2
// + 2.5 = 4.5 and a helper from 4 + 2.5 = 6.5.
float Appraisal::ofPiece(const ElementData& piece) const {
    const bool isLoose = (piece.is<CandyData>() || piece.is<EffectData>()) && !piece.isLock() && !piece.isWrapped();
    // A piece outside the current area has no entry in the map and counts as near nothing.
    const float beside = pieces.InCurArea(piece.getRow(), piece.getCol()) ? inTheWay[piece.getCell()] : 0;
    const float own = isLoose ? kPlainCandy + kShareOfNearnessForCandy * beside
                              : (isHelper(piece) ? kHelperHit : kObstacleHit) + beside;
    return own + ofTarget(piece) + ofFeeding(piece);
}

float Appraisal::ofTarget(const ElementData& piece) const {
    const Target target = targetServedBy(piece);
    // Here the piece's own collect type decides, not the target it serves: it is the piece itself
    // that would be lost to the later order.
    if (!wants(target)) return wantedLater.contains(piece.getCollectType()) ? kWastedOnNobody : 0;
    // A hit on a locked candy is not counted towards the order for its colour.
    if (isColor(target)) return piece.isLock() ? 0 : kWantedColor;
    // A piece that is already jelly gives the full 8. One that merely leads to jelly, such as a
    // gift box, gives 4 and so stays below the threshold for a goal.
    if (target == Target::Jelly) return piece.getCollectType() == target ? kWantedJelly : kWantedJelly / 2;
    // An open toy box closes again unless it is hit at once.
    return piece.is<ToyBoxData>() && piece.getCollectType() == target ? 2 * kTargetHit : kTargetHit;
}

// Counts once, however many collectors would take the piece.
float Appraisal::ofFeeding(const ElementData& piece) const {
    const auto takes = [&](const ElementData* collector) { return wouldTake(collector, piece); };
    return std::ranges::any_of(collectors, takes) ? kFeedsCollector : 0;
}

bool Appraisal::isJammed(Cell cell) const {
    return page.getElement<JamData>(ElementsLayerType::Jam, cell.row, cell.col);
}

// Worth something only where jam is wanted and could still spread: not on a conveyor, and not
// where it already lies.
float Appraisal::ofJamOn(Cell cell) const {
    const TileData* tile = tileAt(cell);
    const bool takesJam = tile && tile->getConveyType() == ConveyType::None && !isJammed(cell);
    return takesJam && wants(Target::Jam) ? kWantedFloor : 0;
}

// Jam is filed in the same layer as ice and other floors, and has nothing left to win. Ice matters
// only while ice sticks are wanted: 10 points over a stick that can be seen, and 2 elsewhere,
// where one might still turn up.
float Appraisal::ofFloor(Cell cell) const {
    const ElementData* floor = page.getElement(ElementsLayerType::Jam, cell.row, cell.col);
    if (!floor || floor->is<JamData>()) return 0;
    if (!floor->is<IceData>()) return wants(targetServedBy(*floor)) ? kWantedFloor : 0;
    if (!wants(Target::IceStick)) return 0;
    return showsIceStick(cell) ? kTargetHit : kObstacleHit;
}

bool Appraisal::showsIceStick(Cell cell) const {
    // A part shows through when it has no ice or only the last level of it. One such part gives
    // the whole stick away: with levels 2, 1 and 2 over its tiles, all three cells count.
    const auto isSeenThrough = [this](Cell part) {
        const auto* ice = page.getElement<IceData>(ElementsLayerType::Jam, part.row, part.col);
        return !ice || ice->getIceLevel() <= 1;
    };
    return anyOfKind<IceStickData>(page, ElementsLayerType::IceSticks, [&](const IceStickData& stick) {
        return stick.isOccupyTile(cell.row, cell.col) && std::ranges::any_of(stick.getOccupiedTiles(), isSeenThrough);
    });
}

// Needs a cell with a playable tile. A covered tile is settled by its cotton or blind alone, so a
// cloud or a shrub on it is not looked at. A cover that serves a wanted target is worth 10,
// another 4, and a covered tile with neither cotton nor blind 0.
float Appraisal::ofCoverOver(Cell cell) const {
    const auto [row, col] = cell;
    const auto worth = [this](Target target) { return wants(target) ? kTargetHit : kHelperHit; };
    if (tileAt(cell)->getIsCovered()) {
        const auto isCotton = [cell](const CottonData& chain) { return chain.isCovered(cell.row, cell.col); };
        const auto isBlind = [cell](const LouversData& blind) { return blind.isCoverd(cell.row, cell.col); };
        // Cotton is kept in the same layer as the blinds, and is asked about first because it can
        // be an order.
        if (anyOfKind<CottonData>(page, ElementsLayerType::Louvers, isCotton)) return worth(Target::Cotton);
        return anyOfKind<LouversData>(page, ElementsLayerType::Louvers, isBlind) ? kHelperHit : 0;
    }
    if (page.isClouded(row, col)) return kHelperHit;
    const auto* shrub = page.getElement<ShrubData>(ElementsLayerType::Shrub, row, col);
    return shrub && !shrub->isFull() ? worth(Target::Shrub) : 0;
}

void Appraisal::measureNearness() {
    for (const Cell goal : cells) {
        const ElementData* piece = pieces.getElementData(goal.row, goal.col);
        const bool holdsTarget = piece && !piece->isHidden() && ofTarget(*piece) >= kWantedJelly;
        // The thresholds let through only what is wanted: a cloud at 4 or ice without a visible
        // stick at 2 makes no goal.
        const bool isGoal = holdsTarget || ofFloor(goal) >= kWantedFloor || ofCoverOver(goal) >= kTargetHit;
        if (!isGoal && ofJamOn(goal) == 0) continue;
        for (const Cell cell : cells) {
            const int distance = std::abs(cell.row - goal.row) + std::abs(cell.col - goal.col);
            // Gives 5 on the goal itself, 2.5 one step away and about 1.67 at two. The best goal
            // counts and goals do not add up, so a crowd of them does not outweigh everything
            // else. Distance is counted in rows and columns, regardless of boards and portals.
            inTheWay[cell] = std::max(inTheWay[cell], kBesideTarget / (1 + distance));
        }
    }
}

// Finds the cheapest way from each cell to an exit by shortening the ways until none gets shorter.
// Cells that stay at kNoWay cannot reach one.
void Appraisal::measureWayToExits() {
    const auto isExit = [this](Cell cell) { return tileAt(cell)->getTileType() == TileType::DrinkExit; };
    const bool hasExits = std::ranges::any_of(cells, isExit);
    for (const Cell cell : cells) {
        const Cell next = downstreamOf(*tileAt(cell));
        // On a board without exit tiles, a drink leaves where the flow runs off the current area,
        // so those cells become the ends.
        if (hasExits ? isExit(cell) : !pieces.InCurArea(next.row, next.col)) wayToExit[cell] = 0;
    }

    const auto shorten = [this](Cell cell, Cell next, int steps) {
        // The tile is checked first, so the map is not read at a place off the board.
        const bool open = tileAt(next) && !page.isBoarded(cell.row, cell.col, next.row, next.col);
        if (!open || wayToExit[next] + steps >= wayToExit[cell]) return false;
        wayToExit[cell] = wayToExit[next] + steps;
        return true;
    };
    // Ends because each change makes a way shorter and none can fall below 0. A cell 3 steps up
    // the flow gets 3, and a neighbour beside it that has no way of its own gets 3 + 4 = 7.
    for (bool changed = true; changed;) {
        changed = false;
        for (const Cell cell : cells) {
            changed |= shorten(cell, downstreamOf(*tileAt(cell)), 1);
            for (const Direction side : kSides) changed |= shorten(cell, stepFrom(cell, side), kSidewaysSteps);
        }
    }
}

void Appraisal::favourDrinkPaths() {
    for (const Cell start : cells) {
        const auto* drink = pieces.getElement<DrinkData>(start.row, start.col);
        if (!drink || drink->isHidden()) continue;
        // A locked drink cannot move, so hits on its own cell are worth more too.
        if (drink->isLock()) inTheWay[start] += kDrinkStep;
        for (Cell cell = start, next; tileAt(next = downstreamOf(*tileAt(cell))); cell = next) {
            // Follows the flow only as long as it brings the drink nearer. As the way must shrink
            // each time, the walk also ends where the flow runs in a ring.
            if (wayToExit[next] >= wayToExit[cell]) break;
            // Starts with the cell after the drink, since room has to be made in front of it.
            // Paths add up: a cell downstream of two drinks gets 16.
            emptying[next] += kDrinkStep;
            inTheWay[next] += kDrinkStep;
        }
    }
}

// Positive when the move brings the drink nearer: from 5 steps to 4 is worth 8, and back again -8.
float Appraisal::ofDrinkMove(Cell from, Cell to) const { return kDrinkStep * (wayToExit[from] - wayToExit[to]); }

// Favours clearing the line along which a ball of wool that has not reached its end still has to
// roll. Each tile of it that is blocked by a piece, covered or under a shrub gains 5 points, on
// top of what nearness gave it.
void Appraisal::favourWoolLines() {
    for (const Cell start : cells) {
        const auto* ball = pieces.getElement<WoolData>(start.row, start.col);
        if (!ball || ball->getIsEnd()) continue;
        for (const TilePos* pos : ball->getAllLinePos()) {
            const TileData* tile = tileAt(pos->getCell());
            if (!tile) continue;
            const ElementData* piece = pieces.getElementData(pos->getRow(), pos->getCol());
            const bool blocks = piece && WoolData::canBlockWool(piece->getElementType());
            if (blocks || tile->getIsCovered() || tile->getIsShrubed()) inTheWay[pos->getCell()] += kBesideTarget;
        }
    }
}

// Null both for a cell outside the current area and for one without a playable tile. The area is
// checked first, so the tile layer is asked only about cells within it.
const TileData* Appraisal::tileAt(Cell cell) const {
    return pieces.InCurArea(cell.row, cell.col) ? page.getTilesLayerData()->getPlayableTile(cell.row, cell.col)
                                                : nullptr;
}

// Counts the unbroken row of movable pieces that would follow into the cell once it is empty,
// through portals as well. The cell must have a playable tile.
int Appraisal::countUpstream(Cell cell) const {
    int count = 0;
    // The limit on the count ends the walk where the flow runs in a ring.
    for (const TileData* tile = tileAt(cell); count < std::ssize(cells); ++count) {
        const TileData* portal = tile->getEnterPortalTileData();
        tile = tileAt(portal ? portal->getCell() : tile->getDirectRepairFrom());
        const ElementData* piece = tile ? pieces.getElementData(tile->getRow(), tile->getCol()) : nullptr;
        // Also stops where there is no tile, since no piece is found there, so the next round has
        // a tile to go on from.
        if (!piece || !piece->getCanMove()) break;
    }
    return count;
}

}  // namespace gametool
