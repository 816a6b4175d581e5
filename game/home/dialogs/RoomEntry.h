#pragma once

#include <string>

// What the two dialogs that lead into a room share.

namespace game {

class RoomData;

/// The file of a room's card, lit or, while the room is closed, dark. Cards are baked once.
std::string roomCardFile(int roomID, bool lit);
void unloadRoomCards(int roomID);

/// Replaces the home screen, behind the loading picture, with that of another room, and saves.
void enterRoom(RoomData* room);

}  // namespace game
