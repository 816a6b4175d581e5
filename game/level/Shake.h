#pragma once

#include "engine/action/Action.h"
#include "engine/core/Geometry.h"
#include "game/Prelude.h"

namespace game {

/// A uniform random number from `min` up to `max`.
float fgRangeRand(float min, float max);

/// Makes a node tremble about the place where it stands, and puts it back there when it ends or is stopped.
class Shake : public Action {
public:
    Shake(float seconds, float strength) : Shake(seconds, strength, strength) {}
    Shake(float seconds, float x, float y) : Action(seconds), strengthX(x), strengthY(y) {}

    Shake* clone() const { return make<Shake>(getDuration(), strengthX, strengthY); }
    Shake* reverse() const { return make<Shake>(getDuration(), -strengthX, -strengthY); }

private:
    void onStart() override;
    void update(float progress) override;
    void onStop() override;

    Vec2 startPosition;
    float strengthX;
    float strengthY;
};

}  // namespace game
