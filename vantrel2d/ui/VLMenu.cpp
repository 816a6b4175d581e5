#include "vantrel2d/ui/VLMenu.h"

#include <cmath>

#include "engine/scene/Director.h"

namespace vantrel2d {
namespace {

constexpr float kDragDistance = 5;

}  // namespace

VLMenu::VLMenu() {
    setPosition(winCenter());
    listenToTouches(Swallow::No);
}

bool VLMenu::onTouchBegan(const Touch& touch) {
    touchMoved = false;
    return Menu::onTouchBegan(touch);
}

void VLMenu::onTouchMoved(const Touch& touch) {
    if (std::abs(touch.location.y - touch.startLocation.y) >= kDragDistance) {
        touchMoved = true;
        // It stays the menu's selection, so that the finger resting on it does not press it again.
        if (MenuItem* item = getSelectedItem(); item && item->isSelected()) item->unselected();
    }
    Menu::onTouchMoved(touch);
}

void VLMenu::onTouchEnded(const Touch& touch) {
    if (touchMoved)
        stopTracking();
    else
        Menu::onTouchEnded(touch);
}

}  // namespace vantrel2d
