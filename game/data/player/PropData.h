#pragma once

#include "game/config/BoostID.h"
#include "game/data/player/StoredRecord.h"

namespace game {

class PropCfg;

/// The player's stock of one booster.
class PropData : public StoredRecord {
public:
    explicit PropData(BoostID boostID) : boostID(boostID) {}

    BoostID getBoostID() const { return boostID; }
    /// The configuration under the player's plan, or null; without one the two values below are 0.
    PropCfg* getPropCfg();
    int getUnlockLevel();
    int getPrice();

    int getNumber() const { return number; }
    void addNumber(int count) { number += count; }
    /// Spends one; false when there is none.
    bool use();

    bool isLocked() const { return locked; }
    /// Unlocks a locked booster with a welcome gift, and asks the screen to announce it.
    void unlock();
    void unlockWithoutAdd() { locked = false; }
    bool getWillShowUnlock() const { return willShowUnlock; }
    void setWillShowUnlock(bool value) { willShowUnlock = value; }

    /// Whether the booster is free for the time being.
    bool isUnlimited() const;
    double getUnlimitedLeftTime() const;
    /// Starts a free period, or lengthens the running one.
    void rewardUnlimit(int seconds);

private:
    void store(StoredFields& fields) override;

    RefPtr<PropCfg> propCfg;
    BoostID boostID;
    int number = 0;
    bool locked = true;
    bool willShowUnlock = false;
    double beginUnlimitedTime = 0;
    double endUnlimitedTime = 0;
};

}  // namespace game
