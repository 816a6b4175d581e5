/*
 * Reads the buildings from their records and files them by ID. A building keeps only the numbers
 * of its rooms; the room objects are looked up in DataConfig on request.
 */
#include "game/config/CareerCfg.h"

#include "game/config/CfgValue.h"
#include "game/config/DataConfig.h"

namespace game {

BuildingCfg::BuildingCfg(VLDictionary* record) {
    const CfgValue in(record);
    in["ID"].into(buildingID);
    for (const CfgValue room : in["rooms"].items()) {
        if (room.isNumber()) roomIDs.push_back(room.number());
    }
}

RoomCfg* BuildingCfg::getRoomCfg(int roomID) const { return DataConfig::shareInstance()->getRoomCfg(roomID); }

CareerCfg::CareerCfg(VLDictionary* record) {
    for (VLDictionary* buildingRecord : CfgValue(record)["Buildings"].entryRecords()) {
        const auto building = makeOwned<BuildingCfg>(buildingRecord);
        // Of two records with the same ID, the later one stays.
        buildings[building->getBuildingID()] = building;
    }
}

}  // namespace game
