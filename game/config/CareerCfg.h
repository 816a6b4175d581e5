#pragma once

#include "game/config/Cfg.h"

namespace game {

class RoomCfg;

/// A building: its rooms, in the order in which they open.
class BuildingCfg : public Ref {
public:
    explicit BuildingCfg(VLDictionary* record = nullptr);

    int getBuildingID() const { return buildingID; }
    const std::vector<int>& getAllRooms() const { return roomIDs; }
    /// Any room of the configuration, or null.
    RoomCfg* getRoomCfg(int roomID) const;

private:
    int buildingID = 0;
    std::vector<int> roomIDs;
};

/// All the buildings that the player decorates.
class CareerCfg : public Ref {
public:
    explicit CareerCfg(VLDictionary* record = nullptr);

    const CfgMap<int, BuildingCfg>& getAllBuildings() const { return buildings; }

private:
    CfgMap<int, BuildingCfg> buildings;
};

}  // namespace game
