#pragma once

#include <set>
#include <string>

#include "engine/render/Sprite.h"
#include "game/ui/Sheets.h"

namespace game {

class BuildItemCfg;
class RoomCfg;
class RoomData;

/// The pictures of the home screen and of its buttons.
inline constexpr Sheet kBuildMainSheet{"Build/BuildMainLayer"};

/// Turns the items of a room's configuration into sprites, and lets go of their art when the player leaves the room.
///
/// Slot 0 stands for what is in the room from the start. An item that a slot does not have stands for the slot's
/// default item. What cannot be found gives null.
class BuildResManager {
public:
    static BuildResManager* sharedInstance();

    /// The sheets and effects that the home screen needs in every room.
    void loadBasicResource();
    /// A room's own art is loaded as it is asked for.
    void loadSpecificResource(RoomData*) {}
    void unloadAllResource();
    void unloadRoomResource();

    static BuildItemCfg* findItem(const RoomCfg* room, int slotID, int itemID);
    Sprite* getItemSprite(const RoomCfg* room, int slotID, int itemID);
    /// The item's icon. Only the items of slots have one.
    Sprite* getItemAvatarSprite(const RoomCfg* room, int slotID, int itemID);
    Sprite* getItemShadowSprite(const RoomCfg* room, int slotID, int itemID, int shadowID);

private:
    Sprite* fromFile(const RoomCfg& room, const std::string& name);
    Sprite* fromPack(const RoomCfg& room, const std::string& pack, const std::string& name, float smallestScale);

    VLSpriteFrameLoader loader;
    /// The paths of sheets, without their suffixes, and of single pictures.
    std::set<std::string> loadedPacks;
    std::set<std::string> loadedImages;
};

}  // namespace game
