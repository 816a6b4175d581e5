#pragma once

#include "game/data/player/StoredRecord.h"

namespace game {

class BuildItemCfg;

/// A decoration item of one slot of one room.
class BuildItemData : public StoredRecord {
public:
    BuildItemData() = default;
    BuildItemData(int roomID, int slotID, int buildItemID) : roomID(roomID), slotID(slotID), buildItemID(buildItemID) {}

    /// Null when the room, the slot or the item is not configured.
    BuildItemCfg* getBuildItemCfg() const;
    int getRoomID() const { return roomID; }
    void setRoomID(int id) { roomID = id; }
    int getSlotID() const { return slotID; }
    void setSlotID(int id) { slotID = id; }
    int getBuildItemID() const { return buildItemID; }
    void setBuildItemID(int id) { buildItemID = id; }
    /// Whether the player owns it.
    bool getIsGet() const { return isGet; }
    void setIsGet(bool value) { isGet = value; }

protected:
    void store(StoredFields& fields) override;

    int roomID = 1;
    int slotID = 1;
    int buildItemID = 1;
    bool isGet = false;
};

/// An item that was won and waits to be placed.
class SendingBuildItemData : public BuildItemData {
public:
    using BuildItemData::BuildItemData;

private:
    void store(StoredFields& fields) override;
};

}  // namespace game
