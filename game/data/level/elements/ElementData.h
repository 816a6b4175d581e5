#pragma once

#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Ref.h"
#include "game/Prelude.h"
#include "game/config/ElementColor.h"
#include "game/config/ElementType.h"
#include "game/config/GameKey.h"
#include "game/config/TargetCollectType.h"
#include "game/data/level/ElementMatchType.h"
#include "game/data/level/ElementStatus.h"

namespace game {

class ClearableElementData;
class ElementCfg;
class MoveableElementData;

/// What a kind of element can do when nothing holds or hides it.
struct Abilities {
    bool canMove = false;
    bool canExchange = false;
    bool canClear = false;
    bool canBeMatched = false;
    bool canClearByNear = false;       ///< Hit by any clear in a neighbouring cell.
    bool canClearByNearMatch = false;  ///< Hit by a match in a neighbouring cell.
};

/// The record of anything that stands in a cell. Records hold the state; the sprites and the board change it.
///
/// The family is one chain (ElementData, ClearableElementData, MoveableElementData) with the kinds as its leaves.
/// Go down it with elementCast.
class ElementData : public Ref {
public:
    /// Copies the cell, type, colour, lock and wrapper; nothing for null.
    void initWithCfg(const ElementCfg* cfg);

    /// The sprite frame of the element, or an empty name when it has none.
    virtual std::string getFrameName() const;
    /// The sprite frame that flies to whoever collects the element.
    virtual std::string getCollectFrameName() const;
    std::string getShadowFrameName() const { return {}; }
    virtual ElementMatchType getMatchType() const { return ElementMatchType::None; }
    /// What the element would count for if it were cleared now.
    virtual TargetCollectType getCollectType() const { return TargetCollectType::None; }

    bool isLaced() const { return lacingLevel > 0; }
    /// Locked or laced.
    bool isLock() const { return lockLevel > 0 || isLaced(); }
    bool isWrapped() const { return wrapperLevel > 0; }
    /// Under a cover, a shrub or a cloud.
    bool isHidden() const { return isCovered || isShrubed || isClouded; }
    bool isIdle() const { return elementStatus == ElementStatus::Idle; }

    // The kind's abilities, as far as the element's state leaves them.
    bool getCanMove() const { return abilities.canMove && !isLock() && !isCovered && !isShrubed; }
    bool getCanExchange() const { return !isLock() && !isHidden() && (isWrapped() || abilities.canExchange); }
    bool getCanClear() const { return !isHidden() && (isLock() || isWrapped() || abilities.canClear); }
    bool getCanBeMatched() const { return abilities.canBeMatched && !isHidden() && !isWrapped(); }
    bool getCanClearByNear() const { return abilities.canClearByNear; }
    bool getCanClearByNearMatch() const { return isWrapped() || (!isHidden() && abilities.canClearByNearMatch); }

    void setCanMove(bool value) { abilities.canMove = value; }
    void setCanExchange(bool value) { abilities.canExchange = value; }
    void setCanClear(bool value) { abilities.canClear = value; }
    void setCanBeMatched(bool value) { abilities.canBeMatched = value; }
    void setCanClearByNear(bool value) { abilities.canClearByNear = value; }
    void setCanClearByNearMatch(bool value) { abilities.canClearByNearMatch = value; }

    bool elementMatched(ElementMatchType type) const {
        return type != ElementMatchType::None && getCanBeMatched() && getMatchType() == type;
    }
    bool elementMatched(const ElementData* other) const {
        return other && other->getCanBeMatched() && elementMatched(other->getMatchType());
    }

    Cell getCell() const { return {row, col}; }
    void setCell(Cell cell) {
        row = cell.row;
        col = cell.col;
    }
    int getRow() const { return row; }
    void setRow(int value) { row = value; }
    int getCol() const { return col; }
    void setCol(int value) { col = value; }
    ElementType getElementType() const { return elementType; }
    void setElementType(ElementType value) { elementType = value; }
    ElementType getElementTypeCfg() const { return elementTypeCfg; }
    void setElementTypeCfg(ElementType value) { elementTypeCfg = value; }
    ElementColor getElementColor() const { return elementColor; }
    void setElementColor(ElementColor value) { elementColor = value; }
    /// Unset when the level leaves the colour to the page; None for an element made during play.
    ElementColor getElementColorCfg() const { return elementColorCfg; }
    void setElementColorCfg(ElementColor value) { elementColorCfg = value; }
    ElementStatus getElementStatus() const { return elementStatus; }
    void setElementStatus(ElementStatus value) { elementStatus = value; }
    int getLockLevel() const { return lockLevel; }
    void setLockLevel(int value) { lockLevel = value; }
    int getWrapperLevel() const { return wrapperLevel; }
    void setWrapperLevel(int value) { wrapperLevel = value; }
    /// 1 while the element is laced to a hot-air balloon.
    int getLacingLevel() const { return lacingLevel; }
    void setLacingLevel(int value) { lacingLevel = value; }
    /// Whether a hit has just taken the lace off, which the board has yet to notice.
    bool getLacingClear() const { return lacingClear; }
    void setLacingClear(bool value) { lacingClear = value; }
    /// Whether a picnic cloth, a louvre or cotton lies over the element.
    bool getIsCovered() const { return isCovered; }
    void setIsCovered(bool value) { isCovered = value; }
    bool getIsClouded() const { return isClouded; }
    void setIsClouded(bool value) { isClouded = value; }
    bool getIsShrubed() const { return isShrubed; }
    void setIsShrubed(bool value) { isShrubed = value; }
    /// Whether the element stood on jam when it was hit, so that its clear spreads jam.
    bool getCanSpreadJam() const { return canSpreadJam; }
    void setCanSpreadJam(bool value) { canSpreadJam = value; }
    bool getSpreadJamVerticalAni() const { return spreadJamVerticalAni; }
    void setSpreadJamVerticalAni(bool value) { spreadJamVerticalAni = value; }

    /// Whether this record is a T: a kind, or one of the three bases.
    template <class T>
    bool is() const {
        if constexpr (std::is_same_v<T, ElementData>) {
            return true;
        } else if constexpr (std::is_same_v<T, ClearableElementData>) {
            return family != Family::Fixed;
        } else if constexpr (std::is_same_v<T, MoveableElementData>) {
            return family == Family::Moveable;
        } else {
            return kind == T::kType;
        }
    }

protected:
    /// How far down the chain of bases a kind sits.
    enum class Family { Fixed, Clearable, Moveable };

    explicit ElementData(ElementType type, Abilities able = {}, Family base = Family::Fixed)
        : kind(type), family(base), abilities(able), elementType(type) {}

    static TargetCollectType countsIf(bool ready, TargetCollectType type) {
        return ready ? type : TargetCollectType::None;
    }
    static std::string targetFrameName(TargetCollectType type);

private:
    const ElementType kind;  // The record's class, whatever its configuration calls it.
    const Family family;
    Abilities abilities;
    int row = 0;
    int col = 0;
    ElementType elementType;
    ElementType elementTypeCfg = ElementType::None;
    ElementColor elementColor = ElementColor::None;
    ElementColor elementColorCfg = ElementColor::None;
    ElementStatus elementStatus = ElementStatus::Idle;
    int lockLevel = 0;
    int wrapperLevel = 0;
    int lacingLevel = 0;
    bool lacingClear = false;
    bool isCovered = false;
    bool isClouded = false;
    bool isShrubed = false;
    bool canSpreadJam = false;
    bool spreadJamVerticalAni = false;
};

using ElementDataList = std::vector<RefPtr<ElementData>>;

/// The record as a T; null when it is something else, or null itself. It costs one comparison.
template <class T>
T* elementCast(ElementData* element) {
    return element && element->is<T>() ? static_cast<T*>(element) : nullptr;
}

template <class T>
const T* elementCast(const ElementData* element) {
    return element && element->is<T>() ? static_cast<const T*>(element) : nullptr;
}

}  // namespace game
