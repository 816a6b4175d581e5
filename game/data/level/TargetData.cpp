/*
 * Keeps the items of a goal by kind and answers for the whole set by asking them in turn. The
 * items do the counting, and the set has no tally of its own. The finished checks hand the run on,
 * as an item may need the board to decide.
 */
#include "game/data/level/TargetData.h"

#include <algorithm>

#include "game/config/TargetCfg.h"

namespace game {

TargetData::TargetData(TargetCfg* cfg) : targetCfg(cfg) {
    if (!cfg) return;
    for (const auto& [type, itemCfg] : cfg->getAllTargetItemCfg())
        items[type] = makeOwned<TargetItemData>(itemCfg.get());
}

TargetItemData* TargetData::getTargetItem(TargetCollectType type) const { return valueOrEmpty(items, type); }

bool TargetData::canCollect(const ElementData* element) const {
    return std::ranges::any_of(items, [&](const auto& entry) { return entry.second->canCollect(element); });
}

void TargetData::collect(const ElementData* element) {
    // There is one item for each kind, so one at most counts it.
    for (const auto& [type, item] : items) item->collect(element);
}

bool TargetData::isFinished(const GameData* run) const {
    return std::ranges::all_of(items, [&](const auto& entry) { return entry.second->isFinished(run); });
}

bool TargetData::onlyWoolLefted(const GameData* run) const {
    const auto isWoolOrDone = [&](const auto& entry) {
        return entry.first == TargetCollectType::Wool || entry.second->isFinished(run);
    };
    // The test for wool is needed because all_of also holds for an empty set, or for one without
    // wool whose items are all finished.
    return items.contains(TargetCollectType::Wool) && std::ranges::all_of(items, isWoolOrDone);
}

}  // namespace game
