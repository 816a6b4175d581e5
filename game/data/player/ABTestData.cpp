/*
 * Puts the player into a level plan by a random draw on first request and reports that draw. Later
 * calls return the kept plan without reporting again, unless it is reset to NotDrawn.
 */
#include "game/data/player/ABTestData.h"

#include "game/data/player/StoredFields.h"
#include "game/platform/TAManager.h"
#include "vantrel2d/value/VLRandom.h"

namespace game {

ABTestLevel ABTestData::getABLevel() {
    if (abTestLevel == ABTestLevel::NotDrawn) {
        abTestLevel = VLRandom::randomBool() ? ABTestLevel::PlanA : ABTestLevel::PlanB;
        TAManager::abTestLevel(abTestLevel);
    }
    return abTestLevel;
}

void ABTestData::store(StoredFields& fields) {
    fields.value("1", tag, tag != ABTestTag::None);
    fields.value("2", abTestLevel, abTestLevel != ABTestLevel::NotDrawn);
}

}  // namespace game
