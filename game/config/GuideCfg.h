#pragma once

#include "game/config/BoostID.h"
#include "game/config/Cfg.h"
#include "game/config/GuideID.h"
#include "game/config/TilePos.h"

namespace game {

/// One step of a tutorial: its text, what it lights and what it waits for.
class GuideStepCfg : public Ref {
public:
    explicit GuideStepCfg(VLDictionary* record = nullptr);

    int getStepID() const { return stepID; }
    GuideStepType getGuideStepType() const { return guideStepType; }
    /// Where the guide stands: 0 low, 1 high, 2 higher still.
    int getHeadPos() const { return headPos; }
    BoostID getGuideBoostID() const { return guideBoostID; }

    const std::string& getTextKey() const { return textKey; }
    std::string getLocalizeText() const;

    /// The lit cells, in groups that are outlined separately.
    const std::vector<TilePosList>& getAllLightPosArray() const { return lightGroups; }
    bool isLightPos(int row, int col) const;
    /// The cells of the swap that the player has to make.
    const TilePosList& getSwapCandyPos() const { return swapCells; }
    /// The indexes of the lit guests.
    const std::vector<int>& getAllLightRoles() const { return lightRoles; }

private:
    int stepID = 0;
    GuideStepType guideStepType = GuideStepType::Tap;
    int headPos = 0;
    BoostID guideBoostID = BoostID::None;
    std::string textKey;
    std::vector<TilePosList> lightGroups;
    TilePosList swapCells;
    std::vector<int> lightRoles;
};

/// A tutorial.
class GuideCfg : public Ref {
public:
    explicit GuideCfg(VLDictionary* record = nullptr);

    GuideID getGuideID() const { return guideID; }
    const CfgList<GuideStepCfg>& getAllSteps() const { return steps; }
    /// The cells on which no pre-level booster may be placed, because the tutorial needs them as they are.
    const TilePosList& getAvoidBoostPos() const { return avoidBoostCells; }

private:
    GuideID guideID = GuideID::FirstLevel;
    CfgList<GuideStepCfg> steps;
    TilePosList avoidBoostCells;
};

}  // namespace game
