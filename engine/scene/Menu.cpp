/*
 * Follows one touch across the menu's items: beginning on an item starts tracking, moves shift the
 * selection, and lifting activates the selected item. A touch that begins elsewhere is not
 * claimed, so the menu hears no more of it. `tracking` stays true while nothing is selected, which
 * lets the finger slide off an item and back on.
 */
#include "engine/scene/Menu.h"

#include <ranges>

namespace engine {

Menu::Menu() {
    setCascade(true);
    listenToTouches();
}

MenuItem* Menu::getItemForTouch(const Touch& touch) {
    for (const RefPtr<Node>& child : getOwnChildren() | std::views::reverse) {
        auto* item = dynamic_cast<MenuItem*>(child.get());
        if (item && item->isVisible() && item->isEnabled() && item->hitTest(touch.location)) return item;
    }
    return nullptr;
}

bool Menu::onTouchBegan(const Touch& touch) {
    stopTracking();
    if (!enabled || !isVisibleInTree()) return false;
    MenuItem* item = getItemForTouch(touch);
    tracking = item != nullptr;
    select(item);
    return item != nullptr;
}

void Menu::onTouchMoved(const Touch& touch) {
    if (tracking) select(enabled ? getItemForTouch(touch) : nullptr);
}

void Menu::onTouchEnded(const Touch&) {
    // Held here because `stopTracking` clears `selectedItem`; the item therefore hears
    // `unselected` before `activate`.
    const RefPtr<MenuItem> item = selectedItem;
    stopTracking();
    if (item && enabled && item->getParent() == this) item->activate();
}

void Menu::onTouchCancelled(const Touch&) { stopTracking(); }

void Menu::select(MenuItem* item) {
    if (item == selectedItem.get()) return;
    if (const RefPtr<MenuItem> previous = std::exchange(selectedItem, item)) previous->unselected();
    if (item) item->selected();
}

void Menu::stopTracking() {
    tracking = false;
    select(nullptr);
}

}  // namespace engine
