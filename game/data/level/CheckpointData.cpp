/*
 * Fills a checkpoint from its configuration; a null configuration changes nothing, so a checkpoint
 * constructed without one keeps the header's defaults.
 */
#include "game/data/level/CheckpointData.h"

#include "game/config/CheckpointCfg.h"

namespace game {

CheckpointData::CheckpointData(const CheckpointCfg* cfg) { initWithCfg(cfg); }

void CheckpointData::initWithCfg(const CheckpointCfg* cfg) {
    if (!cfg) return;
    index = cfg->getIndex();
    startRow = cfg->getStartRow();
    startCol = cfg->getStartCol();
    leaveConditionCfg = cfg->getLeaveConditionCfg();
}

}  // namespace game
