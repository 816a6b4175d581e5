/*
 * Reads a guest's collections from a record into a map by kind, and writes a single collection
 * back.
 */
#include "game/config/TargetCfg.h"

#include "game/config/CfgValue.h"

namespace game {

TargetItemCfg::TargetItemCfg(VLDictionary* record) {
    // Without a record the item keeps its defaults: one Jelly, finished by count.
    if (!record) return;
    const CfgValue in(record);
    in[kCfgKeyTargetItemCollectTargetNum].into(collectTargetNum);
    in[kCfgKeyTargetItemCollectType].into(collectType);
    in[kCfgKeyTargetItemFinishType].into(finishType);
}

VLDictionary* TargetItemCfg::createCfgDic() const {
    return CfgWriter()
        .decimal(kCfgKeyTargetItemCollectType, collectType)
        .decimal(kCfgKeyTargetItemFinishType, finishType)
        .decimal(kCfgKeyTargetItemCollectTargetNum, collectTargetNum)
        .done();
}

TargetCfg::TargetCfg(VLDictionary* record) {
    for (VLDictionary* itemRecord : CfgValue(record).entryRecords()) {
        const auto item = makeOwned<TargetItemCfg>(itemRecord);
        // This keeps one item per kind: a later record of the same kind replaces the earlier.
        items[item->getCollectType()] = item;
    }
}

}  // namespace game
