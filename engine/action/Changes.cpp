/*
 * Builds the actions that take a property of a node from the value it has when their turn comes to
 * another one. Each function hands `change` a reader and a lambda that sets the blended value, and
 * `change` deduces the matching `Change` type from the two. Every update blends from the value
 * stored at the start, not from what the node shows now, so rounding does not pile up from step to
 * step.
 */
#include <algorithm>
#include <cmath>

#include "engine/action/Actions.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {

/// Reads one property of the node when its turn comes, and then has `apply(node, startValue, progress)` set it.
template <class Read, class Apply>
class Change final : public Action {
public:
    Change(float seconds, Read reader, Apply applier) : Action(seconds), read(reader), apply(std::move(applier)) {}

private:
    // `std::invoke` lets the reader be a member function, a free function or a lambda. Reading
    // anew at each start is what makes a repeated `scaleBy` build up: a factor of 2 played twice
    // takes 1 to 2 and then to 4.
    void onStart() override { from = std::invoke(read, *getTarget()); }
    void update(float progress) override { apply(*getTarget(), from, progress); }

    Read read;
    Apply apply;
    std::invoke_result_t<Read, Node&> from{};
};

template <class Read, class Apply>
Action* change(float seconds, Read read, Apply apply) {
    return make<Change<Read, Apply>>(seconds, read, std::move(apply));
}

Vec2 scaleOf(const Node& node) { return {node.getScaleX(), node.getScaleY()}; }

// Brings the start within one turn and then shifts the goal by at most one. From 350 to 10 the
// difference is -340, so the goal becomes 370 and the node turns 20 degrees forwards.
float turnTowards(float from, float to, float t) {
    from = std::fmod(from, 360.0f);
    if (to - from > 180) to -= 360;
    if (to - from < -180) to += 360;
    return std::lerp(from, to, t);
}

std::uint8_t blendByte(int from, int to, float t) {
    const float value = std::lerp(static_cast<float>(from), static_cast<float>(to), t);
    // An overshooting ease can leave the range of a byte, so the value is clamped first. The cast
    // cuts off the fraction, and the added half makes it round: 127.5 becomes 128, while 255.5
    // still gives 255.
    return static_cast<std::uint8_t>(std::clamp(value, 0.0f, 255.0f) + 0.5f);
}

}  // namespace

Action* scaleTo(float seconds, float scale) { return scaleTo(seconds, scale, scale); }

Action* scaleTo(float seconds, float scaleX, float scaleY) {
    return change(seconds, scaleOf, [=](Node& node, Vec2 from, float t) {
        node.setScale(std::lerp(from.x, scaleX, t), std::lerp(from.y, scaleY, t));
    });
}

Action* scaleBy(float seconds, float factor) { return scaleBy(seconds, factor, factor); }

Action* scaleBy(float seconds, float factorX, float factorY) {
    return change(seconds, scaleOf, [=](Node& node, Vec2 from, float t) {
        node.setScale(from.x * std::lerp(1.0f, factorX, t), from.y * std::lerp(1.0f, factorY, t));
    });
}

Action* rotateTo(float seconds, float degrees) {
    return change(seconds, &Node::getRotation,
                  [=](Node& node, float from, float t) { node.setRotation(turnTowards(from, degrees, t)); });
}

Action* rotateTo(float seconds, float degreesX, float degreesY) {
    return change(seconds, &Node::getRotationXY, [=](Node& node, Vec2 from, float t) {
        node.setRotationXY({turnTowards(from.x, degreesX, t), turnTowards(from.y, degreesY, t)});
    });
}

Action* rotateBy(float seconds, float degrees) {
    // The angle is not reduced, so 720 degrees really makes two full turns.
    return change(seconds, &Node::getRotation,
                  [=](Node& node, float from, float t) { node.setRotation(from + degrees * t); });
}

Action* skewTo(float seconds, float degreesX, float degreesY) {
    return change(seconds, &Node::getSkew, [=](Node& node, Vec2 from, float t) {
        node.setSkew({std::lerp(from.x, degreesX, t), std::lerp(from.y, degreesY, t)});
    });
}

Action* fadeTo(float seconds, int opacity) {
    return change(seconds, &Node::getOpacity,
                  [=](Node& node, int from, float t) { node.setOpacity(blendByte(from, opacity, t)); });
}

Action* fadeIn(float seconds) { return fadeTo(seconds, 255); }

Action* fadeOut(float seconds) { return fadeTo(seconds, 0); }

Action* tintTo(float seconds, Color color) {
    return change(seconds, &Node::getColor, [=](Node& node, Color from, float t) {
        node.setColor({blendByte(from.r, color.r, t), blendByte(from.g, color.g, t), blendByte(from.b, color.b, t)});
    });
}

Action* tween(float seconds, float from, float to, std::function<void(float)> apply) {
    // The reader ignores the node, so the stored start value is `from` itself.
    return change(
        seconds, [from](Node&) { return from; },
        [to, apply = std::move(apply)](Node&, float start, float t) { apply(std::lerp(start, to, t)); });
}

}  // namespace engine
