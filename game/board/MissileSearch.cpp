/*
 * Lists the pieces that suit one kind of missile target, judged by the targets still open when the
 * search was built. A pass over the current window collects the free, clearable pieces as spots,
 * and each spot is then listed as often as it is worth, which raises its chance in the
 * controller's random draw. Some priorities then add pieces that this pass cannot judge by
 * themselves, such as those under covers, on ties or on a drink's way down. The result list is
 * shared by these steps and is emptied at the start of each search.
 */
#include "game/board/MissileSearch.h"

#include <algorithm>
#include <set>

#include "game/board/CandyLayer.h"
#include "game/board/Hit.h"
#include "game/config/CellShapes.h"
#include "game/data/level/GameData.h"
#include "game/data/level/RoleData.h"
#include "game/data/level/TileData.h"
#include "game/data/level/elements/ElementDatas.h"
#include "game/elements/ClearableSprite.h"
#include "game/elements/obstacles/WoolSprite.h"
#include "game/elements/pieces/DrinkSprite.h"

namespace game {

namespace {

using Target = TargetCollectType;

/// A ball with more rolls than this in store needs no missile.
constexpr int kMostRollsWorthAMissile = 2;

template <class... Kinds>
bool isAnyOf(const ElementData& piece) {
    return (piece.is<Kinds>() || ...);
}

bool isHeld(const ElementData& piece) { return piece.isLock() || piece.isWrapped(); }

bool hasIcedStick(Cell cell) { return rules().hasIce(cell.row, cell.col) && rules().hasIceStick(cell.row, cell.col); }

bool lacksJam(Cell cell) { return !rules().isJamed(cell.row, cell.col); }

bool hasGrowingShrub(Cell cell) {
    const auto* shrub = elementCast<ShrubData>(rules().getElementData(cell.row, cell.col, ElementType::Shrub));
    // A full shrub has nothing left to grow, so it does not count.
    return shrub && !shrub->isFull();
}

bool isLampsOver(const ElementData& piece, bool (*test)(Cell)) {
    const auto* lamps = elementCast<LampsData>(&piece);
    // Lamps occupy several tiles, and one tile that passes the test is enough.
    return lamps && std::ranges::any_of(lamps->getOccupiedTiles(), test);
}

bool isWaitingBall(ClearableSprite* sprite) {
    const auto* ball = spriteCast<WoolSprite>(sprite);
    // A ball with 2 rolls in store still qualifies and one with 3 does not. A ball that is
    // rolling, blocked, at the edge or waiting for its destination is left out as well.
    return ball && ball->getData()->getClearCount() <= kMostRollsWorthAMissile && !ball->getIsReachedEdge() &&
           !ball->getIsBlocked() && !ball->getIsRolling() && !ball->getIsWaitngForDes();
}

/// The tile that the piece of this one would fall or slide into, or null.
const TileData* tileDownstreamOf(const TileData& tile, const ElementsLayerData& window) {
    // A portal takes precedence over the neighbouring tiles.
    if (const TileData* farSide = tile.getExitPortalTileData()) return farSide;
    for (const auto [row, col] : rectangleCells({tile.getRow() - 1, tile.getCol() - 1}, 3, 3)) {
        const TileData* next = window.InCurArea(row, col) ? rules().getTileData(row, col) : nullptr;
        // The link is stored the other way round: a tile knows where it is refilled from. So the 3
        // by 3 block around this tile is searched for one that names this tile as its source,
        // which works for diagonal slides and turned gravity too.
        if (next && rules().getRepairFromTileData(next) == &tile) return next;
    }
    return nullptr;
}

}  // namespace

bool isJellyCandy(const ElementData& piece) {
    const auto* candy = elementCast<CandyData>(&piece);
    return candy && candy->isJelly();
}

bool holdsCherry(const ElementData& piece) {
    const auto* syrup = elementCast<SryupData>(&piece);
    return syrup && syrup->getHasCherry();
}

// Needs current game data. The open targets are gathered here once, so a target that is finished
// later still counts as open in this object; build a new one for each search.
MissileSearch::MissileSearch(CandyLayer& layer, bool missileCarriesJam)
    : board(layer), carriesJam(missileCarriesJam), cloths(coversOnPage<PicnicData>()) {
    const GameData* run = rules().getCurrentGameData();
    for (const auto& [position, guest] : run->getCurrentRoleDatas()) {
        const TargetItemData* target = guest->getTargetItem();
        if (target && !target->isFinished(run)) openTargets.push_back(target);
    }
}

MissileController::Targets MissileSearch::candidatesFor(MissileSearchPriority priority) {
    std::vector<Spot> spots;
    board.getElementsLayerData()->forEachCurCell([&](int row, int col) {
        auto* sprite = board.getSprite<ClearableSprite>(row, col);
        // Locked, busy and unclearable pieces are dropped here, so the tests in timesListed do not
        // see them. The steps that add pieces from elsewhere have to make their own checks.
        if (isFree(sprite) && sprite->getElementData()->getCanClear()) {
            spots.push_back({sprite, *sprite->getElementData(), {row, col}});
        }
    });

    found.clear();
    // A count of 0 adds nothing, and a count of 2 adds the same sprite twice.
    for (const Spot& spot : spots) found.insert(found.end(), timesListed(priority, spot), spot.sprite);

    if (priority == MissileSearchPriority::Obstacle) {
        // With no target given, each cover may offer a piece whatever the level asks for.
        MissileController::sharedInstance()->searchTargetForCovered(found, nullptr);
        addTieTargets();
    } else if (priority == MissileSearchPriority::Wanted && wants(Target::Drink)) {
        // This runs after the spots are listed, so that addWayDownFrom can see which pieces are in
        // the list already.
        for (const DrinkSprite* drink : board.getSprites<DrinkSprite>()) addWayDownFrom(*drink->getData());
    } else if (priority == MissileSearchPriority::WantedBlocked) {
        // If the window has no free piece at all, the covers are not searched for wool either.
        addCoveredTargets();
    } else if (priority == MissileSearchPriority::FreesWool && wants(Target::Wool) && !spots.empty()) {
        addWoolTargets(spots);
    }
    return found;
}

int MissileSearch::timesListed(MissileSearchPriority priority, const Spot& spot) const {
    // Most of these tests give a bool, which turns into 0 or 1. Only timesWanted can give more.
    switch (priority) {
        case MissileSearchPriority::Anything: return 1;
        case MissileSearchPriority::Dynamite: return spot.piece.is<DynamiteData>();
        case MissileSearchPriority::Obstacle: return isObstacle(spot);
        case MissileSearchPriority::ForPicnic: return feedsPicnic(spot);
        case MissileSearchPriority::Wanted: return timesWanted(spot);
        case MissileSearchPriority::WantedBlocked: return isWantedButBlocked(spot);
        case MissileSearchPriority::OpenToyBox: return isOpenToyBox(spot);
        // Wool depends on covers and on the whole set of spots, so addWoolTargets does the work
        // instead.
        case MissileSearchPriority::FreesWool: return 0;
        case MissileSearchPriority::CandyWithEffect: break;
    }
    const auto* candy = elementCast<CandyData>(&spot.piece);
    // Jelly candies are left out even when they carry an effect.
    return candy && candy->getEffectType() != CandyEffect::None && !candy->isJelly();
}

bool MissileSearch::isObstacle(const Spot& spot) const {
    const ElementData& piece = spot.piece;
    // A gift box is decided by this test alone, so a wrapped or locked one does not count at its
    // other cells.
    if (piece.is<GiftBoxData>()) return spot.isOwnCell();
    const auto* syrup = elementCast<SryupData>(&piece);
    const auto* hat = elementCast<HatData>(&piece);
    // Being locked or wrapped is enough for a piece of whatever kind. Syrup and hats count only in
    // the states tested here, while the kinds listed last count in all states.
    return isHeld(piece) || (syrup && syrup->getIsBarrier()) || (hat && hat->getCanCharge()) ||
           isAnyOf<ChocolateData, NutData, BottleData, GlobeData, UmbrellaData, CrystalData, VacuumsData, LaserData,
                   ToyBoxData, CottonData, MatchaBottleData>(piece);
}

bool MissileSearch::feedsPicnic(const Spot& spot) const {
    return std::ranges::any_of(cloths, [&](const PicnicData* cloth) {
        // A cloth outside the current window does not count, even if it could collect the piece.
        return isInWindow(cloth->getCell()) && cloth->canCollect(&spot.piece);
    });
}

int MissileSearch::timesWanted(const Spot& spot) const {
    const ElementData& piece = spot.piece;
    const auto [row, col] = spot.cell;
    // Jam and jelly return at once, so such a piece is listed once even if its colour is wanted
    // too.
    if (wantsJamAt(spot.cell) && !board.checkIfStopJamSpreading(row, col)) return 1;
    if (wants(Target::Jelly) && isJellyCandy(piece)) return 1;

    const auto* puzzle = elementCast<PuzzleData>(&piece);
    const bool isWantedItself =
        (wants(Target::Chocolate) && piece.is<ChocolateData>()) ||
        (wants(Target::Toaster) && piece.is<ToasterData>()) ||
        (wants(Target::Puzzle) && ((puzzle && !puzzle->getIsOpen()) || piece.is<PuzzlePieceData>())) ||
        (wants(Target::Nut) && piece.is<NutData>()) || (wants(Target::IceStick) && hasIcedStick(spot.cell)) ||
        (wants(Target::Cherry) && holdsCherry(piece)) || (wants(Target::Balloon) && piece.is<BalloonData>());
    // A red candy above an iced stick is listed twice when both the stick and red candies are
    // wanted, and once when only the stick is.
    if (isWantedItself) return 1 + wantsItsColor(piece);

    const bool freesIceStick = wants(Target::IceStick) && isLampsOver(piece, hasIcedStick);
    const bool takesButter = wants(Target::Butter) && (rules().hasButter(row, col) || piece.is<MatchaBottleData>());
    // Each reason adds one entry: a red candy on butter gives 2 if both are wanted, and a piece
    // that serves nothing gives 0.
    return wantsItsColor(piece) + freesIceStick + takesButter;
}

bool MissileSearch::isWantedButBlocked(const Spot& spot) const {
    const ElementData& piece = spot.piece;
    const auto [row, col] = spot.cell;
    // A cell that still lacks jam counts here if its piece is locked or wrapped, or is neither a
    // candy nor an effect piece.
    if (wantsJamAt(spot.cell) && (isHeld(piece) || !isAnyOf<CandyData, EffectData>(piece))) return true;
    if (isHeld(piece) && wantsItsColor(piece)) return true;

    // One open target that fits is enough, so a piece that serves several is still listed once.
    // Row and col are copied by name because not all compilers let a lambda capture structured
    // bindings implicitly.
    return std::ranges::any_of(openTargets, [&, row = row, col = col](const TargetItemData* target) {
        switch (target->getTargetCollectType()) {
            case Target::Drink: return piece.is<DrinkData>() && piece.isLock();
            case Target::Jam: return isLampsOver(piece, lacksJam);
            case Target::Jelly:
                return (isJellyCandy(piece) && isHeld(piece)) || (piece.is<GiftBoxData>() && spot.isOwnCell());
            case Target::HABalloon: return piece.isLaced();
            case Target::Bottle: return piece.is<BottleData>();
            // Some kinds, like this one, count without being blocked. They are missing from
            // timesWanted, so this is where a target for them is served.
            case Target::Compass: return piece.is<CompassData>();
            case Target::Statue: return piece.is<StatueData>();
            case Target::Maltose: return piece.is<MaltoseBoxData>() || rules().hasMaltose(row, col);
            case Target::Nut: return piece.is<NutData>() && piece.isLock();
            case Target::IceStick: return (piece.isLock() || piece.is<ChocolateData>()) && hasIcedStick(spot.cell);
            case Target::Cherry: return holdsCherry(piece);
            case Target::Shrub: return hasGrowingShrub(spot.cell);
            case Target::Butter:
                return rules().hasButter(row, col) &&
                       (piece.isLock() || isAnyOf<ChocolateData, ToyBoxData, MatchaBottleData>(piece));
            case Target::Umbrella: return piece.is<UmbrellaData>() && spot.isOwnCell();
            case Target::Lamps: return piece.is<LampsData>() && spot.isOwnCell();
            case Target::ToyBox: return piece.is<ToyBoxData>();
            default: return false;
        }
    });
}

bool MissileSearch::isOpenToyBox(const Spot& spot) const {
    const auto* box = elementCast<ToyBoxData>(&spot.piece);
    // An open box also counts when it stands on wanted butter, even if no toy box is asked for.
    return box && box->getIsOpen() &&
           (wants(Target::ToyBox) || (wants(Target::Butter) && rules().hasButter(spot.cell.row, spot.cell.col)));
}

void MissileSearch::addTieTargets() {
    for (const TieLineData* line : board.getAllTieLineDatas()) {
        const TieData* weakest = line->getTargetForMissile();
        // The tie's piece is looked up on the board rather than among the spots, so its lock and
        // clearability are tested again here. A line may have no tie to offer.
        auto* sprite = weakest && weakest->isIdle() ? board.getSprite<ClearableSprite>(weakest->getCell()) : nullptr;
        if (sprite && !sprite->getIsLock() && sprite->getElementData()->getCanClear()) found.emplace_back(sprite);
    }
}

void MissileSearch::addCoveredTargets() {
    for (const Target type :
         {Target::Cotton, Target::Jam, Target::IceStick, Target::Butter, Target::ToyBox, Target::Jelly, Target::Nut,
          Target::Balloon, Target::Umbrella, Target::Cherry, Target::Bottle}) {
        // The test for an open target must come first: openTarget gives null for a type that is
        // not open, and searchTargetForCovered takes null to mean that whatever piece it finds
        // will do. Covered cells are worth hitting for jam only if the missile brings some.
        if (!wants(type) || (type == Target::Jam && !carriesJam)) continue;
        // A piece that serves two of these types is added for each of them.
        MissileController::sharedInstance()->searchTargetForCovered(found, openTarget(type));
    }
}

void MissileSearch::addWayDownFrom(const ElementData& drink) {
    // Portals and turned gravity can lead in a circle.
    std::set<Cell> passed;
    const TileData* tile = rules().getTileData(drink.getRow(), drink.getCol());
    // The insert fails for a cell that was passed before, which ends the walk.
    while (tile && passed.insert(tile->getCell()).second) {
        // The step is taken before a piece is looked at, so the drink itself is not listed.
        tile = tileDownstreamOf(*tile, *board.getElementsLayerData());
        if (!tile) return;
        if (auto* sprite = board.getSprite<ClearableSprite>(tile->getCell())) {
            const ElementData& piece = *sprite->getElementData();
            // Nothing beyond a piece that cannot be cleared is of use, as the drink could not get
            // past it.
            if (!piece.getCanClear()) return;
            // A locked piece is not listed, but the walk goes on below it. An empty tile is passed
            // in the same way.
            if (!sprite->getIsLock()) {
                // These kinds end the walk without being listed.
                if (isAnyOf<ToasterData, PuzzleData, VacuumsData, GlobeData, CrystalData, LaserData>(piece)) return;
                // The ways of two drinks can join, and a piece may already be listed for its
                // colour. Neither gives it another entry here.
                if (std::ranges::count(found, RefPtr(sprite)) == 0) found.emplace_back(sprite);
            }
        }
        // The exit is tested after its piece is handled, so a piece that sits on the exit is still
        // listed.
        if (tile->getTileType() == TileType::DrinkExit) return;
    }
}

void MissileSearch::addWoolTargets(const std::vector<Spot>& spots) {
    const auto stopsWool = [&](Cell cell) { return board.getBlockedWoolSprites().contains(GameKey::getKey(cell)); };
    const auto holdsPiece = [&](Cell cell) { return isInWindow(cell) && board.getSprite<ClearableSprite>(cell); };

    for (const LouversData* louvre : coversOnPage<LouversData>()) {
        const std::vector<Cell> cells = louvre->getCoverdTiles();
        // The louvre must cover at least one cell where a ball is held up; the others do not help
        // the wool.
        if (!louvre->isIdle() || std::ranges::none_of(cells, stopsWool)) continue;
        // The piece to hit need not lie on the cell that stops the ball, since it stands for the
        // whole louvre.
        const auto cell = std::ranges::find_if(cells, holdsPiece);
        if (cell != cells.end()) found.emplace_back(board.getSprite<ClearableSprite>(*cell));
    }
    for (const CloudData* cloud : coversOnPage<CloudData>()) {
        auto* hidden = board.getSprite<WoolSprite>(cloud->getCell());
        if (!hidden || !cloud->isIdle() || !isInWindow(cloud->getCell())) continue;
        found.emplace_back(hidden);
        // The first idle cloud in the window that hides a ball is enough.
        break;
    }
    // Wool lists no spots in timesListed, so whatever is in the list at this point came from the
    // covers above. A ball in the open is hit only when they gave nothing.
    if (!found.empty()) return;
    // The spots keep the order of the window pass, so the first waiting ball in that order is
    // taken.
    const auto ball = std::ranges::find_if(spots, isWaitingBall, &Spot::sprite);
    if (ball != spots.end()) found.emplace_back(ball->sprite);
}

const TargetItemData* MissileSearch::openTarget(TargetCollectType type) const {
    // When several guests want the same type, the first in the list stands for them all.
    const auto target = std::ranges::find(openTargets, type, &TargetItemData::getTargetCollectType);
    return target != openTargets.end() ? *target : nullptr;
}

bool MissileSearch::wantsItsColor(const ElementData& piece) const {
    const Target type = piece.getCollectType();
    // The range test relies on the candy colours standing together in the enum, from red to
    // purple. A colour added outside that range would not be seen as wanted here.
    return piece.is<CandyData>() && type >= Target::RedCandy && type <= Target::PurpleCandy && wants(type);
}

bool MissileSearch::wantsJamAt(Cell cell) const {
    // All four must hold: the missile brings jam, a jam target is open, and the cell has none yet
    // but can take it.
    return carriesJam && wants(Target::Jam) && lacksJam(cell) && rules().canBeJamed(cell.row, cell.col);
}

bool MissileSearch::isInWindow(Cell cell) const { return board.getElementsLayerData()->InCurArea(cell.row, cell.col); }

}  // namespace game
