/*
 * Moves a container with the finger, lets it glide after release and springs it back into range. A
 * touch records timed samples, and each move goes through the resistance hooks before it shifts
 * the container. Release turns the samples into a velocity, which the glide timer spends step by
 * step. Once the content is slow beyond an edge, a spring action takes over from the glide.
 */
#include "vantrel2d/ui/VLScrollLayer.h"

#include <algorithm>
#include <cmath>

#include "engine/action/Actions.h"
#include "engine/core/Clock.h"
#include "vantrel2d/ui/VLActions.h"

namespace vantrel2d {
namespace {

/// How a kind of bounce feels. Lengths are shares of the view's extent.
struct Rubber {
    float length = 0;
    float strength = 0;
    float maxFollow = 0;
    float glideAllowance = 0;
};

// None yields all zeros, which stops drags and glides at the edge.
Rubber rubberOf(VLScrollLayer::Bounce bounce) {
    switch (bounce) {
        case VLScrollLayer::Bounce::Full: return {0.5f, 1, 0.3f, 0.3f};
        case VLScrollLayer::Bounce::Reduced: return {0.25f, 0.5f, 0.25f, 0.25f};
        case VLScrollLayer::Bounce::None: break;
    }
    return {};
}

constexpr std::size_t kHistoryLength = 10;
/// The release speed is that of the drag's last tenth of a second.
constexpr double kVelocityWindow = 0.1;
constexpr float kMaxSpeed = 8000;
constexpr float kRestSpeed = 1;
constexpr float kMinEdgeBraking = 10000;
/// Beyond an edge, a glide that is slower than this gives way to the spring.
constexpr float kSpringBackSpeed = 60;
constexpr float kSpringBackSeconds = 0.8f;
constexpr float kAnimatedScrollSpeed = 400;

constexpr std::string_view kGlideTimer = "scrollDecelerating";
constexpr std::string_view kRelocationTimer = "checkRelocateScroll";

float nonZero(float divisor) { return divisor == 0 ? 1 : divisor; }

}  // namespace

bool VLScrollLayer::init(Size viewSize, Size containerSize) {
    resizeBound(viewSize);
    container->setContentSize(containerSize);
    container->setCascade(true);
    setCascade(true);
    return true;
}

// Sizes and offsets

void VLScrollLayer::setBoundSize(Size size) {
    if (size == getBoundSize()) return;
    resizeBound(size);
    relocateIfNeeded(false);
}

void VLScrollLayer::setScrollSize(Size size) {
    if (size == getScrollSize()) return;
    container->setContentSize(size);
    relocateIfNeeded(false);
}

void VLScrollLayer::setContentOffset(Vec2 offset, bool animated) {
    if (animated) {
        animateContentOffset(offset);
        return;
    }
    container->stopAllActions();
    container->setPosition(offset);
    checkShouldRelocate();
    unschedule(kRelocationTimer);
    reportScroll();
}

float VLScrollLayer::animateContentOffset(Vec2 offset) {
    const Vec2 way = offset - getContentOffset();
    // The longer way sets the pace: 300 across and 800 up take 800 / 400 = 2 seconds.
    const float seconds = std::max(std::abs(way.x), std::abs(way.y)) / kAnimatedScrollSpeed;
    container->stopAllActions();
    container->runAction(sequence(easeOut(moveTo(seconds, offset), 3.2f), [this] { checkShouldRelocate(); }),
                         kScrollActionTag);
    startRelocationCheck();
    return seconds;
}

// With a view of 800 over content of 2000 the range is -1200 to 0, and an allowance of 100 widens
// it to -1300 to 100.
float VLScrollLayer::nearestInRange(Axis axis, float offset, float allowance) const {
    // Content that is smaller than the view has only the offset 0.
    return std::clamp(offset, std::min(minOffset(axis), 0.0f) - allowance, allowance);
}

bool VLScrollLayer::isOutOfRange(Axis axis) const {
    const float offset = along(axis, getContentOffset());
    // Exact comparison works because the clamp returns an offset that is in range unchanged.
    return offset != nearestInRange(axis, offset);
}

void VLScrollLayer::reportScroll() {
    containerDidScroll();
    didScrollCallback(this);
}

// Dragging

bool VLScrollLayer::onTouchBegan(const Touch& touch) {
    if (direction == Direction::None || !isTouchInside(touch)) return false;
    dragging = false;
    stopScrollDecelerating();
    stopScrollAction();
    // A glide or scroll halted beyond an edge would stay there if the finger lifted without
    // moving, as onTouchEnded then returns early.
    checkShouldRelocate();

    lastLocation = touch.location;
    touchStart = {touch.location, clocks::steady()};
    history = {touchStart};
    return true;
}

void VLScrollLayer::onTouchMoved(const Touch& touch) {
    if (!std::exchange(dragging, true)) willBeginDraggingCallback(this);
    moveDelta = touch.location - std::exchange(lastLocation, touch.location);
    // The hooks shorten moveDelta, so they must run before it is added to the offset.
    checkTouchMoveX();
    checkTouchMoveY();

    Vec2 offset = getContentOffset() + moveDelta;
    for (const Axis axis : {X, Y}) {
        const float allowance = bounce == Bounce::None ? 0 : along(axis, maxBounceDistance);
        if (allowance >= 0) along(axis, offset) = nearestInRange(axis, along(axis, offset), allowance);
    }
    container->setPosition(offset);

    history.push_back({touch.location, clocks::steady()});
    if (history.size() > kHistoryLength) history.pop_front();
    reportScroll();
}

void VLScrollLayer::resistDrag(Axis axis) {
    float& delta = along(axis, moveDelta);
    if (isLocked(axis) || minOffset(axis) >= 0) {
        delta = 0;
        return;
    }
    const float offset = along(axis, getContentOffset());
    // This is measured from the edge that the finger pulls towards, so it is negative, and the
    // drag is free, when the content is brought back from beyond the other edge.
    const float overshoot = delta > 0 ? offset : minOffset(axis) - offset;
    if (overshoot < 0) return;

    const Rubber rubber = rubberOf(bounce);
    const float extent = along(axis, getBoundSize());
    const float length = rubber.length * extent;
    // Full bounce in a view of 800 has a length of 400. At an overshoot of 100 the ratio is 300 /
    // 400 = 0.75, capped to 0.3; at 320 it is 80 / 400 = 0.2, and from 400 on the content no
    // longer follows.
    float follow = std::min(rubber.strength * std::max(length - overshoot, 0.0f) / nonZero(length), rubber.maxFollow);
    if (const float limit = along(axis, maxBounceDistance); limit >= 0)
        follow = std::min(follow, limit / nonZero(extent));
    delta *= follow;
}

void VLScrollLayer::onTouchEnded(const Touch& touch) {
    if (!std::exchange(dragging, false)) return;
    velocity = releaseVelocity(touch.location);
    history.clear();
    // A spring left running would pull against the glide, which starts a spring of its own once it
    // is slow enough.
    if (isRelocating(X) || isRelocating(Y)) container->stopAllActions();
    if (didEndDraggingCallback) didEndDraggingCallback(this, velocity.x >= kRestSpeed || velocity.y >= kRestSpeed);
    edgeBraking = {-1, -1};
    startScrollDecelerating();
}

Vec2 VLScrollLayer::releaseVelocity(Vec2 location) const {
    const double now = clocks::steady();
    const auto isRecent = [now](const TouchSample& sample) { return now - sample.time < kVelocityWindow; };
    const auto recent = std::ranges::find_if(history, isRecent);
    const TouchSample& from = isRecent(touchStart) ? touchStart : recent != history.end() ? *recent : history.back();

    Vec2 speed = (location - from.location) / static_cast<float>(std::max(now - from.time, 0.001));
    for (const Axis axis : {X, Y})
        along(axis, speed) = isLocked(axis) ? 0 : std::clamp(along(axis, speed), -kMaxSpeed, kMaxSpeed);
    return speed;
}

// Gliding

void VLScrollLayer::startScrollDecelerating() {
    schedule(kGlideTimer, [this](float dt) { scrollDecelerating(dt); });
}

void VLScrollLayer::stopScrollDecelerating() { unschedule(kGlideTimer); }

void VLScrollLayer::scrollDecelerating(float dt) {
    // Braking comes first because it changes the velocity that this step moves by.
    const bool braked[] = {brakeBeyondEdge(X, dt), brakeBeyondEdge(Y, dt)};
    if (std::abs(velocity.x) <= kRestSpeed && std::abs(velocity.y) <= kRestSpeed) {
        stopScrollDecelerating();
    } else {
        Vec2 offset = getContentOffset() + velocity * dt;
        for (const Axis axis : {X, Y})
            along(axis, offset) = nearestInRange(axis, along(axis, offset), glideAllowance(axis));
        scrollDeceleratingTo(offset);

        const float rate = deceleratingRateValue();
        // The rate applies per step, whatever dt is: at 0.95 a speed of 1000 becomes 950, then
        // 902.5. A braked axis has already been slowed in this step.
        for (const Axis axis : {X, Y})
            if (!braked[axis]) along(axis, velocity) *= rate;
    }
    reportScroll();
}

bool VLScrollLayer::brakeBeyondEdge(Axis axis, float dt) {
    if (!isOutOfRange(axis)) return false;
    float& speed = along(axis, velocity);
    float& braking = along(axis, edgeBraking);

    if (braking < 0) {
        // Hard enough to come to rest within what is left of the allowance.
        const float offset = along(axis, getContentOffset());
        const float room = glideAllowance(axis) - std::abs(offset - nearestInRange(axis, offset));
        // A speed of 3000 with 240 of room gives 9000000 / 480 = 18750; at 2000 the result of
        // about 8333 is raised to 10000. With no room left, braking stays negative, which zeroes
        // the speed below and springs back at once.
        if (room > 0) braking = std::max(speed * speed / (2 * room), kMinEdgeBraking);
    }
    speed = braking > 0 ? std::copysign(std::max(std::abs(speed) - braking * dt, 0.0f), speed) : 0;
    if (std::abs(speed) <= kSpringBackSpeed) {
        speed = 0;
        relocateContainer(axis, true);
    }
    return true;
}

float VLScrollLayer::glideAllowance(Axis axis) const {
    const float allowance = rubberOf(bounce).glideAllowance * along(axis, getBoundSize());
    const float limit = along(axis, maxBounceDistance);
    return limit >= 0 ? std::min(allowance, limit) : allowance;
}

// Springing back

void VLScrollLayer::relocateIfNeeded(bool animated) {
    for (const Axis axis : {X, Y})
        if (shouldRelocate(axis)) relocateContainer(axis, animated);
}

void VLScrollLayer::relocateContainer(Axis axis, bool animated) {
    if (isRelocating(axis)) return;
    Vec2 offset = getContentOffset();
    const float edge = nearestInRange(axis, along(axis, offset));
    if (!animated) {
        along(axis, offset) = edge;
        container->setPosition(offset);
        return reportScroll();
    }
    const float target = isOutOfRange(axis) ? edge : 0;
    Action* spring =
        axis == X ? toAction(make<VLMoveX>(kSpringBackSeconds, target)) : make<VLMoveY>(kSpringBackSeconds, target);
    // Each axis has its own action and tag, so one can spring back while the other still glides.
    container->runAction(easeExponentialOut(spring), relocationTag(axis));
    startRelocationCheck();
}

void VLScrollLayer::startRelocationCheck() {
    schedule(kRelocationTimer, [this] {
        // The spring moves the container without reporting it. Reporting before the check means
        // that the resting place is told too.
        reportScroll();
        if (!isRelocating(X) && !isRelocating(Y)) unschedule(kRelocationTimer);
    });
}

}  // namespace vantrel2d
