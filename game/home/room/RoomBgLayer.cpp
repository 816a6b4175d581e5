/*
 * Decides whether a touch moves the room, closes what lies over it or goes to an item. RoomBgLayer
 * notes at the start of a touch whether the item strip is open and acts on that at its end.
 * RoomMenu picks the item for a touch among overlapping ones.
 */
#include "game/home/room/RoomBgLayer.h"

#include "engine/scene/Director.h"
#include "game/home/BuildMainLayer.h"
#include "game/home/room/BuildItemSprite.h"
#include "game/home/room/BuildRoomLayer.h"

namespace game {
namespace {

constexpr float kMoveThreshold = 5;

}  // namespace

bool RoomBgLayer::onTouchBegan(const Touch& touch) {
    touchMoved = touchBeganWhileChoosing = false;
    auto* room = findAncestor<BuildRoomLayer>();
    if (!roomTouchEnabled || (room && room->currentTouchIsInSlotMenuItem(touch.location))) return false;

    const auto* home = findAncestor<BuildMainLayer>();
    touchBeganWhileChoosing = home && home->getIsChooseItemLayerShow();
    // A touch on a menu item leaves the bubble to that item's handler.
    if (room && !touchBeganWhileChoosing && !room->getRoomMenu()->getSelectedItem()) room->hideSlotDetail();
    return VLScrollLayer::onTouchBegan(touch);
}

void RoomBgLayer::onTouchMoved(const Touch& touch) {
    // Smaller movements still count as a tap.
    if (touch.location.distance(touch.startLocation) >= kMoveThreshold) {
        touchMoved = true;
        if (auto* room = findAncestor<BuildRoomLayer>()) room->hideSlotDetail();
    }
    VLScrollLayer::onTouchMoved(touch);
}

void RoomBgLayer::onTouchEnded(const Touch& touch) {
    auto* home = findAncestor<BuildMainLayer>();
    // A drag leaves the strip open, so the player can look around while choosing.
    if (home && touchBeganWhileChoosing && !touchMoved) home->hideChooseItem(0);
    VLScrollLayer::onTouchEnded(touch);
}

MenuItem* RoomMenu::getItemForTouch(const Touch& touch) {
    if (!Rect({}, winSize()).contains(touch.location)) return nullptr;
    MenuItem* best = nullptr;
    for (MenuItem* item : getChildren<MenuItem>()) {
        if (!item->isVisible() || !item->isEnabled() || !item->hitTest(touch.location)) continue;
        const auto* piece = dynamic_cast<RoomPiece*>(item);
        // A see-through spot lets the touch reach what lies behind.
        if (piece && piece->checkIgnoreCauseTransparent(touch.location)) continue;
        if (!best || item->getZOrder() > best->getZOrder()) best = item;
    }
    return best;
}

}  // namespace game
