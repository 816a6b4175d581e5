/*
 * Models a strip of bulbs on the level grid. The config sets the shape and may fix some colours,
 * initColor fills the gaps, and currentBulb then selects the colour that the next match must have.
 * initColor has to follow initWithCfg, which replaces the whole colour list. Tiles and frame names
 * are worked out on each call, so they follow the setters at once.
 */
#include "game/data/level/elements/LampsData.h"

#include "engine/core/Random.h"
#include "engine/core/Text.h"
#include "game/config/CellShapes.h"
#include "game/config/elements/SpanningCfgs.h"

namespace game {

namespace {

constexpr int kShortBulbCount = 3;

}  // namespace

LampsData::LampsData(const LampsCfg* cfg) : ClearableElementData(kType, kHitByNearMatch) { initWithCfg(cfg); }

void LampsData::initWithCfg(const LampsCfg* cfg) {
    if (!cfg) return;
    ElementData::initWithCfg(cfg);
    isReverse = cfg->getIsReverse();
    bulbCount = cfg->getBulbCount();
    isVertical = cfg->getIsVertical();
    bulbColors = cfg->getBulbColors();
}

void LampsData::initColor(const std::vector<ElementColor>& pageColors) {
    if (pageColors.empty()) return;
    std::vector<ElementColor> unused = pageColors;
    // Fixed colours leave the pool first. With page colours 1, 2, 3 and bulbs 1, Unset, Unset, the
    // gaps get 2 and 3 in random order.
    for (const ElementColor fixed : bulbColors) std::erase(unused, fixed);

    for (ElementColor& bulb : bulbColors) {
        if (bulb != ElementColor::Unset) continue;
        // A refill brings back the fixed colours too, and keeps pick from drawing on an empty
        // list.
        if (unused.empty()) unused = pageColors;
        bulb = rng::pick(unused);
        std::erase(unused, bulb);
    }
}

std::string LampsData::getFrameName() const {
    return format("GameElement/Lamps/lamp_%d%s.png", bulbCount == kShortBulbCount ? 3 : 5, isVertical ? "_v" : "");
}

std::string LampsData::getCollectFrameName() const {
    return format("GameElement/Lamps/lemon_%d.png", static_cast<int>(getCurrentNeedMatchColor()));
}

TargetCollectType LampsData::getCollectType() const { return TargetCollectType::Lamps; }

std::vector<Cell> LampsData::getOccupiedTiles() const {
    const int length = bulbCount == kShortBulbCount ? 2 : 3;
    return isVertical ? rectangleCells(getCell(), length, 1) : rectangleCells(getCell(), 1, length);
}

bool LampsData::isOccupyTile(int cellRow, int cellCol) const {
    return containsCell(getOccupiedTiles(), {cellRow, cellCol});
}

ElementColor LampsData::getCurrentNeedMatchColor() const {
    // The cast turns a negative index into a huge one, so the single bound check below catches
    // both ends.
    const auto bulb = static_cast<std::size_t>(currentBulb);
    return bulb < bulbColors.size() ? bulbColors[bulb] : ElementColor::Unset;
}

}  // namespace game
