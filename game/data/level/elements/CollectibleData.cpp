/*
 * Gives the loose pieces other than candies and specials their abilities, starting state and
 * answers about picture, matching and collecting. Constructors fix the abilities and then pass on
 * the config, while a puzzle piece takes no config and gets its cell and puzzle from init. Levels
 * are changed from outside through setters, and the getters read them afresh, so picture and
 * collect type follow at once. Some levels count down to the last hit and others count up to full,
 * so the collect tests compare with opposite ends of the range.
 */
#include "game/data/level/elements/CollectibleData.h"

#include "engine/core/Text.h"
#include "game/config/CellShapes.h"
#include "game/config/elements/PieceCfgs.h"

namespace game {

namespace {

// Compared with kLooseMatching this trades canBeMatched for canClearByNearMatch: the piece falls
// and swaps, but is hit by matches beside it instead of taking part in them.
constexpr Abilities kLooseObstacle{.canMove = true, .canExchange = true, .canClear = true, .canClearByNearMatch = true};
// Shared by the collect picture and the collect test, so that the bottle that flies off looks as
// full as the one that counts.
constexpr int kFullBottle = 3;

}  // namespace

HatData::HatData(const HatCfg* cfg)
    : MoveableElementData(kType, {.canExchange = true, .canClear = true, .canBeMatched = true}) {
    initWithCfg(cfg);
}

void HatData::initWithCfg(const HatCfg* cfg) {
    if (!cfg) return;
    ElementData::initWithCfg(cfg);
    hatLevel = cfg->getHatLevel();
    isCol = cfg->getIsCol();
}

// Uses the same mapping as CandyData::getMatchType; the two must agree for a hat to join a match
// of its colour.
ElementMatchType HatData::getMatchType() const { return matchTypeOf(getElementColor()); }

// There is no field of its own to fill, so initWithCfg here is the inherited one.
BalloonData::BalloonData(const BalloonCfg* cfg) : MoveableElementData(kType, kLooseMatching) { initWithCfg(cfg); }

std::string BalloonData::getFrameName() const { return "GameElement/balloon.png"; }
std::string BalloonData::getCollectFrameName() const { return getFrameName(); }
// Fixed, so the colour of a balloon has no influence on what it matches.
ElementMatchType BalloonData::getMatchType() const { return ElementMatchType::Balloon; }
TargetCollectType BalloonData::getCollectType() const { return TargetCollectType::Balloon; }

NutData::NutData(const NutCfg* cfg) : MoveableElementData(kType, kLooseObstacle) { initWithCfg(cfg); }

void NutData::initWithCfg(const NutCfg* cfg) {
    if (!cfg) return;
    ElementData::initWithCfg(cfg);
    nutLevel = cfg->getNutLevel();
}

std::string NutData::getFrameName() const { return format("GameLayer/nut%d.png", nutLevel); }
std::string NutData::getCollectFrameName() const { return "GameLayer/nut1.png"; }
// Counts only on its last hit: a nut at level 2 fails the test and merely cracks.
TargetCollectType NutData::getCollectType() const { return countsIf(nutLevel == 1, TargetCollectType::Nut); }

BottleData::BottleData(const BottleCfg* cfg) : MoveableElementData(kType, kLooseObstacle) {
    // Must come before initWithCfg, so that it cannot overwrite a colour taken from the config.
    // Without a config the bottle stays Unset.
    setElementColor(ElementColor::Unset);
    initWithCfg(cfg);
}

void BottleData::initWithCfg(const BottleCfg* cfg) {
    if (!cfg) return;
    ElementData::initWithCfg(cfg);
    bottleLevel = cfg->getBottleLevel();
}

std::string BottleData::getFrameName(ElementColor color, int level) {
    return format("GameElement/Bottle/bottle_%d_%d.png", static_cast<int>(color), level);
}

std::string BottleData::getFrameName() const { return getFrameName(getElementColor(), bottleLevel); }
std::string BottleData::getCollectFrameName() const { return getFrameName(getElementColor(), kFullBottle); }

TargetCollectType BottleData::getCollectType() const {
    // Tests for at least full rather than exactly full, so a level pushed past 3 still counts.
    return countsIf(bottleLevel >= kFullBottle, TargetCollectType::Bottle);
}

CompassData::CompassData(const CompassCfg* cfg) : MoveableElementData(kType, kLooseObstacle) { initWithCfg(cfg); }

void CompassData::initWithCfg(const CompassCfg* cfg) {
    if (!cfg) return;
    ElementData::initWithCfg(cfg);
    compassLevel = cfg->getCompassLevel();
    compassDirection = cfg->getCompassDirection();
}

std::string CompassData::getFrameName() const { return "GameElement/Compass/compass.png"; }
std::string CompassData::getCollectFrameName() const { return getFrameName(); }

TargetCollectType CompassData::getCollectType() const {
    return countsIf(compassLevel == 1, TargetCollectType::Compass);
}

bool CompassData::canClearPos(int clearRow, int clearCol) const {
    const Cell cell{clearRow, clearCol};
    // The compass's own cell is refused at every level, whichever way the needle points.
    if (cell == getCell()) return false;
    // The step of -1 gives the cell behind the needle. For a needle pointing right from {4, 4}, a
    // clear in {4, 5} hits at levels 1 and 2, one in {4, 3} only at level 2, and one in {5, 4} not
    // at all.
    return cell == stepFrom(getCell(), compassDirection) ||
           (compassLevel == 2 && cell == stepFrom(getCell(), compassDirection, -1));
}

MatchaBottleData::MatchaBottleData(const MatchaBottleCfg* cfg) : MoveableElementData(kType, kLooseObstacle) {
    initWithCfg(cfg);
}

void MatchaBottleData::initWithCfg(const MatchaBottleCfg* cfg) {
    if (!cfg) return;
    ElementData::initWithCfg(cfg);
    matchaBottleLevel = cfg->getMatchaBottleLevel();
}

std::string MatchaBottleData::getFrameName() const {
    return format("GameElement/MatchaBottle/matchabottle_%d.png", matchaBottleLevel);
}

// Being in the Moveable family does not mean that a piece can move: these abilities leave out
// canMove and canExchange, so check the abilities and not the class.
ToasterData::ToasterData(const ToasterCfg* cfg) : MoveableElementData(kType, kHitByNearMatch) { initWithCfg(cfg); }

std::string ToasterData::getFrameName() const { return "GameElement/Toaster/toaster.png"; }
std::string ToasterData::getCollectFrameName() const { return "GameElement/Toaster/bread.png"; }
// Unlike a nut or a compass it has no level to wait for, so the answer does not depend on its
// state.
TargetCollectType ToasterData::getCollectType() const { return TargetCollectType::Toaster; }

DrinkData::DrinkData(const DrinkCfg* cfg) : MoveableElementData(kType, {.canMove = true, .canExchange = true}) {
    initWithCfg(cfg);
}

std::string DrinkData::getFrameName() const { return "GameElement/Drink/drink.png"; }
TargetCollectType DrinkData::getCollectType() const { return TargetCollectType::Drink; }

PuzzlePieceData::PuzzlePieceData() : MoveableElementData(kType, kLooseObstacle) {}

// Call it after construction, as the constructor sets neither cell nor puzzle. With the default
// arguments the piece lands on {0, 0} and getFromPuzzle gives null. The result is true in every
// case.
bool PuzzlePieceData::init(int pieceRow, int pieceCol, PuzzleData* puzzle) {
    setCell({pieceRow, pieceCol});
    // Held by a RefPtr, so the puzzle outlives its flying pieces and is still there when they
    // return.
    fromPuzzle = puzzle;
    return true;
}

// A new piece starts at level 2 and shows piece_2.png; after one hit it shows piece_1.png.
std::string PuzzlePieceData::getFrameName() const { return format("GameElement/Puzzle/piece_%d.png", pieceLevel); }

}  // namespace game
