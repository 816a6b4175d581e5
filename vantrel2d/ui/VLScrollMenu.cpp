/*
 * Lets a touch press an item only where the enclosing clip layers all show the touched point, and
 * gives up the press once the touch is cancelDistance or more from its start.
 */
#include "vantrel2d/ui/VLScrollMenu.h"

#include "vantrel2d/ui/VLClipLayer.h"

namespace vantrel2d {

VLScrollMenu::VLScrollMenu() {
    place(Anchor::BottomLeft, {});
    enableTouch();
}

void VLScrollMenu::disableTouch() {
    // A press under way is dropped before the touches stop coming.
    stopTracking();
    stopListeningToTouches();
}

bool VLScrollMenu::onTouchBegan(const Touch& touch) {
    for (auto* clip = findAncestor<VLClipLayer>(); clip; clip = clip->findAncestor<VLClipLayer>())
        if (!clip->showsPoint(touch.location)) return false;
    return Menu::onTouchBegan(touch);
}

void VLScrollMenu::onTouchMoved(const Touch& touch) {
    if (touch.location.distance(touch.startLocation) >= cancelDistance)
        stopTracking();
    else
        Menu::onTouchMoved(touch);
}

}  // namespace vantrel2d
