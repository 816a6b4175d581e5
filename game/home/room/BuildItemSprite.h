#pragma once

#include <vector>

#include "engine/scene/MenuItem.h"
#include "game/Prelude.h"

namespace game {

class BuildItemCfg;
class RoomData;

/// The hop and squash with which something lands in a room.
Action* landingHop();

/// A picture that is part of a room. It is in the room's menu, but is never enabled.
class RoomPiece : public MenuItemSprite {
public:
    bool init(Node* picture, MenuCallback onActivate);

    /// Whether a touch should pass through at this point of the world. No part of a picture counts as transparent.
    bool checkIgnoreCauseTransparent(Vec2) const { return false; }

protected:
    /// The piece takes the picture's size on screen.
    void showPicture(Node* picture);
};

/// A further picture of an item, with a place and a depth of its own. Its tag is the slot.
class BuildItemShadowSprite : public RoomPiece {
public:
    bool init(Node* picture, MenuCallback onActivate, bool ignoresTransparent);

    bool getIgnoreTransparent() const { return ignoreTransparent; }

private:
    bool ignoreTransparent = true;
};

/// An item in a room. Its shadow pieces are its siblings, and come and go with it.
class BuildItemSprite : public RoomPiece {
public:
    BuildItemSprite();
    ~BuildItemSprite() override;
    /// Slot 0 is for what stands in the room from the start. Fails without a configured room.
    bool init(RoomData* room, int slot, int item, MenuCallback onActivate);

    /// Adds the item and its pieces at their configured places.
    void addToRoom(Node* roomMenu);
    void removeFromRoom();

    /// Shows another item of the slot, on trial.
    void showAnotherTemp(int otherItemID);
    /// Shows the item that the player has in the slot.
    void reload();

    /// The pulse of an item on trial.
    void startHighLight(int shownItemID);
    void stopHighLight();
    /// Hops into place.
    void fall();

    RoomData* getRoomData() const { return roomData; }
    int getSlotID() const { return slotID; }
    int getItemID() const { return itemID; }
    bool getHighLight() const { return highLight; }
    bool getFalling() const { return falling; }
    const std::vector<RefPtr<BuildItemShadowSprite>>& getShadowItems() const { return shadowItems; }

private:
    const BuildItemCfg* findItem(int id) const;
    Node* makeShadowPicture(int id, const BuildItemCfg& piece) const;
    void show(int id);
    void makeShadows(int id);
    void carryShadows();
    void endFall();

    RefPtr<RoomData> roomData;
    int slotID = 0;
    int itemID = 0;
    MenuCallback tapped;
    std::vector<RefPtr<BuildItemShadowSprite>> shadowItems;
    /// Copies of the pieces, which hop with the item.
    std::vector<Node*> fallShadows;
    bool highLight = false;
    bool falling = false;
};

}  // namespace game
