#pragma once

#include <map>

#include "game/config/ScenarioID.h"
#include "game/data/player/BuildingData.h"

namespace game {

class CareerCfg;

/// The player's progress in decorating the home, and the story scenes seen on the way.
class CareerData : public StoredRecord {
public:
    CareerCfg* getCareerCfg() const;
    const std::map<int, RefPtr<BuildingData>>& getAllBuildings() const { return allBuildings; }
    /// Opens the building if it is new; never null.
    BuildingData* getBuilding(int buildingID);
    int getCurrentBuildID() const { return currentBuildID; }
    void setCurrentBuildID(int id) { currentBuildID = id; }
    RoomData* getCurrentRoom();

    bool allRoomFinished();
    /// Whether a room other than this one has a slot that the player can afford.
    bool hasSlotCanBuy(int exceptRoomID);
    /// At start-up: opens the first room, or a further one when all are finished.
    void checkNextRoom();
    /// Opens the room after the current one, without moving there.
    void nextRoom();
    /// The newly opened room whose button carries a red dot; 0 is none.
    int getShowRoomReddot() const { return showRoomReddot; }
    void setShowRoomReddot(int roomID) { showRoomReddot = roomID; }

    bool getScenarioPlayed(ScenarioID id) const;
    void setScenarioPlayed(ScenarioID id) { scenarioPlayedDic[id] = true; }
    const std::map<ScenarioID, bool>& getScenarioPlayedDic() const { return scenarioPlayedDic; }

private:
    void store(StoredFields& fields) override;
    void openRoom(int roomID);

    std::map<int, RefPtr<BuildingData>> allBuildings;
    std::map<ScenarioID, bool> scenarioPlayedDic;
    int currentBuildID = 1;
    int showRoomReddot = 0;
};

}  // namespace game
