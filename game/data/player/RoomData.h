#pragma once

#include <map>
#include <vector>

#include "game/data/player/BuildSlotData.h"

namespace game {

class RoomCfg;

/// What the player has done in one room.
class RoomData : public StoredRecord {
public:
    explicit RoomData(int roomID = 1, int buildingID = 0) : roomID(roomID), buildingID(buildingID) {}

    /// Null for a room without configuration.
    RoomCfg* getRoomCfg() const;
    int getRoomID() const { return roomID; }
    void setRoomID(int id) { roomID = id; }
    int getBuildingID() const { return buildingID; }
    void setBuildingID(int id) { buildingID = id; }
    /// Where the view of the room was scrolled to.
    float getContentOffsetX() const { return contentOffsetX; }
    void setContentOffsetX(float offset) { contentOffsetX = offset; }

    /// The slots opened so far, by id.
    std::map<int, RefPtr<BuildSlotData>>& getAllSlots() { return allSlots; }
    /// Opens slots in the order of their ids until three wait, each only once its prerequisite is furnished.
    void nextSlot();
    /// Whether the player's silver is enough for one of the open slots.
    bool hasSlotCanBuy() const;
    int getCurrentBuyedSlot(bool onlyWithItems) const;
    bool isRoomFinished() const;
    bool isRoomEmpty() const { return getCurrentBuyedSlot(false) == 0; }

    /// The number of furnished slots that earns the next bonus; all of them when no bonus is left.
    int getCurrentBonusSlot() const;
    bool currentBonusSlotCanClaim() const;
    /// Grants that bonus, and saves the room and the player.
    void claimCurrentBonus();
    bool isRewardClaimed(int step) const;
    const std::vector<int>& getClaimedRewards() const { return claimedRewards; }

private:
    void store(StoredFields& fields) override;
    bool isSlotFurnished(int slotID) const;

    std::map<int, RefPtr<BuildSlotData>> allSlots;
    std::vector<int> claimedRewards;
    int roomID;
    int buildingID;
    float contentOffsetX = 0;
};

}  // namespace game
