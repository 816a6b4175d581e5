/*
 * Finds items in a room's configuration and makes their sprites, loading art on first request. The
 * getters settle which item is meant through `findItem`, then build the sprite with `fromFile` for
 * single images or `fromPack` for sheets. Those two record each path they load, and
 * `unloadRoomResource` frees just what was recorded. The home screen's own sheets go through
 * `loader` instead and outlast a change of room.
 */
#include "game/home/room/BuildResManager.h"

#include <algorithm>

#include "engine/core/Singleton.h"
#include "engine/core/Text.h"
#include "engine/io/Files.h"
#include "engine/render/TextureCache.h"
#include "game/config/DataConfig.h"
#include "game/config/RoomCfg.h"
#include "game/data/player/CareerData.h"
#include "game/data/player/DataManager.h"
#include "game/data/player/UserData.h"
#include "game/home/Stories.h"
#include "game/ui/SpriteUtil.h"
#include "game/ui/UIAnimationLoader.h"
#include "vantrel2d/service/VLResolutionManager.h"

namespace game {
namespace {

constexpr Sheet kTutorialSheet{"Guide/GuideLayer"};
constexpr float kSmallestItemScale = 0.667f;
constexpr float kSmallestAvatarScale = 0.67f;

/// Room art is drawn for screens that are 720 wide.
float scaleForDefinition(float smallestScale) {
    // 1.5 is 1080 / 720. The scale for 480P comes from the caller, because items and avatars
    // differ slightly.
    switch (VLResolutionManager::sharedInstance()->getDefinition()) {
        case VLDefinitionType::D480P: return smallestScale;
        case VLDefinitionType::D1080P: return 1.5f;
        default: return 1;
    }
}

// Building 1, room 3 and "5.webp" give "Build/Career/Building1/Room3/5.webp".
std::string pathIn(const RoomCfg& room, const std::string& name) {
    return format("Build/Career/Building%d/Room%d/%s", room.getBelongBuildingID(), room.getRoomID(), name.c_str());
}

std::string itemPack(const BuildItemCfg& item) { return format("ItemPack%d", item.getPackIndex()); }

}  // namespace

BuildResManager* BuildResManager::sharedInstance() { return &singleton<BuildResManager>(); }

void BuildResManager::loadBasicResource() {
    kBuildMainSheet.loadInto(loader);
    kTopInfoSheet.loadInto(loader);
    using enum UIAnimationID;
    for (const auto id : {ReddotLightEffect, RewardStarsExplode, MapItemLight, BuildGiftOpen, SilverUseEffect})
        UIAnimationLoader::sharedInstance()->load(id);

    // Once the welcome story has been played, the tutorial's art is not needed.
    if (DataManager::currentUser()->getCareerData()->getScenarioPlayed(story::kWelcome)) return;
    kTutorialSheet.loadInto(loader);
    // The tutorial's wallpapers are large, and must not stutter when they are tried.
    for (const int paper : {6, 7, 8}) getItemSprite(DataConfig::shareInstance()->getRoomCfg(1), 1, paper);
}

void BuildResManager::unloadAllResource() {
    for (const Sheet& sheet : {kBuildMainSheet, kTopInfoSheet, kTutorialSheet}) loader.unload(sheet.name);
    // The other three effects from `loadBasicResource` are left loaded here.
    for (const auto id : {UIAnimationID::BuildGiftOpen, UIAnimationID::SilverUseEffect})
        UIAnimationLoader::sharedInstance()->unload(id);
    unloadRoomResource();
}

void BuildResManager::unloadRoomResource() {
    for (const std::string& image : std::exchange(loadedImages, {})) textures().remove(image);
    // The record must be emptied along with the art: `fromPack` adds a sheet only when its path is
    // new, so a path left behind would keep the sheet from being loaded again.
    for (const std::string& pack : std::exchange(loadedPacks, {})) {
        spriteFrames().removeSheet(pack + ".plist");
        textures().remove(pack + ".webp");
    }
}

BuildItemCfg* BuildResManager::findItem(const RoomCfg* room, int slotID, int itemID) {
    if (!room) return nullptr;
    // Slot 0 has no default to fall back on, so an unknown item gives null here.
    if (slotID == 0) return findCfg(room->getAllDefaultBuildItems(), itemID);
    const SlotCfg* slot = findCfg(room->getAllSlots(), slotID);
    if (!slot) return nullptr;
    BuildItemCfg* item = findCfg(slot->getAllBuildItem(), itemID);
    return item ? item : slot->getDefaultItem();
}

Sprite* BuildResManager::getItemSprite(const RoomCfg* room, int slotID, int itemID) {
    const BuildItemCfg* item = findItem(room, slotID, itemID);
    if (!item) return nullptr;
    // Named after the item found, not the one asked for. If a slot lacks item 9 and its default is
    // 2, this gives "2".
    const std::string name = std::to_string(item->getBuildItemID());
    return item->getIsSingleImage() ? fromFile(*room, name)
                                    : fromPack(*room, itemPack(*item), name, kSmallestItemScale);
}

Sprite* BuildResManager::getItemAvatarSprite(const RoomCfg* room, int slotID, int itemID) {
    const BuildItemCfg* item = slotID == 0 ? nullptr : findItem(room, slotID, itemID);
    if (!item) return nullptr;
    // Item 7 in pack 2 is the frame "AvatarPack2/avatar_7.png".
    return fromPack(*room, format("AvatarPack%d", item->getPackIndex()), format("avatar_%d", item->getBuildItemID()),
                    kSmallestAvatarScale);
}

Sprite* BuildResManager::getItemShadowSprite(const RoomCfg* room, int slotID, int itemID, int shadowID) {
    const BuildItemCfg* item = findItem(room, slotID, itemID);
    if (!item) return nullptr;
    for (const auto& piece : item->getAllShadowItems()) {
        if (piece->getBuildItemID() != shadowID) continue;
        const int id = item->getBuildItemID();
        // Piece 3 of item 7 is the file "7_3.webp" or the frame "Shadow7/3.png". The pack is the
        // piece's own, which may differ from the item's.
        return piece->getIsSingleImage()
                   ? fromFile(*room, format("%d_%d", id, shadowID))
                   : fromPack(*room, itemPack(*piece), format("Shadow%d/%d", id, shadowID), kSmallestItemScale);
    }
    return nullptr;
}

Sprite* BuildResManager::fromFile(const RoomCfg& room, const std::string& name) {
    // A repeated path yields the entry already there. The reference stays valid because a set does
    // not move its elements.
    const std::string& path = *loadedImages.insert(pathIn(room, name + ".webp")).first;
    Sprite* sprite = SpriteUtil::create(path);
    // Only art found under a "720P-R" path is scaled to the definition; other files keep their own
    // size.
    if (files::fullPath(path).find("720P-R") != std::string::npos)
        sprite->setScale(scaleForDefinition(kSmallestItemScale));
    return sprite;
}

Sprite* BuildResManager::fromPack(const RoomCfg& room, const std::string& pack, const std::string& name,
                                  float smallestScale) {
    if (const auto [path, isNew] = loadedPacks.insert(pathIn(room, pack)); isNew)
        spriteFrames().addSheet(*path + ".plist");
    // Frame names hold the pack but not the room, as in "ItemPack2/7.png". Two rooms' packs could
    // therefore claim the same name, which is one reason to unload a room's art before showing the
    // next.
    Sprite* sprite = frameSprite(pack + "/" + name + ".png");
    // Unlike single files, frames are always scaled to the definition.
    sprite->setScale(scaleForDefinition(smallestScale));
    return sprite;
}

}  // namespace game
