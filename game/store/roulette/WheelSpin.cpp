#include "game/store/roulette/WheelSpin.h"

#include <algorithm>
#include <cmath>

#include "vantrel2d/value/VLRandom.h"

namespace game {
namespace {

constexpr float kAcceleration = 750;
constexpr float kTopSpeed = 450;
/// The share of a slot, at either edge, at which the wheel is never aimed.
constexpr double kEdge = 0.3;
/// The wheel overshoots its aim by what it turns in one step at top speed. In a longer step than this, that could carry
/// the next slot under the pointer.
constexpr float kLongestStep = 0.017f;

float wholeDegrees(float rotation) { return static_cast<float>(static_cast<int>(rotation) % 360); }

}  // namespace

void WheelSpin::start(float wheelRotation, int slot) {
    stopAngle = kSlotAngle * vantrel2d::VLRandom::randomFloatBetween(static_cast<float>(kSlots - slot + kEdge),
                                                                     static_cast<float>(kSlots + 1 - slot - kEdge));
    rotation = wholeDegrees(wheelRotation);
    speed = 0;
    decelerating = false;
}

void WheelSpin::step(float dt) {
    for (; dt > 0 && !hasStopped(); dt -= kLongestStep) {
        if (decelerating)
            decelerate(std::min(dt, kLongestStep));
        else
            accelerate(std::min(dt, kLongestStep));
    }
}

void WheelSpin::accelerate(float dt) {
    float next = speed + kAcceleration * dt;
    if (next > kTopSpeed) {
        next = kTopSpeed;
        decelerating = true;
        float distance = stopAngle - wholeDegrees(rotation);
        if (distance < 0) distance += 360;
        decelerationTime = 2 * (distance + 360) / kTopSpeed;
    }
    rotation += (speed + next) / 2 * dt;
    speed = next;
}

void WheelSpin::decelerate(float dt) {
    const float braking = kTopSpeed / decelerationTime;
    const float next = std::max(speed - braking * dt, 0.f);
    const float turning = next > 0 ? dt : speed / braking;
    rotation += (speed + next) / 2 * turning;
    speed = next;
}

}  // namespace game
