/*
 * Reads and writes a condition's two numbers, written as texts.
 */
#include "game/config/ConditionCfg.h"

#include "game/config/CfgValue.h"

namespace game {

ConditionCfg::ConditionCfg(VLDictionary* record) {
    // Without this, a null record would store 0, None, over the default GuestLeft.
    if (!record) return;
    const CfgValue in(record);
    in[kCfgKeyConditionType].into(conditionType);
    in[kCfgKeyConditionNum].into(conditionNum);
}

VLDictionary* ConditionCfg::createCfgDic() const {
    return CfgWriter().decimal(kCfgKeyConditionType, conditionType).decimal(kCfgKeyConditionNum, conditionNum).done();
}

}  // namespace game
