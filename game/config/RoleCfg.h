/*
 * Holds one guest of a level between reading and writing. The constructor fills it from a record,
 * the setters change it, and createCfgDic makes a new record from whatever the fields hold by
 * then.
 */
#pragma once

#include "game/config/ConditionCfg.h"
#include "game/config/RoleType.h"
#include "game/config/TargetCfg.h"

namespace game {

/// A guest of a level. Both its target and its enter condition may be missing.
class RoleCfg : public Ref {
public:
    // These letters are the keys of the records themselves, so changing one leaves that field of
    // existing records unread.
    static constexpr const char* kCfgKeyRoleIndex = "a";
    static constexpr const char* kCfgKeyRoleType = "b";
    static constexpr const char* kCfgKeyRoleTarget = "c";
    static constexpr const char* kCfgKeyRoleEnterCondition = "d";

    explicit RoleCfg(VLDictionary* record = nullptr);

    int getIndex() const { return index; }
    void setIndex(int value) { index = value; }
    RoleType getRoleType() const { return roleType; }
    void setRoleType(RoleType value) { roleType = value; }
    ConditionCfg* getEnterConditionCfg() const { return enterCondition.get(); }
    void setEnterConditionCfg(ConditionCfg* value) { enterCondition = value; }
    TargetItemCfg* getTargetItemCfg() const { return targetItem.get(); }
    void setTargetItemCfg(TargetItemCfg* value) { targetItem = value; }

    VLDictionary* createCfgDic() const;

private:
    int index = 0;
    RoleType roleType = RoleType::None;
    // The getters hand out the bare pointer, so callers must test for null before using it.
    RefPtr<TargetItemCfg> targetItem;
    RefPtr<ConditionCfg> enterCondition;
};

}  // namespace game
