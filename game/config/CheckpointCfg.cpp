/*
 * Turns a record into a checkpoint and back. Numbers go out as texts, which the constructor parses
 * again, and the nested condition builds its own record.
 */
#include "game/config/CheckpointCfg.h"

#include "game/config/CfgValue.h"

namespace game {

CheckpointCfg::CheckpointCfg(VLDictionary* record) {
    const CfgValue in(record);
    in[kCfgKeyCheckpointIndex].into(index);
    in[kCfgKeyCheckpointStartRow].into(startRow);
    in[kCfgKeyCheckpointStartCol].into(startCol);
    // Even a null or missing record gives a condition object, which then keeps its defaults.
    leaveCondition = makeOwned<ConditionCfg>(in[kCfgKeyCheckpointCon].dictionary());
}

VLDictionary* CheckpointCfg::createCfgDic() const {
    return CfgWriter()
        .decimal(kCfgKeyCheckpointIndex, index)
        .decimal(kCfgKeyCheckpointStartRow, startRow)
        .decimal(kCfgKeyCheckpointStartCol, startCol)
        .record(kCfgKeyCheckpointCon, leaveCondition ? leaveCondition->createCfgDic() : nullptr)
        .done();
}

}  // namespace game
