/*
 * Gathers the elements of a match in two lists that one index can walk from end to end, and marks
 * them for clearing. The normal elements come first and the explode elements follow, so an
 * element's index depends on how many normal ones there are. The queue holds such groups through
 * counted references and drops null.
 */
#include "game/board/GroupMatchingElements.h"

#include "engine/core/Singleton.h"

namespace game {

namespace {

struct GroupCounter {
    int lastID = 0;
};

template <class T>
T* itemAt(const std::vector<RefPtr<T>>& items, int index) {
    return index >= 0 && index < std::ssize(items) ? items[static_cast<std::size_t>(index)].get() : nullptr;
}

}  // namespace

// The counter is raised before it is read, so the first group gets 1, not 0.
GroupMatchingElements::GroupMatchingElements() : uuid(++singleton<GroupCounter>().lastID) {}

bool GroupMatchingElements::addNormalElements(ElementData* element) {
    if (!element) return false;
    normalElements.emplace_back(element);
    if (element->getElementStatus() == ElementStatus::Moving) isNeedWaiting = true;
    return true;
}

bool GroupMatchingElements::addExplodeElements(ElementData* element) {
    if (!element) return false;
    explodeElements.emplace_back(element);
    return true;
}

ElementData* GroupMatchingElements::getNormalElementData(int index) const { return itemAt(normalElements, index); }
ElementData* GroupMatchingElements::getExpolodeElementData(int index) const { return itemAt(explodeElements, index); }

ElementData* GroupMatchingElements::getElementData(int index) const {
    // With 3 normal and 2 explode elements, index 4 reads explode element 1, while 5 and -1 both
    // give null.
    return index < normalCount() ? getNormalElementData(index) : getExpolodeElementData(index - normalCount());
}

void GroupMatchingElements::setElementWillClearStatus() {
    for (int i = 0; i < count(); ++i) {
        ElementData* element = getElementData(i);
        // An element that is not idle, such as a moving one, keeps its status.
        if (element->isIdle()) element->setElementStatus(ElementStatus::WillClear);
    }
    if (willSetCandyEffectData) willSetCandyEffectData->setWillEffectType(willSetCandyEffect);
}

void ElementMatchingQueue::addGroupElements(GroupMatchingElements* group) {
    if (group) groups.emplace_back(group);
}

GroupMatchingElements* ElementMatchingQueue::getGroup(int index) const { return itemAt(groups, index); }

}  // namespace game
