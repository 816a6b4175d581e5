/*
 * Finds the configuration of slots and items by going from room to slot to item, and keeps what
 * the player owns in a slot. An item record stores only its ownership flag, so the slot hands it
 * the room, the slot and the item id when it is read back. An item waiting to be placed has no
 * slot around it and stores all three ids itself.
 */
#include "game/data/player/BuildSlotData.h"

#include "game/config/DataConfig.h"
#include "game/config/RoomCfg.h"
#include "game/data/player/StoredFields.h"

namespace game {

namespace {

SlotCfg* slotCfg(int roomID, int slotID) {
    const RoomCfg* room = DataConfig::shareInstance()->getRoomCfg(roomID);
    return room ? findCfg(room->getAllSlots(), slotID) : nullptr;
}

BuildItemCfg* itemCfg(int roomID, int slotID, int itemID) {
    const SlotCfg* slot = slotCfg(roomID, slotID);
    return slot ? findCfg(slot->getAllBuildItem(), itemID) : nullptr;
}

}  // namespace

BuildItemCfg* BuildItemData::getBuildItemCfg() const { return itemCfg(roomID, slotID, buildItemID); }

void BuildItemData::store(StoredFields& fields) { fields.value("a", isGet); }

void SendingBuildItemData::store(StoredFields& fields) {
    // Clears the defaults of 1 first, so that an id the reading leaves alone ends as 0.
    if (fields.isReading()) roomID = slotID = buildItemID = 0;
    fields.value("b", roomID);
    fields.value("c", slotID);
    fields.value("d", buildItemID);
}

SlotCfg* BuildSlotData::getBuildSlotCfg() const { return slotCfg(roomID, slotID); }

void BuildSlotData::chooseItem(int itemID) {
    currentItemID = itemID;
    // Indexing adds an empty entry for a new id, which the next line must fill.
    RefPtr<BuildItemData>& item = allBuildItems[itemID];
    if (!item) item = make<BuildItemData>(roomID, slotID, itemID);
    item->setIsGet(true);
}

BuildItemGetType BuildSlotData::getCurrentItemGetType(int itemID) const {
    const auto owned = allBuildItems.find(itemID);
    if (owned != allBuildItems.end() && owned->second->getIsGet()) return BuildItemGetType::Free;
    const BuildItemCfg* cfg = itemCfg(roomID, slotID, itemID);
    // An item without configuration counts as free.
    return cfg ? cfg->getBuildItemGetType() : BuildItemGetType::Free;
}

void BuildSlotData::store(StoredFields& fields) {
    fields.value("a", buyed);
    fields.value("b", currentItemID);
    fields.records("c", allBuildItems, true, [this](int id) { return make<BuildItemData>(roomID, slotID, id); });
}

}  // namespace game
