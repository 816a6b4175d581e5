/*
 * Sorts screens by their width over height, and steps the running counters of a level.
 */
#include "game/level/LevelLayout.h"

#include <algorithm>
#include <cmath>

#include "vantrel2d/service/VLLocalizedFile.h"
#include "vantrel2d/service/VLResolutionManager.h"

namespace game {

bool isSquatScreen() { return VLResolutionManager::sharedInstance()->getPortraitScreenRatio() > 0.65f; }

bool isTallScreen() { return VLResolutionManager::sharedInstance()->getPortraitScreenRatio() < 0.5f; }

float hudScale() { return isSquatScreen() ? 0.83f : 1; }

std::string localizedPicture(const std::string& file) {
    return VLLocalizedFile::sharedInstance()->getLocalizedFile(file, true);
}

float countTowards(float shown, float target, float dt) {
    constexpr float kLeastPerSecond = 200;
    // At 60 frames a second the step is about 16.7 from 1000 away, and 200 / 60, about 3.3, from
    // 50 away. The floor of 1 keeps callers that cut to whole numbers moving.
    const float step = std::max(1.f, std::max(std::abs(target - shown), kLeastPerSecond) * dt);
    return std::clamp(target, shown - step, shown + step);
}

}  // namespace game
