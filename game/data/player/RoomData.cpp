/*
 * Tracks the slots of one room from opened to bought to furnished, and the bonuses earned on the
 * way. Furnishing a slot makes room for nextSlot to open another and may satisfy a prerequisite,
 * so nextSlot has to be called again after it. The configuration is looked up by room id on each
 * call, and without one no slot opens and no bonus is paid.
 */
#include "game/data/player/RoomData.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "game/config/DataConfig.h"
#include "game/config/RewardCfg.h"
#include "game/config/RoomCfg.h"
#include "game/data/player/DataManager.h"
#include "game/data/player/StoredFields.h"
#include "game/data/player/UserData.h"
#include "game/platform/TATypes.h"

namespace game {

namespace {

template <class Predicate>
int countSlots(const std::map<int, RefPtr<BuildSlotData>>& slots, Predicate matches) {
    return static_cast<int>(std::ranges::count_if(slots, [&](const auto& entry) { return matches(*entry.second); }));
}

}  // namespace

RoomCfg* RoomData::getRoomCfg() const { return DataConfig::shareInstance()->getRoomCfg(roomID); }

void RoomData::nextSlot() {
    const RoomCfg* cfg = getRoomCfg();
    if (!cfg) return;

    // Slots that are bought but not yet furnished still count as waiting.
    int waiting = countSlots(allSlots, [](const BuildSlotData& slot) { return !slot.isFurnished(); });
    // Ids are tried upwards from 1, and the first one without configuration ends the search, so
    // they must have no gaps. With 1 furnished, 2 and 3 waiting, 4 depending on 2 and 5 depending
    // on 1, slot 4 is passed over and 5 opens.
    for (int id = 1; waiting < kMaxRoomBuildSlotCount; ++id) {
        if (allSlots.contains(id)) continue;
        const SlotCfg* slot = findCfg(cfg->getAllSlots(), id);
        if (!slot) return;
        // A prerequisite of 0 means that there is none.
        if (slot->getPreSlotID() != 0 && !isSlotFurnished(slot->getPreSlotID())) continue;
        allSlots[id] = make<BuildSlotData>(roomID, id);
        ++waiting;
    }
}

bool RoomData::isSlotFurnished(int slotID) const {
    const auto found = allSlots.find(slotID);
    return found != allSlots.end() && found->second->isFurnished();
}

bool RoomData::hasSlotCanBuy() const {
    const int silver = DataManager::currentUser()->getSilver();
    return std::ranges::any_of(allSlots, [silver](const auto& entry) {
        if (entry.second->getBuyed()) return false;
        const SlotCfg* cfg = entry.second->getBuildSlotCfg();
        // An open slot without configuration has no price and is never counted as affordable.
        return cfg && silver >= cfg->getUnlockSilver();
    });
}

int RoomData::getCurrentBuyedSlot(bool onlyWithItems) const {
    return countSlots(allSlots,
                      [=](const BuildSlotData& slot) { return onlyWithItems ? slot.isFurnished() : slot.getBuyed(); });
}

bool RoomData::isRoomFinished() const {
    const RoomCfg* cfg = getRoomCfg();
    // Bought slots are enough here, furnished or not. The count is compared with all configured
    // slots, including those not opened yet.
    return cfg && getCurrentBuyedSlot(false) >= std::ssize(cfg->getAllSlots());
}

int RoomData::getCurrentBonusSlot() const {
    const RoomCfg* cfg = getRoomCfg();
    if (!cfg) return 0;
    const int slotCount = static_cast<int>(cfg->getAllSlots().size());
    // Finds the lowest unclaimed step that has a reward. With 10 slots and rewards at 3 and 6, the
    // answer is 3, then 6 once 3 is claimed, then 10.
    for (int step = 1; step < slotCount; ++step) {
        if (cfg->getAllRewards().contains(step) && !isRewardClaimed(step)) return step;
    }
    return slotCount;
}

bool RoomData::currentBonusSlotCanClaim() const {
    if (!getRoomCfg()) return false;
    const int step = getCurrentBonusSlot();
    // The last step is returned even after it was claimed, so the claim has to be checked as well.
    return countSlots(allSlots, [](const BuildSlotData& slot) { return slot.hasItems(); }) >= step &&
           !isRewardClaimed(step);
}

void RoomData::claimCurrentBonus() {
    const RoomCfg* cfg = getRoomCfg();
    // Read before the claim is recorded, because afterwards getCurrentBonusSlot moves on to the
    // next step. The number of furnished slots is not checked here; ask currentBonusSlotCanClaim
    // first.
    const int step = getCurrentBonusSlot();
    if (!cfg || isRewardClaimed(step)) return;

    claimedRewards.push_back(step);
    UserData* user = DataManager::currentUser();
    // A step without a configured reward pays nothing but still counts as claimed.
    for (const auto& reward : valueOrEmpty(cfg->getAllRewards(), step)) {
        user->claimBonus(reward->getType(), reward->getCount(), TACoinBonus::RoomBonus);
    }
    // The claim belongs to the room and the goods to the player, so both are saved, the room
    // first.
    user->saveRoom(roomID);
    DataManager::saveUserData();
}

bool RoomData::isRewardClaimed(int step) const { return std::ranges::count(claimedRewards, step) > 0; }

void RoomData::store(StoredFields& fields) {
    // The id has to come before the slots, because reading creates each slot with the roomID held
    // at that moment.
    fields.value("d", roomID);
    fields.value("c", contentOffsetX, std::abs(contentOffsetX) > std::numeric_limits<float>::epsilon());
    fields.records("a", allSlots, !allSlots.empty(), [this](int id) { return make<BuildSlotData>(roomID, id); });
    // The list of claimed steps goes through the coder directly, so reading and writing are
    // separate branches that must share the key "b".
    if (fields.isReading()) {
        claimedRewards = VLArray::valuesOf<int>(fields.getCoder()->decodeArrayForKey("b"));
    } else if (!claimedRewards.empty()) {
        fields.getCoder()->encodeArrayForKey(VLArray::createWithValues(claimedRewards), "b");
    }
}

}  // namespace game
