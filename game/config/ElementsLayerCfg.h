#pragma once

#include "game/config/ElementsLayerType.h"
#include "game/config/elements/ElementCfg.h"

namespace game {

/// One layer of a page's elements, each filed under the GameKey of the cell that holds its code.
class ElementsLayerCfg : public Ref {
public:
    static constexpr const char* kCfgKeyElementsLayerType = "a";
    static constexpr const char* kCfgKeyElementsLayerElements = "b";

    explicit ElementsLayerCfg(VLDictionary* record = nullptr) { initWithDic(record); }
    void initWithDic(VLDictionary* record);
    /// Reads one text of comma-separated element codes per row.
    void initElementCfgs(VLArray* rows);

    /// Where a layer is drawn among the others; -1 for an unknown type.
    static int getLayerZOrder(ElementsLayerType type);

    ElementsLayerType getElementsLayerType() const { return elementsLayerType; }
    void setElementsLayerType(ElementsLayerType value) { elementsLayerType = value; }

    ElementCfg* getElementCfg(int key) const { return findCfg(elements, key); }
    const CfgMap<int, ElementCfg>& getAllElementsDic() const { return elements; }
    void addElementCfg(ElementCfg* element);
    void deleteElementCfg(int key) { elements.erase(key); }

    /// The record of the elements within a grid of this size.
    VLDictionary* createCfgDic(int rows, int cols) const;

private:
    ElementsLayerType elementsLayerType = ElementsLayerType::Candy;
    CfgMap<int, ElementCfg> elements;
};

}  // namespace game
