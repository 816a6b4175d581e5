#pragma once

#include <deque>
#include <functional>

#include "vantrel2d/ui/VLContainerLayer.h"

namespace vantrel2d {

/// A view onto a larger container that follows the finger, glides on after it and springs back from beyond its edges.
/// It is anchored at its bottom left corner. Offsets run from (bound size - scroll size) up to 0.
class VLScrollLayer : public VLContainerLayer {
public:
    enum class Direction { None = 0, Horizontal = 1, Vertical = 2, Both = 3 };
    /// How far the content gives beyond its edges.
    enum class Bounce { None = 0, Full = 1, Reduced = 2 };

    /// Tags of the container's actions.
    static constexpr int kRelocateXTag = 10;
    static constexpr int kRelocateYTag = 11;
    static constexpr int kScrollActionTag = 12;

    Callback<VLScrollLayer*> didScrollCallback;
    Callback<VLScrollLayer*> willBeginDraggingCallback;
    /// The flag tells of a glide to the right or upwards.
    std::function<void(VLScrollLayer*, bool)> didEndDraggingCallback;

    bool init(Size viewSize) { return init(viewSize, viewSize); }
    bool init(Size viewSize, Size containerSize);

    void setDirection(Direction value) { direction = value; }
    Direction getDirection() const { return direction; }
    /// The share of its speed that a glide keeps from step to step.
    void setDeceleration(float factor) { deceleration = factor <= 0 ? 0 : factor >= 1 ? 0.99f : factor; }
    float getDeceleration() const { return deceleration; }
    void setBounce(Bounce value) { bounce = value; }
    Bounce getBounce() const { return bounce; }
    /// A negative distance means no limit.
    void setMaxBounceDistanceX(float distance) { maxBounceDistance.x = distance; }
    void setMaxBounceDistanceY(float distance) { maxBounceDistance.y = distance; }
    float getMaxBounceDistanceX() const { return maxBounceDistance.x; }
    float getMaxBounceDistanceY() const { return maxBounceDistance.y; }

    void setBoundSize(Size size) override;
    void setScrollSize(Size size);
    Size getScrollSize() const { return container->getContentSize(); }
    /// An offset that is out of range springs back afterwards.
    void setContentOffset(Vec2 offset, bool animated = false);
    /// The animated form, which returns how long the move takes.
    float animateContentOffset(Vec2 offset);

    float maxOffsetX() const { return 0; }
    float maxOffsetY() const { return 0; }
    float minOffsetX() const { return minOffset(X); }
    float minOffsetY() const { return minOffset(Y); }

    void startScrollDecelerating();
    void stopScrollDecelerating();
    /// Stops an animated `setContentOffset`.
    void stopScrollAction() { container->stopActionByTag(kScrollActionTag); }

    /// Relocating is going back into range from beyond an edge.
    bool shouldRelocateX() const { return shouldRelocate(X); }
    bool shouldRelocateY() const { return shouldRelocate(Y); }
    void relocateContainerX(bool animated) { relocateContainer(X, animated); }
    void relocateContainerY(bool animated) { relocateContainer(Y, animated); }
    void checkShouldRelocate() { relocateIfNeeded(true); }

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override { VLScrollLayer::onTouchEnded(touch); }

protected:
    /// Shorten `moveDelta` where the content resists the finger.
    virtual void checkTouchMoveX() { resistDrag(X); }
    virtual void checkTouchMoveY() { resistDrag(Y); }
    /// Puts the container where a step of the glide leads.
    virtual void scrollDeceleratingTo(Vec2 offset) { container->setPosition(offset); }
    virtual float deceleratingRateValue() { return deceleration; }
    /// Called before `didScrollCallback`.
    virtual void containerDidScroll() {}

private:
    struct TouchSample {
        Vec2 location;
        double time = 0;
    };

    float minOffset(Axis axis) const { return along(axis, getBoundSize() - getScrollSize()); }
    bool isOutOfRange(Axis axis) const;
    /// The nearest offset that lies in range, or at most the allowance beyond it.
    float nearestInRange(Axis axis, float offset, float allowance = 0) const;
    bool isLocked(Axis axis) const { return direction == (axis == X ? Direction::Vertical : Direction::Horizontal); }
    void reportScroll();

    void resistDrag(Axis axis);
    Vec2 releaseVelocity(Vec2 location) const;

    void scrollDecelerating(float dt);
    /// Brakes a glide that has left the range, and says whether it has.
    bool brakeBeyondEdge(Axis axis, float dt);
    float glideAllowance(Axis axis) const;

    static int relocationTag(Axis axis) { return axis == X ? kRelocateXTag : kRelocateYTag; }
    bool isRelocating(Axis axis) const { return container->hasAction(relocationTag(axis)); }
    bool shouldRelocate(Axis axis) const { return !isRelocating(axis) && isOutOfRange(axis); }
    void relocateIfNeeded(bool animated);
    void relocateContainer(Axis axis, bool animated);
    void startRelocationCheck();

    Direction direction = Direction::Both;
    Bounce bounce = Bounce::Full;
    float deceleration = 0.95f;
    Vec2 maxBounceDistance{-1, -1};

    TouchSample touchStart;
    std::deque<TouchSample> history;
    Vec2 velocity;
    /// Negative until the glide first leaves the range on that axis.
    Vec2 edgeBraking{-1, -1};
};

}  // namespace vantrel2d
