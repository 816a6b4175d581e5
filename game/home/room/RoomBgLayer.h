#pragma once

#include "game/Prelude.h"
#include "vantrel2d/ui/VLScrollLayer.h"
#include "vantrel2d/ui/VLScrollMenu.h"

namespace game {

/// The scroll view that carries a room. A touch on the bare room closes what is open over it.
class RoomBgLayer : public VLScrollLayer {
public:
    bool getRoomTouchEnabled() const { return roomTouchEnabled; }
    void setRoomTouchEnabled(bool value) { roomTouchEnabled = value; }

    /// Glides there, and returns the seconds that it takes.
    float setContentOffsetAndReturnTime(Vec2 offset) { return animateContentOffset(offset); }
    /// Moves sideways only.
    void scrollToX(float offset, bool animated) { setContentOffset({offset, getContentOffset().y}, animated); }

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;

private:
    bool roomTouchEnabled = true;
    bool touchMoved = false;
    bool touchBeganWhileChoosing = false;
};

/// Holds all that is in a room: its items and its buttons.
class RoomMenu : public VLScrollMenu {
public:
    /// The item of the highest z-order under the touch; of equals, the first.
    MenuItem* getItemForTouch(const Touch& touch) override;
};

}  // namespace game
