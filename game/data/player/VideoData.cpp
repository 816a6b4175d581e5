/*
 * Answers whether videos may be offered and maps the record's values to their storage keys. The
 * level opens the feature, and ifShowVideoAD adds the state of the ads on top.
 */
#include "game/data/player/VideoData.h"

#include "game/data/player/AppInfo.h"
#include "game/data/player/DataManager.h"
#include "game/data/player/StoredFields.h"
#include "game/data/player/UserData.h"
#include "game/platform/AdManager.h"

namespace game {

namespace {

constexpr int kFirstVideoLevel = 15;

}  // namespace

bool VideoData::isOpen() const {
    // The flag opens videos at any level; everyone else waits for level 15.
    return isOldUserBefore1_31_0 || DataManager::currentUser()->getUnlockLevel() >= kFirstVideoLevel;
}

bool VideoData::ifShowVideoAD() const {
    return isOpen() && DataManager::sharedAppInfo()->isAdSuccessCached() && !AdManager::isAdDisabled();
}

void VideoData::store(StoredFields& fields) {
    fields.whenSet("a", isOldUserBefore1_31_0);
    // Each step takes two keys, the time before the count: b and c belong to step 1, f and g to
    // step 3.
    fields.whenPositive("b", playOnSteps[0].lastTime);
    fields.whenPositive("c", playOnSteps[0].count);
    fields.whenPositive("d", playOnSteps[1].lastTime);
    fields.whenPositive("e", playOnSteps[1].count);
    fields.whenPositive("f", playOnSteps[2].lastTime);
    fields.whenPositive("g", playOnSteps[2].count);
}

}  // namespace game
