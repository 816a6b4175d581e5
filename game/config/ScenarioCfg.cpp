/*
 * Reads a story scene and its steps from a stored record; the steps are filed by their own ID, and
 * a later one with the same ID replaces the earlier.
 */
#include "game/config/ScenarioCfg.h"

#include "game/config/CfgValue.h"

namespace game {

ScenarioStepCfg::ScenarioStepCfg(VLDictionary* record) {
    // Without a record the field defaults stand: step 1, with role 1 on the right and role 2
    // speaking on the left.
    if (!record) return;
    const CfgValue in(record);
    in["ID"].into(stepID);
    textKey = in["tk"].text();
    in["fl"].into(focus);
    in["rr"].into(rightRole);
    in["rri"].into(rightRoleIndex);
    in["lr"].into(leftRole);
    in["lri"].into(leftRoleIndex);
    in["lr2"].into(leftRole2);
    in["lri2"].into(leftRole2Index);
    in["rr2"].into(rightRole2);
    in["rri2"].into(rightRole2Index);
    in["lrt"].into(leftRoleThinking);
    in["rrt"].into(rightRoleThinking);
}

ScenarioCfg::ScenarioCfg(VLDictionary* record) {
    if (!record) return;
    const CfgValue in(record);
    in["ID"].into(scenarioID);
    for (VLDictionary* stepRecord : in["Steps"].itemRecords()) {
        const auto step = makeOwned<ScenarioStepCfg>(stepRecord);
        steps[step->getStepID()] = step;
    }
}

}  // namespace game
