#pragma once

namespace game {

/// The turning of the roulette's wheel: it speeds up, then brakes evenly over one to two turns. Angles are clockwise
/// degrees.
class WheelSpin {
public:
    static constexpr int kSlots = 8;
    static constexpr float kSlotAngle = 360.f / kSlots;

    /// Where the middle of a slot lies on the wheel, from its top. Slots count from 1.
    static constexpr float angleOfSlot(int slot) { return kSlotAngle * (slot - 0.5f); }

    /// Aims at a random place near the middle of a slot.
    void start(float wheelRotation, int slot);
    void step(float dt);

    float getRotation() const { return rotation; }
    bool hasStopped() const { return decelerating && speed == 0; }

private:
    void accelerate(float dt);
    void decelerate(float dt);

    float rotation = 0;
    float stopAngle = 0;
    float speed = 0;
    float decelerationTime = 1;
    bool decelerating = false;
};

}  // namespace game
