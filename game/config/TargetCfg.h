/*
 * Describes what a guest has to collect. An item names a kind, a number and the way it is
 * finished, and the set files its items by kind when it is built from a record. The set is only
 * read after that, but the items it hands out can still be changed.
 */
#pragma once

#include "game/config/Cfg.h"
#include "game/config/TargetCollectType.h"

namespace game {

/// One collection that a guest asks for.
class TargetItemCfg : public Ref {
public:
    // Reading and writing share these keys, so changing one makes records already stored under the
    // old key unreadable for that field.
    static constexpr const char* kCfgKeyTargetItemCollectTargetNum = "a";
    static constexpr const char* kCfgKeyTargetItemFinishType = "b";
    static constexpr const char* kCfgKeyTargetItemCollectType = "c";

    explicit TargetItemCfg(VLDictionary* record = nullptr);

    int getCollectTargetNum() const { return collectTargetNum; }
    void setCollectTargetNum(int value) { collectTargetNum = value; }
    TargetCollectType getCollectType() const { return collectType; }
    // This does not move an item within a TargetCfg, which still finds it under the kind it was
    // read with.
    void setCollectType(TargetCollectType value) { collectType = value; }
    TargetFinishType getFinishType() const { return finishType; }
    void setFinishType(TargetFinishType value) { finishType = value; }

    VLDictionary* createCfgDic() const;

private:
    int collectTargetNum = 1;
    TargetCollectType collectType = TargetCollectType::Jelly;
    TargetFinishType finishType = TargetFinishType::Count;
};

/// A set of collections, at most one of each kind.
class TargetCfg : public Ref {
public:
    explicit TargetCfg(VLDictionary* record = nullptr);

    const CfgMap<TargetCollectType, TargetItemCfg>& getAllTargetItemCfg() const { return items; }
    TargetItemCfg* getTargetItemCfg(TargetCollectType type) const { return findCfg(items, type); }

private:
    CfgMap<TargetCollectType, TargetItemCfg> items;
};

}  // namespace game
