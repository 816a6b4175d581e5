/*
 * Holds the state of six kinds of board piece and turns it into pictures and collect types. A
 * constructor passes the piece's kind and the sort of hit it reacts to down to the base class,
 * then applies the configuration. Nothing here advances a charge or opens a box in answer to a
 * hit; such changes come in through the setters.
 */
#include "game/data/level/elements/BlasterData.h"

#include <algorithm>
#include <array>

#include "engine/core/Text.h"
#include "game/config/elements/FixtureCfgs.h"

namespace game {

UmbrellaData::UmbrellaData(const UmbrellaCfg* cfg) : MoveableElementData(kType, kHitByNearMatch) { initWithCfg(cfg); }

std::string UmbrellaData::getFrameName() const { return "GameElement/umbrella_empty.png"; }
std::string UmbrellaData::getCollectFrameName() const { return "GameElement/umbrella_full.png"; }

TargetCollectType UmbrellaData::getCollectType() const {
    // Four colours are enough: with Red, Yellow, Blue and Green in, the umbrella already counts,
    // while isFull still waits for Purple.
    return countsIf(filledColors.size() >= 4, TargetCollectType::Umbrella);
}

bool UmbrellaData::canFillWithColor(ElementColor color) const { return !filledColors.contains(color); }

bool UmbrellaData::isFull() const {
    using enum ElementColor;
    return std::ranges::all_of(std::array{Red, Yellow, Blue, Green, Purple},
                               [this](ElementColor color) { return filledColors.contains(color); });
}

GlobeData::GlobeData(const GlobeCfg* cfg) : ClearableElementData(kType, kHitByNearMatch) {
    setElementColor(ElementColor::Unset);
    initWithCfg(cfg);
}

void GlobeData::initWithCfg(const GlobeCfg* cfg) {
    if (!cfg) return;
    ElementData::initWithCfg(cfg);
    globeLevel = cfg->getGlobeLevel();
    // Kept apart from the element's own colour, so that a later change of that colour leaves this
    // one as configured.
    initColor = cfg->getElementColor();
}

std::string GlobeData::getFrameName(ElementColor color, int level) {
    return format("GameElement/Globe/globe_%d_%d.png", static_cast<int>(color), level);
}

std::string GlobeData::getFrameName() const { return getFrameName(getElementColor(), globeLevel); }

LaserData::LaserData(const LaserCfg* cfg) : ClearableElementData(kType, kHitByNearMatch) { initWithCfg(cfg); }

void LaserData::initWithCfg(const LaserCfg* cfg) {
    if (!cfg) return;
    ElementData::initWithCfg(cfg);
    direction = cfg->getDirection();
    // The charge is not read from the configuration; a laser that is set up again starts over at
    // 1.
    currentLevel = 1;
}

std::string LaserData::getFrameName(int level) { return format("GameElement/Laser/laser_%d.png", level); }
std::string LaserData::getFrameName() const { return getFrameName(currentLevel); }

VacuumsData::VacuumsData(const VacuumsCfg* cfg) : ClearableElementData(kType, kHitByNearMatch) { initWithCfg(cfg); }

void VacuumsData::initWithCfg(const VacuumsCfg* cfg) {
    if (!cfg) return;
    ElementData::initWithCfg(cfg);
    direction = cfg->getDirection();
}

StatueData::StatueData(const StatueCfg* cfg) : ClearableElementData(kType, kHitDirectly) { initWithCfg(cfg); }

void StatueData::initWithCfg(const StatueCfg* cfg) {
    if (!cfg) return;
    ElementData::initWithCfg(cfg);
    statueLevel = cfg->getStatueLevel();
}

std::string StatueData::getFrameName() const { return format("GameElement/Statue/statue_%d.png", statueLevel); }
std::string StatueData::getCollectFrameName() const { return "GameElement/Statue/statue_1.png"; }
// A statue of level 3 does not count until its level is down to 1, the level whose picture
// getCollectFrameName gives.
TargetCollectType StatueData::getCollectType() const { return countsIf(statueLevel == 1, TargetCollectType::Statue); }

ToyBoxData::ToyBoxData(const ToyBoxCfg* cfg) : ClearableElementData(kType, kHitByNearMatch) { initWithCfg(cfg); }

void ToyBoxData::initWithCfg(const ToyBoxCfg* cfg) {
    if (!cfg) return;
    ElementData::initWithCfg(cfg);
    isOpen = cfg->getIsOpen();
    // A box that starts open ignores its first two requests to close. setIsOpen leaves justClear
    // alone, so code that opens a box later has to set the grace itself.
    if (isOpen) justClear = kOpenGrace;
}

std::string ToyBoxData::getFrameName(bool open) {
    return open ? "GameElement/ToyBox/toybox_open.png" : "GameElement/ToyBox/toybox_close.png";
}

std::string ToyBoxData::getFrameName() const { return getFrameName(isOpen); }
std::string ToyBoxData::getCollectFrameName() const { return "GameElement/ToyBox/toy.png"; }
TargetCollectType ToyBoxData::getCollectType() const { return countsIf(isOpen, TargetCollectType::ToyBox); }

}  // namespace game
