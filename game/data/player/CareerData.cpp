/*
 * Keeps the buildings and the story scenes played, and decides when a further room opens.
 * Questions about rooms walk through the buildings opened so far, each of which collects its own
 * rooms. Both ways to a further room end in openRoom, which checks the configuration, makes the
 * room and sets its red dot, but leaves the current room as it is.
 */
#include "game/data/player/CareerData.h"

#include <algorithm>
#include <utility>

#include "game/config/CareerCfg.h"
#include "game/config/DataConfig.h"
#include "game/data/player/StoredFields.h"

namespace game {

namespace {

/// Older versions had a flag for each of their three story scenes.
constexpr std::pair<const char*, ScenarioID> kLegacyScenarioKeys[] = {{"c", 1}, {"d", 3}, {"g", 4}};

// Stops at the first match; without any rooms the answer is false. The buildings are not const
// here, because getAllRooms may still have to collect the rooms.
template <class Predicate>
bool anyRoom(const std::map<int, RefPtr<BuildingData>>& buildings, Predicate matches) {
    for (const auto& [buildingID, building] : buildings) {
        for (const auto& [roomID, room] : building->getAllRooms()) {
            if (matches(*room)) return true;
        }
    }
    return false;
}

void readScenarios(const VLCoder& coder, std::map<ScenarioID, bool>& played) {
    for (const auto& [id, flag] : VLDictionary::entriesOf<VLNumber>(coder.decodeDictionaryForKey("h"))) {
        played[VLString::intValue(id)] = flag->boolValue();
    }
    // Read after the dictionary and only ever setting true, so an old flag that is off cannot undo
    // a scene marked as played.
    for (const auto& [key, id] : kLegacyScenarioKeys) {
        if (coder.decodeBoolForKey(key)) played[id] = true;
    }
}

void writeScenarios(VLCoder& coder, const std::map<ScenarioID, bool>& played) {
    VLDictionary dictionary;
    for (const auto& [id, flag] : played) dictionary.setValue(std::to_string(id), flag);
    // With no scene recorded the key is not written at all.
    if (!dictionary.empty()) coder.encodeDictionaryForKey(&dictionary, "h");
}

}  // namespace

CareerCfg* CareerData::getCareerCfg() const { return DataConfig::shareInstance()->getCareerCfg(); }

BuildingData* CareerData::getBuilding(int buildingID) {
    // The reference points into the map, so filling it stores the new building.
    RefPtr<BuildingData>& building = allBuildings[buildingID];
    if (!building) building = make<BuildingData>(buildingID);
    return building;
}

RoomData* CareerData::getCurrentRoom() {
    BuildingData* building = getBuilding(currentBuildID);
    return building->getRoom(building->getCurrentRoomID());
}

bool CareerData::allRoomFinished() {
    // Rooms without configuration do not hold the player back, and having no rooms at all counts
    // as finished.
    return !anyRoom(allBuildings, [](const RoomData& room) { return room.getRoomCfg() && !room.isRoomFinished(); });
}

bool CareerData::hasSlotCanBuy(int exceptRoomID) {
    return anyRoom(allBuildings,
                   [=](const RoomData& room) { return room.getRoomID() != exceptRoomID && room.hasSlotCanBuy(); });
}

void CareerData::checkNextRoom() {
    const auto& rooms = getBuilding(currentBuildID)->getAllRooms();
    // A new player has no room 1 yet; asking for the current room makes it, without a red dot.
    if (currentBuildID == 1 && !rooms.contains(1)) {
        getCurrentRoom();
    } else if (allRoomFinished()) {
        // The last key is the highest room: with 1 to 3 opened, room 4 is next. An empty building
        // counts as having room 1, so room 2 is tried.
        openRoom((rooms.empty() ? 1 : rooms.rbegin()->first) + 1);
    }
}

void CareerData::nextRoom() {
    const BuildingData* building = getBuilding(currentBuildID);
    const BuildingCfg* cfg = building->getBuildingCfg();
    const int next = building->getCurrentRoomID() + 1;
    // Past the last room of the building nothing happens.
    if (cfg && std::ranges::count(cfg->getAllRooms(), next) > 0) openRoom(next);
}

void CareerData::openRoom(int roomID) {
    BuildingData* building = getBuilding(currentBuildID);
    const BuildingCfg* cfg = building->getBuildingCfg();
    if (!cfg || !cfg->getRoomCfg(roomID)) return;
    building->getRoom(roomID);
    showRoomReddot = roomID;
}

bool CareerData::getScenarioPlayed(ScenarioID id) const { return valueOrEmpty(scenarioPlayedDic, id); }

void CareerData::store(StoredFields& fields) {
    fields.records("a", allBuildings, true, [](int id) { return make<BuildingData>(id); });
    fields.value("b", currentBuildID);
    fields.whenPositive("f", showRoomReddot);
    // The scenes go straight through the coder, because reading also has to merge the older flags.
    if (fields.isReading()) {
        readScenarios(*fields.getCoder(), scenarioPlayedDic);
    } else {
        writeScenarios(*fields.getCoder(), scenarioPlayedDic);
    }
}

}  // namespace game
