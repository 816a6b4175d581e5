#pragma once

#include "game/config/ElementsLayerType.h"
#include "game/config/GameKey.h"
#include "game/data/level/CellMap.h"
#include "game/data/level/PageLayerData.h"
#include "game/data/level/elements/ElementData.h"

namespace game {

class ElementsLayerCfg;
class GamePageData;

/// The elements of one layer of a page, by cell. One that covers several cells stands under each of them.
class ElementsLayerData : public PageLayerData {
public:
    /// Without a configuration: an empty main layer.
    explicit ElementsLayerData(const ElementsLayerCfg* cfg = nullptr);

    ElementData* getElementData(int row, int col) const { return elements.get(GameKey::getKey(row, col)); }
    /// The element of a cell if it is a T, or null.
    template <class T>
    T* getElement(int row, int col) const {
        return elementCast<T>(getElementData(row, col));
    }

    /// Stores the element under a cell of the page. Its own row and column are the caller's to keep in step.
    void setElementData(int row, int col, ElementData* element);
    /// Empties this one cell, even of an element that covers several.
    void removeElementData(int row, int col);
    void replaceAllElementData(const CellMap<ElementData>& replacement) { elements = replacement; }
    CellMap<ElementData>& getAllElementDataDic() { return elements; }
    const CellMap<ElementData>& getAllElementDataDic() const { return elements; }

    /// Whether `test(element)` holds for an element in the current window.
    template <class Test>
    bool anyInCurArea(Test&& test) const {
        for (int row = getCurStartRow(); row < getCurEndRow(); ++row) {
            for (int col = getCurStartCol(); col < getCurEndCol(); ++col) {
                const ElementData* element = getElementData(row, col);
                if (element && test(element)) return true;
            }
        }
        return false;
    }

    ElementsLayerType getElementsLayerType() const { return elementsLayerType; }
    void setElementsLayerType(ElementsLayerType value) { elementsLayerType = value; }
    /// The page that holds this layer, which sets it; null for a layer on its own.
    GamePageData* getGamePageData() const { return gamePageData; }
    void setGamePageData(GamePageData* value) { gamePageData = value; }

private:
    CellMap<ElementData> elements;
    ElementsLayerType elementsLayerType = ElementsLayerType::Candy;
    GamePageData* gamePageData = nullptr;
};

}  // namespace game
