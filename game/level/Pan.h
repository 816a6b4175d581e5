#pragma once

#include <algorithm>

#include "engine/core/Geometry.h"
#include "game/data/level/GameData.h"

// The pan of the opening preview, over checkpoints and over pages alike.

namespace game {

/// The speed of a pan one frame later.
inline float accelerated(float speed, const GameData& run) {
    return std::min(speed + run.getCurrentGamePageAcc(), run.getCurrentGamePageMaxSpeed());
}

/// A step of that length towards the target; exactly the target if it is no farther away.
inline Vec2 stepTowards(Vec2 from, Vec2 target, float length) {
    return from.distance(target) <= length ? target : from + (target - from).normalized() * length;
}

}  // namespace game
