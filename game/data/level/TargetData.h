#pragma once

#include <map>

#include "game/data/level/TargetItemData.h"

namespace game {

class TargetCfg;

/// A set of things to collect, one of each kind.
class TargetData : public Ref {
public:
    explicit TargetData(TargetCfg* cfg = nullptr);

    TargetItemData* getTargetItem(TargetCollectType type) const;
    const std::map<TargetCollectType, RefPtr<TargetItemData>>& getAllTargetItems() const { return items; }

    bool canCollect(const ElementData* element) const;
    void collect(const ElementData* element);
    bool isFinished(const GameData* run) const;
    /// Whether wool is wanted, and nothing else is still open.
    bool onlyWoolLefted(const GameData* run) const;

private:
    RefPtr<TargetCfg> targetCfg;
    std::map<TargetCollectType, RefPtr<TargetItemData>> items;
};

}  // namespace game
