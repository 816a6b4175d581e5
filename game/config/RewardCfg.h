#pragma once

#include "game/config/Cfg.h"
#include "game/config/RewardType.h"

namespace game {

/// One configured reward: a kind with a count, or a decoration item.
class RewardCfg : public Ref {
public:
    RewardCfg(RewardType type, int count) : type(type), count(count) {}
    RewardCfg(RewardType type, int roomID, int slotID, int itemID)
        : type(type), count(1), buildItemID(itemID), buildItemRoomID(roomID), buildItemSlotID(slotID) {}
    /// Null for a null record.
    static RewardCfg* create(VLDictionary* record);

    RewardType getType() const { return type; }
    int getCount() const { return count; }
    int getBuildItemID() const { return buildItemID; }
    int getBuildItemRoomID() const { return buildItemRoomID; }
    int getBuildItemSlotID() const { return buildItemSlotID; }

    /// Labels for logs; the screens have their own texts.
    static std::string getRewardName(RewardType type);
    std::string getRewardName() const { return getRewardName(type); }
    static std::string getRewardInfo(RewardType type, int count);

    /// The kind with exactly this configuration name, or None.
    static RewardType parseRewardType(const std::string& name);

    static RewardType randomBoosterType();
    static RewardType randomPreBoosterType();
    static RewardType randomGameBoosterType();

private:
    RewardType type = RewardType::None;
    int count = 0;
    int buildItemID = 0;
    int buildItemRoomID = 0;
    int buildItemSlotID = 0;
};

}  // namespace game
