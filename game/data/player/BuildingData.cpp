/*
 * Collects the player's rooms of one building from the user data and keeps them at hand by id.
 * findRoom takes only rooms that the user data already has, while getRoom makes a missing one and
 * hands it to the user data as well.
 */
#include "game/data/player/BuildingData.h"

#include "game/config/CareerCfg.h"
#include "game/config/DataConfig.h"
#include "game/data/player/DataManager.h"
#include "game/data/player/StoredFields.h"
#include "game/data/player/UserData.h"

namespace game {

BuildingCfg* BuildingData::getBuildingCfg() const {
    const CareerCfg* career = DataConfig::shareInstance()->getCareerCfg();
    return career ? findCfg(career->getAllBuildings(), buildingID) : nullptr;
}

const std::map<int, RefPtr<RoomData>>& BuildingData::getAllRooms() {
    if (roomsLoaded) return allRooms;
    if (const BuildingCfg* cfg = getBuildingCfg()) {
        for (const int roomID : cfg->getAllRooms()) findRoom(roomID);
        // Set only when there was a configuration to go by; otherwise the next call tries again.
        roomsLoaded = true;
    }
    return allRooms;
}

RoomData* BuildingData::findRoom(int roomID) {
    if (const auto known = allRooms.find(roomID); known != allRooms.end()) return known->second;
    RoomData* stored = DataManager::currentUser()->getRoomData(roomID);
    if (!stored) return nullptr;
    stored->setBuildingID(buildingID);
    return allRooms[roomID] = stored;
}

RoomData* BuildingData::getRoom(int roomID) {
    if (RoomData* room = findRoom(roomID)) return room;
    auto* room = make<RoomData>(roomID, buildingID);
    DataManager::currentUser()->addRoom(room);
    return allRooms[roomID] = room;
}

int BuildingData::getMaxCanBuyRoom() {
    int highest = 0;
    for (const auto& [roomID, room] : getAllRooms()) {
        // The map runs in ascending order of id, so the last match is the highest: with 1 and 3
        // affordable out of 1 to 4, the result is 3.
        if (room->hasSlotCanBuy()) highest = roomID;
    }
    return highest;
}

void BuildingData::store(StoredFields& fields) {
    // A room made here came with the building's own record, which marks the building as legacy
    // until didConvertRooms.
    fields.records("a", allRooms, legacyRooms || convertFailed, [this](int id) {
        legacyRooms = true;
        return make<RoomData>(id, buildingID);
    });
    fields.value("b", currentRoomID);
}

}  // namespace game
