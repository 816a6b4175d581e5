#pragma once

#include <string>
#include <vector>

#include "engine/core/Geometry.h"
#include "game/config/EffectType.h"
#include "game/data/level/ClearCause.h"
#include "game/data/level/elements/ElementData.h"

namespace game {

/// The abilities of an element that only a clear of its own cell reaches.
inline constexpr Abilities kHitDirectly{.canClear = true};
/// The abilities of a fixed obstacle that neighbouring matches hit too.
inline constexpr Abilities kHitByNearMatch{.canClear = true, .canClearByNearMatch = true};
/// The abilities of a piece that falls, swaps and matches.
inline constexpr Abilities kLooseMatching{.canMove = true, .canExchange = true, .canClear = true, .canBeMatched = true};

/// An element that can be hit, with what is known about the hit that it is taking.
class ClearableElementData : public ElementData {
public:
    using List = std::vector<RefPtr<ClearableElementData>>;
    static constexpr int kNoGroup = -1;

    /// The element whose clear reached this one, or null.
    ClearableElementData* getClearByElementData() const { return clearBy.get(); }
    void setClearByElementData(ClearableElementData* clearer);
    /// Whether both were reached by one and the same match group.
    bool isSameClearGroupID(const ClearableElementData* other) const;

    /// The whole-board clears that have hit this element already.
    List getClearByFullScreenElementDatas() const;
    void setClearByFullScreenElementDatas(const List& clearers);
    void addClearByFullScreenElementData(ClearableElementData* clearer);
    bool isClearByFullScreenElementData(const ClearableElementData* clearer) const;

    ClearCause getClearCause() const { return clearCause; }
    void setClearCause(ClearCause value) { clearCause = value; }
    /// The seconds before its clear plays.
    float getClearDelay() const { return clearDelay; }
    void setClearDelay(float value) { clearDelay = value; }
    /// The seconds before it flies to its collector.
    float getCollectDelay() const { return collectDelay; }
    void setCollectDelay(float value) { collectDelay = value; }
    int getClearByGroupID() const { return clearByGroupID; }
    void setClearByGroupID(int value) { clearByGroupID = value; }
    int getComboWhenClear() const { return comboWhenClear; }
    void setComboWhenClear(int value) { comboWhenClear = value; }
    /// Whether its match makes a special, into which it is drawn.
    bool getClearToEffect() const { return clearToEffect; }
    void setClearToEffect(bool value) { clearToEffect = value; }
    /// Where that special is.
    Vec2 getClearToPos() const { return clearToPos; }
    void setClearToPos(Vec2 value) { clearToPos = value; }
    /// The special that it becomes when its clear completes.
    EffectType getWillEffectType() const { return willEffectType; }
    void setWillEffectType(EffectType value) { willEffectType = value; }

protected:
    ClearableElementData(ElementType type, Abilities able, Family base = Family::Clearable)
        : ElementData(type, able, base) {}

private:
    /// A clearer is kept alive, unless it keeps this element alive: two elements that hit each other would never die.
    struct Clearer {
        RefPtr<ClearableElementData> held;
        WeakPtr<ClearableElementData> watched;

        ClearableElementData* get() const { return held ? held.get() : watched.get(); }
    };

    Clearer linkTo(ClearableElementData* clearer) const;
    bool keepsAlive(const ClearableElementData* other, std::vector<const ClearableElementData*>& visited) const;

    Clearer clearBy;
    std::vector<Clearer> fullScreenClearers;
    ClearCause clearCause = ClearCause::Match;
    float clearDelay = 0.0f;
    float collectDelay = 0.0f;
    int clearByGroupID = kNoGroup;
    int comboWhenClear = 0;
    bool clearToEffect = false;
    Vec2 clearToPos;
    EffectType willEffectType = EffectType::None;
};

/// An element that lies loose among the candies.
class MoveableElementData : public ClearableElementData {
public:
    /// The sprite frame that a tutorial lights on the element, or an empty name.
    virtual std::string getGuideLightName() const { return {}; }

protected:
    MoveableElementData(ElementType type, Abilities able) : ClearableElementData(type, able, Family::Moveable) {}
};

}  // namespace game
