#pragma once

#include "game/data/level/TargetItemData.h"

namespace game {

class RoleCfg;

/// A guest of the level, who wants one kind of element.
class RoleData : public Ref {
public:
    explicit RoleData(RoleCfg* cfg = nullptr);
    void initWithCfg(RoleCfg* cfg);

    RoleCfg* getRoleCfg() const { return roleCfg.get(); }
    /// Null for a guest who wants nothing.
    TargetItemData* getTargetItem() const { return targetItem.get(); }

    bool canCollect(const ElementData* element) const { return targetItem && targetItem->canCollect(element); }
    void collect(const ElementData* element);
    /// False for a guest who wants nothing.
    bool isFinished(const GameData* run) const { return targetItem && targetItem->isFinished(run); }

    /// Set when the guest walks off, until a checkpoint's leave condition uses it up.
    bool getJustLeave() const { return justLeave; }
    void setJustLeave(bool value) { justLeave = value; }
    bool getIsEntering() const { return isEntering; }
    void setIsEntering(bool value) { isEntering = value; }

private:
    RefPtr<RoleCfg> roleCfg;
    RefPtr<TargetItemData> targetItem;
    bool justLeave = false;
    bool isEntering = false;
};

}  // namespace game
