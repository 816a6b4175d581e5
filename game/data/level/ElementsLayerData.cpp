/*
 * Builds a layer's cell map from its configuration and guards later writes to it. Elements are
 * stored by a key made from row and column, and a large element is entered under all its cells, so
 * a lookup at any of them finds the same record.
 */
#include "game/data/level/ElementsLayerData.h"

#include "game/config/ElementsLayerCfg.h"
#include "game/data/level/ElementDataCreator.h"
#include "game/data/level/elements/BlockerData.h"
#include "game/data/level/elements/LampsData.h"

namespace game {

namespace {

// The four kinds that span several cells report their own; other elements count for the single
// cell they stand in.
std::vector<Cell> cellsOf(const ElementData* element) {
    if (const auto* box = elementCast<GiftBoxData>(element)) return box->getOccupiedTiles();
    if (const auto* box = elementCast<MaltoseBoxData>(element)) return box->getOccupiedTiles();
    if (const auto* dynamite = elementCast<DynamiteData>(element)) return dynamite->getOccupiedTiles();
    if (const auto* lamps = elementCast<LampsData>(element)) return lamps->getOccupiedTiles();
    return {element->getCell()};
}

}  // namespace

ElementsLayerData::ElementsLayerData(const ElementsLayerCfg* cfg) {
    if (!cfg) return;
    elementsLayerType = cfg->getElementsLayerType();
    for (const auto& [key, elementCfg] : cfg->getAllElementsDic()) {
        ElementData* element = ElementDataCreator::sharedInstance()->createElementData(elementCfg);
        // Some configurations yield no record; their cells stay empty.
        if (!element) continue;
        for (const Cell cell : cellsOf(element)) elements.set(GameKey::getKey(cell), element);
    }
}

// Cells outside the page's largest area are silently ignored.
void ElementsLayerData::setElementData(int row, int col, ElementData* element) {
    if (InMaxArea(row, col)) elements.set(GameKey::getKey(row, col), element);
}

void ElementsLayerData::removeElementData(int row, int col) {
    if (InMaxArea(row, col)) elements.erase(GameKey::getKey(row, col));
}

}  // namespace game
