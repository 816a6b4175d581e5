/*
 * Reads a booster's id, price and unlock level from its record; the old unlock level and the
 * analytics name come from a fixed table instead, looked up by that id.
 */
#include "game/config/PropCfg.h"

#include <array>

#include "game/config/CfgValue.h"

namespace game {

namespace {

struct BoosterFacts {
    int oldUnlockLevel;
    const char* analyticsName;
};

/// By booster id. The sixth booster lives on in analytics only.
constexpr std::array kBoosters{
    BoosterFacts{1, ""},
    BoosterFacts{18, "Booster_Striped_SpiralCandy"},
    BoosterFacts{25, "Booster_RainbowCandy"},
    BoosterFacts{30, "Booster_DoubleButterfly"},
    BoosterFacts{10, "Prop_Hammer"},
    BoosterFacts{24, "Prop_CrossHammer"},
    BoosterFacts{1, "Item6"},
};

const BoosterFacts& factsOf(BoostID id) {
    // Rows are found by position, so their order must follow the BoostID values. The cast makes a
    // negative id a huge index, so ids outside 0 to 6 share row 0.
    const auto index = static_cast<std::size_t>(id);
    return kBoosters[index < kBoosters.size() ? index : 0];
}

}  // namespace

PropCfg::PropCfg(VLDictionary* record) {
    if (!record) return;
    const CfgValue in(record);
    in["id"].into(boostID);
    in["price"].into(price);
    in["unlock"].into(unlockLevel);
}

int PropCfg::getUnlockLevelUserFor1_46_0() const { return factsOf(boostID).oldUnlockLevel; }

std::string PropCfg::getUmengName() const { return factsOf(boostID).analyticsName; }

}  // namespace game
