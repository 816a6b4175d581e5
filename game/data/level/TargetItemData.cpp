/*
 * Tracks a single thing to collect, in one of two ways. A Count target raises a tally through
 * collect. A NoneLeft target ignores the tally and is finished once the window of the current page
 * holds no such element.
 */
#include "game/data/level/TargetItemData.h"

#include <algorithm>

#include "game/config/TargetCfg.h"
#include "game/data/level/GameData.h"

namespace game {

void TargetItemData::initWithCfg(const TargetItemCfg* cfg) {
    if (!cfg) return;
    targetCollectType = cfg->getCollectType();
    targetFinishType = cfg->getFinishType();
    targetCollectNum = cfg->getCollectTargetNum();
}

bool TargetItemData::canCollect(const ElementData* element) const {
    return element && !element->isLock() && !element->isWrapped() && targetCollectType != TargetCollectType::None &&
           element->getCollectType() == targetCollectType;
}

void TargetItemData::collect(const ElementData* element) {
    if (targetFinishType == TargetFinishType::Count && canCollect(element)) ++currentCollectedNum;
}

bool TargetItemData::isFinished(const GameData* run) const {
    if (targetFinishType != TargetFinishType::NoneLeft) return currentCollectedNum >= targetCollectNum;
    // Without a run nothing can be checked, so the target stays open; a run without a current page
    // has nothing left to collect and counts as finished.
    if (!run) return false;
    const GamePageData* page = run->getCurrentGamePageData();
    if (!page) return true;

    // Lock and wrapper are not asked about here, so a locked piece of the kind, which canCollect
    // refuses, still keeps the target open.
    const auto isWanted = [this](const ElementData* element) { return element->getCollectType() == targetCollectType; };
    return std::ranges::none_of(page->getAllElementDataDic(),
                                [&](const auto& entry) { return entry.second->anyInCurArea(isWanted); });
}

// With 12 collected of 10 this gives 0, not -2.
int TargetItemData::getLeftNum() const { return std::max(targetCollectNum - currentCollectedNum, 0); }

}  // namespace game
