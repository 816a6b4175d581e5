#pragma once

namespace game {
class RoomCfg;
class RoomData;
}  // namespace game

// Short cuts through the decorating, for tours, benchmarks and tests. The session must have been started.

namespace gametool {

/// The room's record; thrown as one line if its package is missing or damaged.
const game::RoomCfg& configOf(const game::RoomData& room);
/// Builds the first slots of a room with their first, second or third items, and leaves their bonuses waiting.
void furnishSlots(game::RoomData& room, int count, int style = 1);
/// Builds every slot of a room with its first, second or third item, and takes the bonuses.
void furnishRoom(game::RoomData& room, int style = 1);

/// Furnishes all rooms before this one and makes it the current room, with the stories up to its own played. Saves.
game::RoomData& moveIntoRoom(int roomID);

}  // namespace gametool
