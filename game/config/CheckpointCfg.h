#pragma once

#include "game/config/ConditionCfg.h"

namespace game {

/// One window of a page, given by its top-left cell, and the condition for moving on to the next.
class CheckpointCfg : public Ref {
public:
    static constexpr const char* kCfgKeyCheckpointIndex = "a";
    static constexpr const char* kCfgKeyCheckpointStartRow = "b";
    static constexpr const char* kCfgKeyCheckpointStartCol = "c";
    static constexpr const char* kCfgKeyCheckpointCon = "d";

    explicit CheckpointCfg(VLDictionary* record = nullptr);

    int getIndex() const { return index; }
    void setIndex(int value) { index = value; }
    int getStartRow() const { return startRow; }
    void setStartRow(int value) { startRow = value; }
    int getStartCol() const { return startCol; }
    void setStartCol(int value) { startCol = value; }
    ConditionCfg* getLeaveConditionCfg() const { return leaveCondition.get(); }
    void setLeaveConditionCfg(ConditionCfg* value) { leaveCondition = value; }

    VLDictionary* createCfgDic() const;

private:
    int index = 0;
    int startRow = 0;
    int startCol = 0;
    RefPtr<ConditionCfg> leaveCondition;
};

}  // namespace game
