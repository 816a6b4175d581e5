/*
 * Builds a guest's wanted item from its config and passes collected elements on to it.
 */
#include "game/data/level/RoleData.h"

#include "game/config/RoleCfg.h"

namespace game {

RoleData::RoleData(RoleCfg* cfg) { initWithCfg(cfg); }

void RoleData::initWithCfg(RoleCfg* cfg) {
    if (!cfg) return;
    roleCfg = cfg;
    // A config without a target clears an earlier one.
    targetItem = cfg->getTargetItemCfg() ? makeOwned<TargetItemData>(cfg->getTargetItemCfg()) : nullptr;
}

void RoleData::collect(const ElementData* element) {
    if (targetItem) targetItem->collect(element);
}

}  // namespace game
