/*
 * Keeps the state of the layers and blockers that lie under, over, in or between cells, most of
 * them with a level that stands for their remaining or grown layers. The constructor fixes how a
 * kind can be hit, and initWithCfg then copies the cell and the level from the configuration. From
 * then on the picture and the collect type are worked out from the current level at each call, so
 * the collect type has to be read before a hit changes that level. Shrubs and boards also adjust
 * their abilities to the level while they are being set up.
 */
#include "game/data/level/elements/CoverData.h"

#include "engine/core/Text.h"
#include "game/config/elements/CoverCfgs.h"
#include "game/config/elements/LinkedCfgs.h"
#include "game/data/level/ElementDataCreator.h"

namespace game {

// Jam has no settings of its own, so this runs the base initWithCfg, which accepts null.
JamData::JamData(const JamCfg* cfg) : ElementData(kType) { initWithCfg(cfg); }

std::string JamData::getFrameName() const { return "GameLayer/jam.png"; }
std::string JamData::getCollectFrameName() const { return getFrameName(); }
TargetCollectType JamData::getCollectType() const { return TargetCollectType::Jam; }

IceData::IceData(const IceCfg* cfg) : ClearableElementData(kType, kHitDirectly) { initWithCfg(cfg); }

void IceData::initWithCfg(const IceCfg* cfg) {
    if (!cfg) return;
    ElementData::initWithCfg(cfg);
    iceLevel = cfg->getIceLevel();
}

std::string IceData::getFrameName() const { return format("GameLayer/ice_%d.png", iceLevel); }

ButterData::ButterData(const ButterCfg* cfg) : ClearableElementData(kType, kHitDirectly) { initWithCfg(cfg); }

std::string ButterData::getFrameName() const { return "GameElement/butter.png"; }
std::string ButterData::getCollectFrameName() const { return getFrameName(); }
TargetCollectType ButterData::getCollectType() const { return TargetCollectType::Butter; }

MaltoseData::MaltoseData(const MaltoseCfg* cfg) : ClearableElementData(kType, kHitDirectly) { initWithCfg(cfg); }

void MaltoseData::initWithCfg(const MaltoseCfg* cfg) {
    if (!cfg) return;
    ElementData::initWithCfg(cfg);
    maltoseLevel = cfg->getMaltoseLevel();
}

std::string MaltoseData::getFrameName() const { return format("GameElement/Maltose/maltose_%d.png", maltoseLevel); }
std::string MaltoseData::getCollectFrameName() const { return targetFrameName(getCollectType()); }

// Only the last layer counts. A record at the default level of 2 gives None until it has been
// brought down to 1.
TargetCollectType MaltoseData::getCollectType() const {
    return countsIf(maltoseLevel == 1, TargetCollectType::Maltose);
}

ChocolateData::ChocolateData(const ChocolateCfg* cfg) : ClearableElementData(kType, kHitByNearMatch) {
    initWithCfg(cfg);
}

void ChocolateData::initWithCfg(const ChocolateCfg* cfg) {
    if (!cfg) return;
    ElementData::initWithCfg(cfg);
    chocolateLevel = cfg->getChocolateLevel();
}

std::string ChocolateData::getFrameName() const { return format("GameLayer/chocolate_%d.png", chocolateLevel); }
// Always the picture of level 1, the one level at which the block counts as collected.
std::string ChocolateData::getCollectFrameName() const { return "GameLayer/chocolate_1.png"; }

TargetCollectType ChocolateData::getCollectType() const {
    return countsIf(chocolateLevel == 1, TargetCollectType::Chocolate);
}

// Reads both status and level, so both must still describe the current hit. While peeling, level 3
// gives effect 3 and level 2 gives effect 1; in any other status it is effect 2, whatever the
// level.
std::string ChocolateData::getClearParticleName() const {
    const int peelEffect = chocolateLevel > 2 ? 3 : 1;
    const int effect = getElementStatus() == ElementStatus::Peeling ? peelEffect : 2;
    return format("GameLayer/GameAnimations/Particle/ChocoClearEffect/ChocolateClear%d.plist", effect);
}

// Any clear in a neighbouring cell reaches syrup, not just a match. The abilities left out, such
// as moving and being matched, stay false.
SryupData::SryupData(const SryupCfg* cfg)
    : ClearableElementData(kType, {.canClear = true, .canClearByNear = true, .canClearByNearMatch = true}) {
    initWithCfg(cfg);
}

void SryupData::initWithCfg(const SryupCfg* cfg) {
    if (!cfg) return;
    ElementData::initWithCfg(cfg);
    isBarrier = cfg->getIsBarrier();
    sryupLevel = cfg->getSryupLevel();
    hasCherry = cfg->getHasCherry();
    elementInside = ElementDataCreator::sharedInstance()->createElementData(cfg->getElementInside());
    // The inner element takes the syrup's cell in place of its own configured one. This relies on
    // the base initWithCfg above having set that cell, and is skipped when nothing is inside.
    if (elementInside) elementInside->setCell(getCell());
}

// A barrier ignores the cherry. In syrup the cherry shows through only the last two layers: level
// 3 gives syrup_3.png even with a cherry, level 2 gives syrup_2_cherry.png.
std::string SryupData::getFrameName() const {
    if (isBarrier) return format("GameLayer/barrier_%d.png", sryupLevel);
    const bool cherryShows = hasCherry && sryupLevel <= 2;
    return format(cherryShows ? "GameLayer/syrup_%d_cherry.png" : "GameLayer/syrup_%d.png", sryupLevel);
}

// Syrup names the cherry picture whether or not it holds one; getCollectType tells whether a
// cherry is due.
std::string SryupData::getCollectFrameName() const { return isBarrier ? "" : "GameLayer/cherry.png"; }

TargetCollectType SryupData::getCollectType() const {
    return countsIf(sryupLevel == 1 && hasCherry, TargetCollectType::Cherry);
}

CloudData::CloudData(const CloudCfg* cfg) : ClearableElementData(kType, kHitDirectly) { initWithCfg(cfg); }

void CloudData::initWithCfg(const CloudCfg* cfg) {
    if (!cfg) return;
    ElementData::initWithCfg(cfg);
    cloudLevel = cfg->getCloudLevel();
}

// Static, so that the picture of a level can be had without a record at that level.
std::string CloudData::getFrameName(int level) { return format("GameElement/Cloud/cloud_%d.png", level); }
std::string CloudData::getFrameName() const { return getFrameName(cloudLevel); }

ShrubData::ShrubData(const ShrubCfg* cfg) : ClearableElementData(kType, kHitByNearMatch) { initWithCfg(cfg); }

void ShrubData::initWithCfg(const ShrubCfg* cfg) {
    if (!cfg) return;
    ElementData::initWithCfg(cfg);
    shrubLevel = cfg->getShrubLevel();
    shrubGroup = cfg->getShrubGroup();
    // A shrub that starts at level 3 takes no direct hits. setShrubLevel does not touch this
    // ability, so growing a shrub during play leaves it as it was.
    if (isFull()) setCanClear(false);
}

std::string ShrubData::getFrameName() const {
    return format("GameElement/Shrub/shrub_%d_%d.png", shrubGroup, shrubLevel);
}

std::string ShrubData::getCollectFrameName() const { return "GameElement/fish.png"; }
// The opposite of chocolate: a shrub counts when it is fully grown, not when it is down to its
// last layer.
TargetCollectType ShrubData::getCollectType() const { return countsIf(shrubLevel == 3, TargetCollectType::Shrub); }

CottonData::CottonData(const CottonCfg* cfg) : ClearableElementData(kType, kHitDirectly) { initWithCfg(cfg); }

void CottonData::initWithCfg(const CottonCfg* cfg) {
    if (!cfg) return;
    ElementData::initWithCfg(cfg);
    // Replaces the whole chain. The order is kept because the last entry is the tail, the end at
    // which cells are added and removed.
    cottons = cfg->getAllLinkedPos();
}

std::string CottonData::getFrameName() const { return "GameElement/Cotton/cotton_1.png"; }
std::string CottonData::getCollectFrameName() const { return getFrameName(); }
TargetCollectType CottonData::getCollectType() const { return TargetCollectType::Cotton; }

bool CottonData::isCovered(int cellRow, int cellCol) const { return containsTilePos(cottons, cellRow, cellCol); }

void CottonData::addTailCotton(TilePos* pos) {
    // Null is dropped, so the chain never gains an empty link here.
    if (pos) cottons.emplace_back(pos);
}

void CottonData::removeTailCotton() {
    // Popping an empty list would be undefined, so removing from a chain with no cells left does
    // nothing.
    if (!cottons.empty()) cottons.pop_back();
}

BoardData::BoardData(const BoardCfg* cfg) : ClearableElementData(kType, kHitDirectly) { initWithCfg(cfg); }

void BoardData::initWithCfg(const BoardCfg* cfg) {
    if (!cfg) return;
    ElementData::initWithCfg(cfg);
    isBot = cfg->getIsBot();
    boardLevel = cfg->getBoardLevel();
    // Both flags are written either way, so setting a record up again can turn an unbreakable
    // board into a breakable one. setBoardLevel alone does not update them.
    const bool breakable = boardLevel != kUnbreakableLevel;
    setCanClear(breakable);
    setCanClearByNearMatch(breakable);
    // A clear next to the board is not enough; among neighbours, only a match reaches it.
    setCanClearByNear(false);
}

// Level 9 is a marker and not a number of hits, so it has its own picture; level 2 gives
// clearableboard_2.png.
std::string BoardData::getFrameName(int level) {
    if (level == kUnbreakableLevel) return "GameElement/Board/board.png";
    return format("GameElement/Board/clearableboard_%d.png", level);
}

std::string BoardData::getFrameName() const { return getFrameName(boardLevel); }

}  // namespace game
