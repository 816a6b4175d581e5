/*
 * Models a blind that shrinks towards its anchor cell. The type fixes the direction, cellAt turns
 * a distance from the anchor into a cell, and coverage follows from the two current lengths on
 * each call. A hit goes through clear, which shortens a layer, sets the element's status and
 * reports the outcome in a result object.
 */
#include "game/data/level/elements/LouversData.h"

#include <algorithm>

#include "game/config/CellShapes.h"
#include "game/config/elements/SpanningCfgs.h"

namespace game {

LouversData::LouversData(const LouversCfg* cfg) : ClearableElementData(kType, kHitByNearMatch) { initWithCfg(cfg); }

void LouversData::initWithCfg(const LouversCfg* cfg) {
    if (!cfg) return;
    ElementData::initWithCfg(cfg);
    type = cfg->getType();
    layerCount = cfg->getLayerCount();
    // clear shortens only the current lengths, so the origin lengths keep the starting size.
    layer1Length = layer1OriginLength = cfg->getLayer1Length();
    layer2Length = layer2OriginLength = cfg->getLayer2Length();
}

Direction LouversData::getDirection() const {
    switch (type) {
        case LouversType::Up: return Direction::Up;
        case LouversType::Down: return Direction::Down;
        case LouversType::Left: return Direction::Left;
        case LouversType::Right: return Direction::Right;
    }
    return Direction::None;
}

Cell LouversData::cellAt(int distance) const {
    return getDirection() == Direction::None ? Cell{} : stepFrom(getCell(), getDirection(), distance);
}

std::vector<Cell> LouversData::getCoverdTiles() const {
    std::vector<Cell> cells;
    if (getDirection() == Direction::None) return cells;
    for (int distance = 0; distance < std::max(layer1Length, layer2Length); ++distance)
        cells.push_back(cellAt(distance));
    return cells;
}

bool LouversData::isCoverd(int cellRow, int cellCol) const {
    return containsCell(getCoverdTiles(), {cellRow, cellCol});
}

LouversClearResult* LouversData::clear() {
    Cell farEnd;
    bool freed = false;
    if (isIdle() && (layerCount == 1 || layerCount == 2)) {
        const bool doubled = layerCount == 2;
        // The end is read before the length drops: length 3 puts it at distance 2, and after the
        // decrement it would name the wrong cell.
        farEnd = cellAt((doubled ? std::max(layer1Length, layer2Length) : layer1Length) - 1);
        // With two layers, equal lengths mean that the upper one still hides the end. From 2 and
        // 2, hits at rest give lower/upper 2/1, 1/1, 1/0 and 0/0, and only the second and fourth
        // free a cell.
        freed = !doubled || layer1Length != layer2Length;
        --(freed ? layer1Length : layer2Length);
    }
    setElementStatus(layer1Length < 1 ? ElementStatus::Clearing : ElementStatus::Peeling);
    return make<LouversClearResult>(freed, farEnd);
}

// Only the status changes here. The lengths stay, so getCoverdTiles still lists the same cells
// afterwards.
std::vector<RefPtr<LouversClearResult>> LouversData::clearCompletely() {
    setElementStatus(ElementStatus::Clearing);
    std::vector<RefPtr<LouversClearResult>> results;
    for (const Cell cell : getCoverdTiles()) results.push_back(makeOwned<LouversClearResult>(true, cell));
    return results;
}

}  // namespace game
