#pragma once

#include <string>

#include "engine/render/MotionStreak.h"
#include "game/Prelude.h"

namespace game {

/// A motion streak with room for a point on every frame of the device, so that it keeps its length on fast displays.
class MotionStreakEx : public MotionStreak {
public:
    bool init(float fadeSeconds, float minSegment, float strokeWidth, Color tint, Texture* picture);
    bool init(float fadeSeconds, float minSegment, float strokeWidth, Color tint, const std::string& file);
};

}  // namespace game
