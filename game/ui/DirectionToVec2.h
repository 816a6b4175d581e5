#pragma once

#include "engine/core/Geometry.h"
#include "game/Prelude.h"
#include "game/config/Direction.h"

namespace game {

/// Directions of the board as directions on the screen, where y is up.
class DirectionToVec2 {
public:
    DirectionToVec2() = delete;

    /// Of length 1; zero for no direction.
    static constexpr Vec2 getVec2WithDirection(Direction direction) {
        return Vec2(static_cast<float>(colStep(direction)), static_cast<float>(-rowStep(direction)));
    }
};

}  // namespace game
