/*
 * Holds a condition's type and number, with conversion from and to a record.
 */
#pragma once

#include "game/config/Cfg.h"
#include "game/config/ConditionType.h"

namespace game {

/// When a checkpoint is left, or when a guest may enter.
class ConditionCfg : public Ref {
public:
    static constexpr const char* kCfgKeyConditionType = "a";
    static constexpr const char* kCfgKeyConditionNum = "b";

    explicit ConditionCfg(VLDictionary* record = nullptr);

    ConditionType getConditionType() const { return conditionType; }
    void setConditionType(ConditionType value) { conditionType = value; }
    int getConditionNum() const { return conditionNum; }
    void setConditionNum(int value) { conditionNum = value; }

    VLDictionary* createCfgDic() const;

private:
    // Stands only when there is no record at all; a record that lacks the type reads as None.
    ConditionType conditionType = ConditionType::GuestLeft;
    // Its meaning depends on the type.
    int conditionNum = 0;
};

}  // namespace game
