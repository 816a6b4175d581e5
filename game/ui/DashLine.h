#pragma once

#include <vector>

#include "engine/render/LineNode.h"
#include "game/Prelude.h"

namespace game {

/// A white dashed line along a path, whose dashes run. It is drawn by its animation, so start that.
class DashLine : public LineNode {
public:
    /// `stipple` is the gap; `speed` is in percent of one dash and gap a second, and may be negative.
    bool init(float thickness, float dashLength, float gapLength, float runSpeed);
    bool init(Vec2 from, Vec2 to, float thickness, float dashLength, float gapLength, float runSpeed);

    void addPath(Vec2 point) { path.push_back(point); }
    void startAnimation() { scheduleUpdate(); }
    void stopAnimation() { unscheduleUpdate(); }

    float getLength() const { return length; }
    void setLength(float value) { length = value; }
    float getStipple() const { return stipple; }
    void setStipple(float value) { stipple = value; }
    float getSpeed() const { return speed; }
    void setSpeed(float value) { speed = value; }

    void update(float dt) override;

private:
    /// Takes and returns how far into a dash and its gap the pen is.
    float drawSegment(Vec2 from, Vec2 to, float intoPeriod);

    float length = 0;
    float stipple = 0;
    float speed = 0;
    std::vector<Vec2> path;
    /// In percent of a dash and its gap, at the start of the path.
    float phase = 0;
};

}  // namespace game
