#pragma once

#include <map>

#include "game/config/BuildItemGetType.h"
#include "game/data/player/BuildItemData.h"

namespace game {

class SlotCfg;

/// A place in a room that is bought with silver and then furnished with one of its items.
class BuildSlotData : public StoredRecord {
public:
    explicit BuildSlotData(int roomID = 1, int slotID = 1) : roomID(roomID), slotID(slotID) {}

    /// Null when the room or the slot is not configured.
    SlotCfg* getBuildSlotCfg() const;
    int getRoomID() const { return roomID; }
    void setRoomID(int id) { roomID = id; }
    int getSlotID() const { return slotID; }
    void setSlotID(int id) { slotID = id; }
    bool getBuyed() const { return buyed; }
    void setBuyed(bool value) { buyed = value; }
    /// The item on show; 0 is none.
    int getCurrentItemID() const { return currentItemID; }
    void setCurrentItemID(int id) { currentItemID = id; }

    /// The items owned, by id.
    std::map<int, RefPtr<BuildItemData>>& getAllBuildItems() { return allBuildItems; }
    bool hasItems() const { return !allBuildItems.empty(); }
    bool isFurnished() const { return buyed && hasItems(); }
    /// Puts the item on show; the player owns it from now on.
    void chooseItem(int itemID);
    /// What it takes to have the item: nothing once it is owned.
    BuildItemGetType getCurrentItemGetType(int itemID) const;

private:
    void store(StoredFields& fields) override;

    std::map<int, RefPtr<BuildItemData>> allBuildItems;
    int roomID;
    int slotID;
    int currentItemID = 0;
    bool buyed = false;
};

}  // namespace game
