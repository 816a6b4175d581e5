#pragma once

#include <map>

#include "game/data/player/RoomData.h"

namespace game {

class BuildingCfg;

/// The rooms of one building that the player has opened. They are saved in the room files, not with the building.
class BuildingData : public StoredRecord {
public:
    explicit BuildingData(int buildingID = 1) : buildingID(buildingID) {}

    /// Null for a building without configuration.
    BuildingCfg* getBuildingCfg() const;
    int getBuildingID() const { return buildingID; }
    void setBuildingID(int id) { buildingID = id; }
    int getCurrentRoomID() const { return currentRoomID; }
    void setCurrentRoomID(int id) { currentRoomID = id; }

    const std::map<int, RefPtr<RoomData>>& getAllRooms();
    /// Opens the room if it is new; never null.
    RoomData* getRoom(int roomID);
    /// The highest room with a slot that the player can afford; 0 when there is none.
    int getMaxCanBuyRoom();

    /// Older versions saved the rooms with the building. They go on being saved so until the room files hold them.
    bool hasLegacyRooms() const { return legacyRooms; }
    void didConvertRooms() { legacyRooms = convertFailed = false; }
    bool getConvertFailed() const { return convertFailed; }
    void setConvertFailed(bool value) { convertFailed = value; }

private:
    void store(StoredFields& fields) override;
    RoomData* findRoom(int roomID);

    std::map<int, RefPtr<RoomData>> allRooms;
    int buildingID;
    int currentRoomID = 1;
    bool roomsLoaded = false;
    bool legacyRooms = false;
    bool convertFailed = false;
};

}  // namespace game
