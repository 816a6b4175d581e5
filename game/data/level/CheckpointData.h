#pragma once

#include "engine/core/Ref.h"
#include "game/Prelude.h"

namespace game {

class CheckpointCfg;
class ConditionCfg;

/// One window of a page, and the condition under which the board moves on from it. Its ends are exclusive.
class CheckpointData : public Ref {
public:
    explicit CheckpointData(const CheckpointCfg* cfg = nullptr);
    /// Copies all but the ends, which the page sets.
    void initWithCfg(const CheckpointCfg* cfg);

    /// Null for a checkpoint without configuration, which is never left.
    const ConditionCfg* getLeaveConditionCfg() const { return leaveConditionCfg.get(); }

    /// Counted through all pages of the level.
    int getIndex() const { return index; }
    void setIndex(int value) { index = value; }
    int getStartRow() const { return startRow; }
    void setStartRow(int value) { startRow = value; }
    int getStartCol() const { return startCol; }
    void setStartCol(int value) { startCol = value; }
    int getEndRow() const { return endRow; }
    void setEndRow(int value) { endRow = value; }
    int getEndCol() const { return endCol; }
    void setEndCol(int value) { endCol = value; }

private:
    int index = 0;
    int startRow = 0;
    int startCol = 0;
    int endRow = 9;
    int endCol = 9;
    RefPtr<ConditionCfg> leaveConditionCfg;
};

}  // namespace game
