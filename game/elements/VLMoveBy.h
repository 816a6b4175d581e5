#pragma once

#include "engine/action/Action.h"
#include "engine/core/Geometry.h"
#include "game/Prelude.h"

namespace game {

/// A move by an offset that brings a piece back from a bounce. It never takes a MoveableSprite past its resting
/// place, to which a fall may have snapped it meanwhile.
class VLMoveBy : public Action {
public:
    VLMoveBy(float seconds, Vec2 offset) : Action(seconds), offset(offset) {}

private:
    void onStart() override { done = 0; }
    void update(float progress) override;

    Vec2 offset;
    float done = 0;
};

}  // namespace game
