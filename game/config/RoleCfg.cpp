/*
 * Reads a guest from a record and writes it back under the same four keys, so a change to one side
 * needs the same change on the other.
 */
#include "game/config/RoleCfg.h"

#include "game/config/CfgValue.h"

namespace game {

RoleCfg::RoleCfg(VLDictionary* record) {
    const CfgValue in(record);
    in[kCfgKeyRoleIndex].into(index);
    in[kCfgKeyRoleType].into(roleType);
    // Without a dictionary under its key the pointer stays null, which createCfgDic allows for.
    if (auto* target = in[kCfgKeyRoleTarget].dictionary()) targetItem = makeOwned<TargetItemCfg>(target);
    if (auto* condition = in[kCfgKeyRoleEnterCondition].dictionary())
        enterCondition = makeOwned<ConditionCfg>(condition);
}

VLDictionary* RoleCfg::createCfgDic() const {
    return CfgWriter()
        .decimal(kCfgKeyRoleIndex, index)
        .decimal(kCfgKeyRoleType, roleType)
        .record(kCfgKeyRoleTarget, targetItem ? targetItem->createCfgDic() : nullptr)
        .record(kCfgKeyRoleEnterCondition, enterCondition ? enterCondition->createCfgDic() : nullptr)
        .done();
}

}  // namespace game
