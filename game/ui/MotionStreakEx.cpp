/*
 * Sizes a motion streak's buffer of points from its fade time and the frame rate, once the base
 * class has accepted the other settings.
 */
#include "game/ui/MotionStreakEx.h"

#include <algorithm>
#include <cmath>

#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "game/config/DataConfig.h"

namespace game {

bool MotionStreakEx::init(float fadeSeconds, float minSegment, float strokeWidth, Color tint, Texture* picture) {
    if (!MotionStreak::init(fadeSeconds, minSegment, strokeWidth, tint, picture)) return false;
    const float frameRate = std::max(std::round(1 / kStepSeconds), DataConfig::shareInstance()->getDeviceFPS());
    // A fade of 0.5 s at 120 frames a second makes room for 62 points.
    setCapacity(static_cast<int>(fadeSeconds * frameRate) + 2);
    return true;
}

bool MotionStreakEx::init(float fadeSeconds, float minSegment, float strokeWidth, Color tint, const std::string& file) {
    return init(fadeSeconds, minSegment, strokeWidth, tint, textures().load(file));
}

}  // namespace game
