/*
 * Fills obstacle elements from their level configs and answers which cells they cover, which
 * sprite shows them and what they count as. The constructors pass their config to initWithCfg,
 * which runs the ElementData version first and then copies the fields of its own type; a null
 * config leaves the defaults from the header. Levels change later through setters, and the frame
 * names that carry a level are built anew on each call, so the picture follows the state.
 */
#include "game/data/level/elements/BlockerData.h"

#include <algorithm>

#include "engine/core/Text.h"
#include "game/config/CellShapes.h"
#include "game/config/elements/LinkedCfgs.h"
#include "game/config/elements/SpanningCfgs.h"
#include "game/data/level/ElementDataCreator.h"

namespace game {

std::vector<Cell> BlockElementData::getOccupiedTiles() const {
    const auto [top, left] = getCell();
    // A block at {2, 3} covers {3, 3}, {2, 4}, {2, 3} and {3, 4}. Its own cell comes third, so do
    // not take the first entry for it.
    return {{top + 1, left}, {top, left + 1}, {top, left}, {top + 1, left + 1}};
}

bool BlockElementData::isOccupyTile(int cellRow, int cellCol) const {
    return containsCell(getOccupiedTiles(), {cellRow, cellCol});
}

GiftBoxData::GiftBoxData(const GiftBoxCfg* cfg) : BlockElementData(kType) { initWithCfg(cfg); }

void GiftBoxData::initWithCfg(const GiftBoxCfg* cfg) {
    if (!cfg) return;
    ElementData::initWithCfg(cfg);
    boxLevel = cfg->getBoxLevel();
    targetAreas = cfg->getAllTargetAreas();
    for (const ElementCfg* giftCfg : cfg->getAllElementsInside()) {
        ElementData* gift = ElementDataCreator::sharedInstance()->createElementData(giftCfg);
        // A config for which the creator gives no element is skipped, so the box may hold fewer
        // gifts than its config lists.
        if (gift) elementsInside.emplace_back(gift);
    }
}

std::string GiftBoxData::getFrameName() const { return format("GameLayer/box_%d.png", boxLevel); }

MaltoseBoxData::MaltoseBoxData(const MaltoseBoxCfg* cfg) : BlockElementData(kType) { initWithCfg(cfg); }

void MaltoseBoxData::initWithCfg(const MaltoseBoxCfg* cfg) {
    if (!cfg) return;
    ElementData::initWithCfg(cfg);
    boxLevel = cfg->getBoxLevel();
}

std::string MaltoseBoxData::getFrameName() const { return format("GameElement/Maltose/maltosebox_%d.png", boxLevel); }

DynamiteData::DynamiteData(const DynamiteCfg* cfg) : BlockElementData(kType) { initWithCfg(cfg); }

void DynamiteData::initWithCfg(const DynamiteCfg* cfg) {
    if (!cfg) return;
    ElementData::initWithCfg(cfg);
    dynamiteLevel = cfg->getDynamiteLevel();
}

std::string DynamiteData::getFrameName() const { return format("GameElement/Dynamite/Level%d/box.png", dynamiteLevel); }

// Level 3 needs 8 flags and level 2 needs 6; level 1 and values outside the range all fall to 4.
int DynamiteData::getFlagNeed() const {
    switch (dynamiteLevel) {
        case 3: return 8;
        case 2: return 6;
        default: return 4;
    }
}

PuzzleData::PuzzleData(const PuzzleCfg* cfg) : ClearableElementData(kType, kHitByNearMatch) { initWithCfg(cfg); }

void PuzzleData::initWithCfg(const PuzzleCfg* cfg) {
    if (!cfg) return;
    ElementData::initWithCfg(cfg);
    targetAreas = cfg->getAllTargetPos();
}

std::string PuzzleData::getFrameName() const { return "GameElement/Puzzle/puzzle.png"; }

TargetCollectType PuzzleData::getCollectType() const {
    // Both conditions must hold: an open puzzle with two pieces back fails the test, and so does a
    // closed one at level 3.
    return countsIf(isOpen && puzzleLevel == 3, TargetCollectType::Puzzle);
}

PuzzleData* PuzzleData::open() {
    // The abilities are dropped only on the change from closed to open, so a repeated call does
    // nothing. setIsOpen changes the flag alone, and open() after setIsOpen(true) would leave the
    // abilities as they were.
    if (!isOpen) {
        isOpen = true;
        setCanClear(false);
        setCanClearByNearMatch(false);
    }
    return this;
}

CrystalData::CrystalData(const CrystalCfg* cfg) : ClearableElementData(kType, kHitByNearMatch) { initWithCfg(cfg); }

void CrystalData::initWithCfg(const CrystalCfg* cfg) {
    if (!cfg) return;
    ElementData::initWithCfg(cfg);
    effectType = cfg->getEffectType();
    targetAreas = cfg->getAllTargetAreas();
}

// The charge reaches 4 during the release, but the pictures end at 3, so level 4 still shows
// crystal_3.png.
std::string CrystalData::getFrameName() const { return format("GameLayer/crystal_%d.png", std::min(crystalLevel, 3)); }

}  // namespace game
