#pragma once

#include "game/config/BoostID.h"
#include "game/config/Cfg.h"

namespace game {

/// A booster's price in coins and the level at which it unlocks.
class PropCfg : public Ref {
public:
    explicit PropCfg(VLDictionary* record = nullptr);

    BoostID getBoostID() const { return boostID; }
    int getPrice() const { return price; }
    int getUnlockLevel() const { return unlockLevel; }

    /// The level at which the booster unlocked in version 1.46.0, for converting the saves of that time.
    int getUnlockLevelUserFor1_46_0() const;
    /// The booster's name in analytics events.
    std::string getUmengName() const;

private:
    BoostID boostID = BoostID::RandomSpecials;
    int price = 0;
    int unlockLevel = 0;
};

}  // namespace game
