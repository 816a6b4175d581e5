/*
 * Names and releases the room cards, and carries out the switch of the home scene to another room.
 */
#include "game/home/dialogs/RoomEntry.h"

#include "engine/core/Text.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "game/app/LoadingCloud.h"
#include "game/data/player/DataManager.h"
#include "game/data/player/RoomData.h"
#include "game/home/BuildMainLayer.h"
#include "game/home/room/BuildResManager.h"

namespace game {

std::string roomCardFile(int roomID, bool lit) {
    return format("AlertLayer/Build/%s%d.webp", lit ? "room" : "room_dark", roomID);
}

void unloadRoomCards(int roomID) {
    for (const bool lit : {true, false}) textures().remove(roomCardFile(roomID, lit));
}

// The running home layers are told first not to unload everything, and only then is the scene
// replaced. The RefPtr in the callback keeps the room alive until the new layer is made.
void enterRoom(RoomData* room) {
    for (BuildMainLayer* home : director().getRunningScene()->getChildren<BuildMainLayer>())
        home->setUnloadAllRes(false);
    BuildResManager::sharedInstance()->unloadRoomResource();
    LoadingCloud::goTo([room = RefPtr(room)] { return make<BuildMainLayer>(0, room.get()); });
    DataManager::saveUserData();
}

}  // namespace game
