#pragma once

#include "game/config/Cfg.h"
#include "game/config/ElementColor.h"
#include "game/config/ElementType.h"
#include "game/config/ElementsLayerType.h"
#include "game/config/GameKey.h"

namespace game {

class ElementCode;

/// An element as a level configures it, in the cell that holds its code. docs/levels.md lists the codes.
class ElementCfg : public Ref {
public:
    /// The layer that a kind lives in, or None for a kind without a rule of its own. Only boards heed the flag.
    static ElementsLayerType getElementLiveLayer(ElementType type, bool onRightEdge);

    /// Sets the fields that the code carries. A code too short for its kind sets nothing, not even the type, so the
    /// type is no proof of the class: down-cast with a check.
    void initWithCode(const std::string& code);
    std::string getCfgCode();

    ElementType getElementType() const { return elementType; }
    void setElementType(ElementType value) { elementType = value; }
    int getRow() const { return row; }
    void setRow(int value) { row = value; }
    int getCol() const { return col; }
    void setCol(int value) { col = value; }
    ElementColor getElementColor() const { return elementColor; }
    void setElementColor(ElementColor value) { elementColor = value; }
    int getLockLevel() const { return lockLevel; }
    void setLockLevel(int value) { lockLevel = value; }
    int getWrapperLevel() const { return wrapperLevel; }
    void setWrapperLevel(int value) { wrapperLevel = value; }

    /// The cells that the element fills or covers; for most kinds, just its own.
    virtual std::vector<Cell> getOccupiedTiles() const { return {{row, col}}; }
    bool isOccupyTile(int tileRow, int tileCol) const;

protected:
    /// Names the fields of the kind's code from left to right. This one list serves both reading and writing.
    virtual void layOut(ElementCode& code) = 0;

    ElementType elementType = ElementType::Candy;
    int row = 0;
    int col = 0;
    ElementColor elementColor = ElementColor::Unset;
    int lockLevel = 0;
    int wrapperLevel = 0;
};

/// Picks the class of an element by the last two characters of its code.
class ElementCfgCreator {
public:
    /// Null for the code of an empty cell or of no known kind.
    static ElementCfg* createElementCfg(const std::string& code);
};

}  // namespace game
