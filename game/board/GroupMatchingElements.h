#pragma once

#include <vector>

#include "game/data/level/elements/ClearableElementData.h"

namespace game {

/// One match: its elements, and the special that it makes.
class GroupMatchingElements : public Ref {
public:
    /// An empty group with an id that no other group has had.
    GroupMatchingElements();

    /// Appends an element of the match; false for null.
    bool addNormalElements(ElementData* element);
    /// Appends an element that is cleared along with the match.
    bool addExplodeElements(ElementData* element);
    ElementDataList& getAllNormalElementData() { return normalElements; }
    const ElementDataList& getAllNormalElementData() const { return normalElements; }
    ElementDataList& getAllExplodeElementData() { return explodeElements; }
    const ElementDataList& getAllExplodeElementData() const { return explodeElements; }

    int normalCount() const { return static_cast<int>(normalElements.size()); }
    int explodeCount() const { return static_cast<int>(explodeElements.size()); }
    int count() const { return normalCount() + explodeCount(); }

    /// These three give null for an index out of range. The last runs on from the normal into the explode elements.
    ElementData* getNormalElementData(int index) const;
    ElementData* getExpolodeElementData(int index) const;
    ElementData* getElementData(int index) const;

    /// Marks the idle elements to be cleared, and tells the special's receiver what it becomes.
    void setElementWillClearStatus();
    /// The matcher already adds the elements in the order in which they clear.
    GroupMatchingElements* sort() { return this; }

    /// The id that elements cleared by this group record.
    int getUUID() const { return uuid; }
    void setUUID(int value) { uuid = value; }
    /// Whether one of the elements was still falling when it joined.
    bool getIsNeedWaiting() const { return isNeedWaiting; }
    void setIsNeedWaiting(bool value) { isNeedWaiting = value; }
    EffectType getWillSetCandyEffect() const { return willSetCandyEffect; }
    void setWillSetCandyEffect(EffectType value) { willSetCandyEffect = value; }
    /// The normal element that turns into the special, or null.
    ClearableElementData* getWillSetCandyEffectData() const { return willSetCandyEffectData; }
    void setWillSetCandyEffectData(ClearableElementData* value) { willSetCandyEffectData = value; }

private:
    ElementDataList normalElements;
    ElementDataList explodeElements;
    int uuid = 0;
    bool isNeedWaiting = false;
    EffectType willSetCandyEffect = EffectType::None;
    ClearableElementData* willSetCandyEffectData = nullptr;
};

/// The matches that the board clears together.
class ElementMatchingQueue : public Ref {
public:
    /// Null is ignored.
    void addGroupElements(GroupMatchingElements* group);
    int groupCount() const { return static_cast<int>(groups.size()); }
    /// Null for an index out of range.
    GroupMatchingElements* getGroup(int index) const;
    void clear() { groups.clear(); }

    const std::vector<RefPtr<GroupMatchingElements>>& getAllGroups() const { return groups; }

private:
    std::vector<RefPtr<GroupMatchingElements>> groups;
};

}  // namespace game
