#pragma once

#include <vector>

#include "engine/scene/Layer.h"
#include "game/Prelude.h"
#include "game/data/level/CellMap.h"
#include "game/data/level/ElementsLayerData.h"
#include "game/elements/ElementSprite.h"

namespace game {

class TileData;
class TilesLayerData;

/// Shows one layer of a page: a sprite for each element, found by its cell and carried along by belts.
class ElementLayer : public Layer {
public:
    /// Fails for null data.
    bool init(ElementsLayerData* data, Size size);
    /// Makes the sprites. An element that covers several cells gets one, filed under its own cell.
    void initElementSprite();

    ElementsLayerData* getElementsLayerData() const { return elementsLayerData; }

    /// The middle of a cell, and the cell of a point, in the layer's space. Row 0 is at the top.
    Vec2 getTilePos(int row, int col) const;
    Vec2 getTilePos(Cell cell) const { return getTilePos(cell.row, cell.col); }
    int getRow(Vec2 point) const;
    int getCol(Vec2 point) const;

    ElementSprite* getElementSprite(int row, int col) const { return allElementSprites.get(GameKey::getKey(row, col)); }
    ElementSprite* getElementSprite(Cell cell) const { return getElementSprite(cell.row, cell.col); }
    /// The sprite of a cell if it is a T, or null.
    template <class T>
    T* getSprite(int row, int col) const {
        return spriteCast<T>(getElementSprite(row, col));
    }
    template <class T>
    T* getSprite(Cell cell) const {
        return spriteCast<T>(getElementSprite(cell));
    }
    CellMap<ElementSprite>& getAllElementSprite() { return allElementSprites; }
    const CellMap<ElementSprite>& getAllElementSprite() const { return allElementSprites; }
    /// The sprites that are a T, row by row.
    template <class T>
    std::vector<T*> getSprites() const {
        std::vector<T*> found;
        for (auto [key, sprite] : allElementSprites) {
            if (T* match = spriteCast<T>(sprite)) found.push_back(match);
        }
        return found;
    }

    /// Refreshes every sprite.
    virtual void refreshLayer();
    /// Removes every child, and makes the sprites anew.
    virtual void reinitLayer();

    /// Moves what stands on the belts in the current window by one cell. False if nothing does.
    virtual bool conveyElements(TilesLayerData* tiles);
    /// One sprite has arrived. The last one is reported to the controller.
    virtual void finishConvey(ElementSprite* sprite);
    bool isConveying() const { return !conveyingSprites.empty(); }

protected:
    /// Makes an element's sprite, puts it on its cell and files it there. Null if it cannot be made.
    ElementSprite* addElementSprite(ElementData* element);
    /// Called for each sprite that `addElementSprite` has added: the place to bind its callbacks.
    virtual void didAddElementSprite(ElementSprite*) {}
    /// Takes a sprite off the stage, and it and its record out of its cell.
    void removeElementSprite(ElementSprite* sprite);

    CellMap<ElementSprite> allElementSprites;
    std::vector<RefPtr<ElementSprite>> conveyingSprites;
    RefPtr<ElementsLayerData> elementsLayerData;

private:
    void convey(ElementSprite* sprite, const TileData& from, TilesLayerData& tiles);
};

}  // namespace game
