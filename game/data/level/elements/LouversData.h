#pragma once

#include <vector>

#include "game/config/Direction.h"
#include "game/config/ElementShapes.h"
#include "game/data/level/elements/ClearableElementData.h"

namespace game {

class LouversCfg;

/// What one hit on a louvre or a cotton chain did: whether it freed a cell, and which.
class LouversClearResult : public Ref {
public:
    LouversClearResult() = default;
    LouversClearResult(bool freed, Cell cell) : isClear(freed), clearRow(cell.row), clearCol(cell.col) {}

    bool getIsClear() const { return isClear; }
    void setIsClear(bool value) { isClear = value; }
    int getClearRow() const { return clearRow; }
    void setClearRow(int value) { clearRow = value; }
    int getClearCol() const { return clearCol; }
    void setClearCol(int value) { clearCol = value; }

private:
    bool isClear = false;
    int clearRow = 0;
    int clearCol = 0;
};

/// A blind of one or two layers that runs from its anchor cell, and is pulled back by each hit.
class LouversData : public ClearableElementData {
public:
    static constexpr ElementType kType = ElementType::Louvers;

    explicit LouversData(const LouversCfg* cfg = nullptr);
    void initWithCfg(const LouversCfg* cfg);

    /// The way that it runs from its anchor; None for an unknown type.
    Direction getDirection() const;
    /// The covered cells from the anchor outwards.
    std::vector<Cell> getCoverdTiles() const;
    bool isCoverd(int cellRow, int cellCol) const;

    /// Takes one hit, which pulls one layer back by a cell if the louvre is at rest. The upper layer goes first.
    LouversClearResult* clear();
    /// Goes at once, freeing every covered cell.
    std::vector<RefPtr<LouversClearResult>> clearCompletely();

    LouversType getType() const { return type; }
    void setType(LouversType value) { type = value; }
    int getLayerCount() const { return layerCount; }
    void setLayerCount(int value) { layerCount = value; }
    /// The cells that the lower layer still covers.
    int getLayer1Length() const { return layer1Length; }
    void setLayer1Length(int value) { layer1Length = value; }
    /// The cells that the upper layer still covers.
    int getLayer2Length() const { return layer2Length; }
    void setLayer2Length(int value) { layer2Length = value; }
    int getLayer1OriginLength() const { return layer1OriginLength; }
    void setLayer1OriginLength(int value) { layer1OriginLength = value; }
    int getLayer2OriginLength() const { return layer2OriginLength; }
    void setLayer2OriginLength(int value) { layer2OriginLength = value; }

private:
    Cell cellAt(int distance) const;

    LouversType type = LouversType::Down;
    int layerCount = 0;
    int layer1Length = 0;
    int layer2Length = 0;
    int layer1OriginLength = 0;
    int layer2OriginLength = 0;
};

}  // namespace game
