#pragma once

#include "engine/render/Sprite.h"

namespace engine {

enum class ProgressType { Radial, Bar };

/// A sprite that shows only a share of its picture: a sector from twelve o'clock, clockwise, or a growing bar.
/// It starts radial, about its centre, at 0 percent. Flipping mirrors the picture and not the way it fills.
///
///     auto* bar = make<ProgressTimer>("PigAlert/progress.png");
///     bar->setBar(Anchor::Left, {1, 0});
class ProgressTimer : public Sprite {
public:
    /// Makes it a bar that grows from the midpoint.
    void setBar(Vec2 from, Vec2 changeRate);

    void setType(ProgressType value) { type = value; }
    /// The hub of the sector, or the point that a bar grows from, as fractions of the size.
    void setMidpoint(Vec2 fraction) { midpoint = fraction; }
    /// For each axis, 1 if the bar grows along it and 0 if it is always whole.
    void setBarChangeRate(Vec2 rate) { barChangeRate = rate; }
    /// The sector opens anticlockwise.
    void setReverseDirection(bool value) { reversed = value; }

    /// 0 to 100; other values are clamped.
    void setPercentage(float value);
    float getPercentage() const { return percentage; }

    void draw(Renderer& renderer, const Affine& world) override;

private:
    ProgressType type = ProgressType::Radial;
    Vec2 midpoint{0.5f, 0.5f};
    Vec2 barChangeRate{1, 1};
    bool reversed = false;
    float percentage = 0;
};

/// Actions for a progress timer.
Action* progressTo(float seconds, float percentage);
Action* progressFromTo(float seconds, float from, float to);

}  // namespace engine
