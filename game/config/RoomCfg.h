#pragma once

#include "game/config/BuildItemCfg.h"
#include "game/config/RewardCfg.h"
#include "game/config/ScenarioID.h"

namespace game {

/// A place in a room that the player builds with silver and fills with one of its items.
class SlotCfg : public Ref {
public:
    explicit SlotCfg(VLDictionary* record = nullptr);

    int getSlotID() const { return slotID; }
    /// Chooses the picture on the slot's button.
    int getSlotType() const { return slotType; }
    const std::string& getNameTextKey() const { return nameTextKey; }
    int getUnlockSilver() const { return unlockSilver; }
    /// The slot that must be built first; 0 for none.
    int getPreSlotID() const { return preSlotID; }
    bool getFinishParticle() const { return finishParticle; }
    bool getFinishFall() const { return finishFall; }
    ScenarioID getScenarioID() const { return scenarioID; }

    const CfgMap<int, BuildItemCfg>& getAllBuildItem() const { return items; }
    /// What stands in the slot before it is built, or null.
    BuildItemCfg* getDefaultItem() const { return defaultItem.get(); }

    bool getRelativeScrBot() const { return point.fromScreenBottom; }
    Vec2 getSlotPos(const Node* parent) const { return point.within(parent); }
    void setPos(const Vec2& pixels) { point.pixels = pixels; }

    VLDictionary* getCfgDic() const;

private:
    int slotID = 0;
    int slotType = 0;
    int unlockSilver = 0;
    int preSlotID = 0;
    bool finishParticle = true;
    bool finishFall = true;
    ScenarioID scenarioID = 0;
    std::string nameTextKey;
    RoomPoint point;
    CfgMap<int, BuildItemCfg> items;
    RefPtr<BuildItemCfg> defaultItem;
};

/// A room of the home.
class RoomCfg : public Ref {
public:
    RoomCfg(int roomID, VLDictionary* record);

    int getRoomID() const { return roomID; }
    int getBelongBuildingID() const { return belongBuildingID; }
    /// The story scene that opens the room.
    ScenarioID getOpenScenerio() const { return openScenerio; }
    const CfgMap<int, SlotCfg>& getAllSlots() const { return slots; }
    /// The room's bonuses, each under the number of slots that must be built to claim it.
    const std::map<int, CfgList<RewardCfg>>& getAllRewards() const { return rewards; }
    /// What stands in the room before anything is built.
    const CfgMap<int, BuildItemCfg>& getAllDefaultBuildItems() const { return defaultItems; }

    VLDictionary* getCfgDic() const;

private:
    int roomID = 0;
    int belongBuildingID = 0;
    ScenarioID openScenerio = 0;
    CfgMap<int, SlotCfg> slots;
    std::map<int, CfgList<RewardCfg>> rewards;
    CfgMap<int, BuildItemCfg> defaultItems;
};

}  // namespace game
