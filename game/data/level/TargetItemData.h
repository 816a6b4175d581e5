#pragma once

#include "engine/core/Ref.h"
#include "game/Prelude.h"
#include "game/config/TargetCollectType.h"

namespace game {

class ElementData;
class GameData;
class TargetItemCfg;

/// One thing to collect, and how far the player has got with it.
class TargetItemData : public Ref {
public:
    explicit TargetItemData(const TargetItemCfg* cfg = nullptr) { initWithCfg(cfg); }
    void initWithCfg(const TargetItemCfg* cfg);

    /// Whether the element is of the wanted kind, and free of lock, lace and wrapper.
    bool canCollect(const ElementData* element) const;
    /// Counts the element if it can be collected and this target is met by counting.
    void collect(const ElementData* element);
    bool isFinished(const GameData* run) const;
    int getLeftNum() const;

    int getCurrentCollectedNum() const { return currentCollectedNum; }
    void setCurrentCollectedNum(int value) { currentCollectedNum = value; }
    int getTargetCollectNum() const { return targetCollectNum; }
    void setTargetCollectNum(int value) { targetCollectNum = value; }
    TargetCollectType getTargetCollectType() const { return targetCollectType; }
    void setTargetCollectType(TargetCollectType value) { targetCollectType = value; }
    TargetFinishType getTargetFinishType() const { return targetFinishType; }
    void setTargetFinishType(TargetFinishType value) { targetFinishType = value; }

private:
    int currentCollectedNum = 0;
    int targetCollectNum = 1;
    TargetCollectType targetCollectType = TargetCollectType::Jelly;
    TargetFinishType targetFinishType = TargetFinishType::Count;
};

}  // namespace game
