/*
 * Copies a checkpoint's start and end into the current window, leaving the bounds of the whole
 * page alone.
 */
#include "game/data/level/PageLayerData.h"

#include "game/data/level/CheckpointData.h"

namespace game {

void PageLayerData::setToCheckpoint(const CheckpointData* checkpoint) {
    if (!checkpoint) return;
    curStartRow = checkpoint->getStartRow();
    curStartCol = checkpoint->getStartCol();
    curEndRow = checkpoint->getEndRow();
    curEndCol = checkpoint->getEndCol();
}

}  // namespace game
