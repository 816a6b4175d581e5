/*
 * Writes progress in decorating straight into the player's data, without the home screen.
 * moveIntoRoom() builds on furnishRoom(), which builds on furnishSlots(), and all of them take
 * their slots and items from the record that configOf() finds. Only moveIntoRoom() saves; after
 * the other two that is left to the caller.
 */
#include "tools/gametool/session/Career.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Text.h"
#include "game/config/RoomCfg.h"
#include "game/data/player/CareerData.h"
#include "game/data/player/DataManager.h"
#include "game/data/player/UserData.h"
#include "game/home/Stories.h"

namespace gametool {

using namespace game;

const RoomCfg& configOf(const RoomData& room) {
    if (const RoomCfg* cfg = room.getRoomCfg()) return *cfg;
    throw std::runtime_error(format("room %d has no record in the configuration", room.getRoomID()));
}

void furnishSlots(RoomData& room, int count, int style) {
    for (const auto& [id, slotCfg] : configOf(room).getAllSlots()) {
        // The count is compared with slot ids, which come in rising order: 3 builds the slots 1 to
        // 3.
        if (id > count) break;
        auto& slot = room.getAllSlots()[id];
        if (!slot) slot = make<BuildSlotData>(room.getRoomID(), id);
        const auto& items = slotCfg->getAllBuildItem();
        slot->setBuyed(true);
        // Styles count from 1, and one beyond the last item falls back to the last: style 3 with
        // two items moves on by 1, to the second.
        slot->chooseItem(std::next(items.begin(), std::min<int>(style, items.size()) - 1)->first);
    }
}

void furnishRoom(RoomData& room, int style) {
    furnishSlots(room, static_cast<int>(configOf(room).getAllSlots().size()), style);
    while (room.currentBonusSlotCanClaim()) room.claimCurrentBonus();
}

RoomData& moveIntoRoom(int roomID) {
    UserData& user = *DataManager::currentUser();
    CareerData& career = *user.getCareerData();
    BuildingData& building = *career.getBuilding(career.getCurrentBuildID());
    // For room 4 this completes rooms 1, 2 and 3, and room 4 keeps the slots it had.
    for (int id = 1; id < roomID; ++id) furnishRoom(*building.getRoom(id));

    RoomData& room = *building.getRoom(roomID);
    building.setCurrentRoomID(roomID);
    // Even if the room's opening story is an earlier one, the stories up to kOffToWork count as
    // played.
    const ScenarioID lastStory = std::max(configOf(room).getOpenScenerio(), story::kOffToWork);
    for (ScenarioID id = story::kWelcome; id <= lastStory; ++id) career.setScenarioPlayed(id);
    user.saveAllRooms();
    DataManager::saveDataManager();
    return room;
}

}  // namespace gametool
