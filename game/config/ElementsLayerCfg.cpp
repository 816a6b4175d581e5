/*
 * Turns a layer's rows of element codes into elements filed by cell, and turns them back into
 * rows. Reading hands each code to ElementCfgCreator, gives the new element its cell and files it
 * through addElementCfg. Writing looks up each cell of the requested grid by the same GameKey and
 * asks the element for its code.
 */
#include "game/config/ElementsLayerCfg.h"

#include "game/config/CfgValue.h"
#include "game/config/CodeGrid.h"

namespace game {

void ElementsLayerCfg::initWithDic(VLDictionary* record) {
    if (!record) return;
    const CfgValue in(record);
    initElementCfgs(in[kCfgKeyElementsLayerElements].array());
    in[kCfgKeyElementsLayerType].into(elementsLayerType);
}

void ElementsLayerCfg::initElementCfgs(VLArray* rows) {
    readCodeGrid(rows, [this](Cell cell, const std::string& code) {
        ElementCfg* element = ElementCfgCreator::createElementCfg(code);
        // A code that yields no element leaves its cell out of the map; createCfgDic later writes
        // such a cell as "00".
        if (!element) return;
        element->setRow(cell.row);
        element->setCol(cell.col);
        addElementCfg(element);
    });
}

int ElementsLayerCfg::getLayerZOrder(ElementsLayerType type) {
    switch (type) {
        case ElementsLayerType::IceSticks: return 1;
        case ElementsLayerType::Jam: return 2;
        case ElementsLayerType::Candy: return 5;
        case ElementsLayerType::BoardRight:
        case ElementsLayerType::BoardBottom: return 10;
        case ElementsLayerType::Shrub: return 11;
        case ElementsLayerType::Cloud: return 12;
        case ElementsLayerType::Louvers: return 13;
        case ElementsLayerType::Picnic: return 14;
        default: return -1;
    }
}

void ElementsLayerCfg::addElementCfg(ElementCfg* element) {
    // The key comes from the element's own row and column, so both must be set before this call.
    // Row 2, column 3 gives 2 * 54 + 3 = 111. A second element for the same cell replaces the
    // first.
    elements[GameKey::getKey(element->getRow(), element->getCol())] = element;
}

VLDictionary* ElementsLayerCfg::createCfgDic(int rows, int cols) const {
    const auto lines = writeCodeGrid(rows, cols, [this](Cell cell) {
        ElementCfg* element = getElementCfg(GameKey::getKey(cell));
        return element ? element->getCfgCode() : "00";
    });
    return CfgWriter()
        .texts(kCfgKeyElementsLayerElements, lines)
        .decimal(kCfgKeyElementsLayerType, elementsLayerType)
        .done();
}

}  // namespace game
