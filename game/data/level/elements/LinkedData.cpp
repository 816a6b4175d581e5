/*
 * Builds the elements that depend on other cells: ties that form connected groups, a balloon with
 * the elements that hold it, and wool with its path. The configs supply positions only.
 * TieLineData turns those positions into tie objects by asking the layer, so the layer must
 * already hold the ties when a line is created. The resulting group is a snapshot: links removed
 * from a tie later do not change it.
 */
#include "game/data/level/elements/LinkedData.h"

#include <algorithm>
#include <array>

#include "engine/core/Text.h"
#include "game/config/elements/LinkedCfgs.h"
#include "game/data/level/ElementsLayerData.h"

namespace game {

namespace {

constexpr int kStrongestMissileTarget = 5;

// Only row and column are passed on, so the list does not share the config's TilePos objects. The
// list is not emptied first, so positions from an earlier initWithCfg stay.
void appendCopies(TilePosList& list, const TilePosList& cells) {
    for (const TilePos* cell : cells) appendTilePos(list, cell->getRow(), cell->getCol());
}

}  // namespace

TieData::TieData(const TieCfg* cfg) : ClearableElementData(kType, kHitByNearMatch) { initWithCfg(cfg); }

void TieData::initWithCfg(const TieCfg* cfg) {
    if (!cfg) return;
    ElementData::initWithCfg(cfg);
    tieLevel = cfg->getTieLevel();
    appendCopies(linkedPos, cfg->getAllLinkedPos());
}

std::string TieData::getFrameName() const { return format("GameElement/tie_%d.png", tieLevel); }

bool TieData::isBelongALine(const TilePosList& line) const { return containsTilePos(line, getRow(), getCol()); }
bool TieData::isLinkedTo(int cellRow, int cellCol) const { return containsTilePos(linkedPos, cellRow, cellCol); }
void TieData::removeLinkedTilePos(int cellRow, int cellCol) { removeTilePos(linkedPos, cellRow, cellCol); }

TieLineData* TieLineData::create(TieData* tie, const ElementsLayerData* layer) {
    auto* line = make<TieLineData>();
    line->init(tie, layer);
    return line;
}

bool TieLineData::init(TieData* tie, const ElementsLayerData* layer) {
    // setTieData calls through the layer without a check, so a null layer has to be stopped here.
    if (!tie || !layer) return false;
    setTieData(tie, layer);
    return true;
}

void TieLineData::setTieData(TieData* tie, const ElementsLayerData* layer) {
    // The null check covers a linked cell where the layer finds no tie. The search ends the
    // recursion: if A links to B and B back to A, the second visit to A returns at once.
    if (!tie || std::ranges::find(ties, tie, &RefPtr<TieData>::get) != ties.end()) return;
    // The tie must be recorded before its links are followed, or two ties linked to each other
    // would recurse without end.
    ties.emplace_back(tie);
    for (const TilePos* partner : tie->getAllLinkedPos()) {
        setTieData(layer->getElement<TieData>(partner->getRow(), partner->getCol()), layer);
    }
}

bool TieLineData::isBelongThisLine(int row, int col) const {
    return std::ranges::any_of(ties, [&](const TieData* tie) { return tie->getCell() == Cell{row, col}; });
}

TieData* TieLineData::getTargetForMissile() const {
    // Levels 4, 2, 2 give the second tie in the order of discovery. Levels 6 and 7 give null, as
    // even the weakest is above the limit.
    const auto weakest = std::ranges::min_element(ties, {}, &TieData::getTieLevel);
    return weakest != ties.end() && (*weakest)->getTieLevel() <= kStrongestMissileTarget ? weakest->get() : nullptr;
}

HABalloonData::HABalloonData(const HABalloonCfg* cfg) : ElementData(kType) { initWithCfg(cfg); }

std::string HABalloonData::getFrameName() const { return "GameElement/HABalloon/HABalloon.png"; }
std::string HABalloonData::getCollectFrameName() const { return getFrameName(); }
TargetCollectType HABalloonData::getCollectType() const { return TargetCollectType::HABalloon; }

WoolData::WoolData(const WoolCfg* cfg) : ClearableElementData(kType, {}) { initWithCfg(cfg); }

void WoolData::initWithCfg(const WoolCfg* cfg) {
    if (!cfg) return;
    ElementData::initWithCfg(cfg);
    isEnd = cfg->getIsEnd();
    // Only the ball can be cleared. setIsEnd leaves both flags alone, so code that changes the
    // role later has to set them as well.
    setCanClear(!isEnd);
    setCanClearByNearMatch(!isEnd);
    appendCopies(linePos, cfg->getAllLinePos());
}

std::string WoolData::getFrameName() const { return isEnd ? "GameElement/wool_des.png" : "GameElement/wool.png"; }
std::string WoolData::getCollectFrameName() const { return "GameElement/wool.png"; }
TargetCollectType WoolData::getCollectType() const { return countsIf(!isEnd, TargetCollectType::Wool); }

bool WoolData::canBlockWool(ElementType type) {
    using enum ElementType;
    // A type that is not listed lets the ball through, so a new element that should stop it has to
    // be added here.
    constexpr std::array kBlockers{GiftBox, Lamps, Shrub, MaltoseBox, HABalloon, Cotton, Dynamite, Puzzle};
    return std::ranges::find(kBlockers, type) != kBlockers.end();
}

}  // namespace game
