/*
 * Each update places the node at a fresh random offset from the position saved at the start, so
 * offsets do not add up, and moves made meanwhile are overwritten.
 */
#include "game/level/Shake.h"

#include "engine/core/Random.h"
#include "engine/scene/Node.h"

namespace game {

float fgRangeRand(float min, float max) { return min + (max - min) * rng::unit(); }

void Shake::onStart() { startPosition = getTarget()->getPosition(); }

void Shake::update(float /*progress*/) {
    const float x = fgRangeRand(-strengthX, strengthX);
    const float y = fgRangeRand(-strengthY, strengthY);
    getTarget()->setPosition(startPosition + Vec2(x, y));
}

void Shake::onStop() { getTarget()->setPosition(startPosition); }

}  // namespace game
