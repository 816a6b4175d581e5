/*
 * Builds the moves. Each function gives `follow` a path, which maps the start position and the
 * progress to a place, and `Move` sets the node there plus the shift that others have caused.
 * Because a move adds to foreign changes instead of overwriting them, several can run on one node
 * at once.
 */
#include <cmath>

#include "engine/action/Actions.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {

/// Carries a node along `path(start, progress)`, shifted by whatever else has moved it since the start.
template <class Path>
class Move final : public Action {
public:
    Move(float seconds, Path route) : Action(seconds), path(route) {}

private:
    void onStart() override {
        origin = previous = getTarget()->getPosition();
        shift = {};
    }

    void update(float progress) override {
        Node& node = *getTarget();
        // Whatever differs from the position left by the last update came from elsewhere. If that
        // was x = 10 and the node is now at 13, the shift grows by 3, and a path value of 12 puts
        // the node at 15.
        shift += node.getPosition() - previous;
        node.setPosition(path(origin, progress) + shift);
        previous = node.getPosition();
    }

    Path path;
    Vec2 origin;
    Vec2 previous;
    Vec2 shift;
};

template <class Path>
Action* follow(float seconds, Path path) {
    return make<Move<Path>>(seconds, path);
}

/// Lands exactly on the end, and leaves a coordinate that is the same at both ends exactly alone.
Vec2 along(Vec2 from, Vec2 to, float t) { return {std::lerp(from.x, to.x, t), std::lerp(from.y, to.y, t)}; }

// The weights add up to 1; halfway they are 1/8, 3/8, 3/8 and 1/8.
Vec2 cubic(Vec2 start, Vec2 control1, Vec2 control2, Vec2 end, float t) {
    const float u = 1 - t;
    return start * (u * u * u) + control1 * (3 * u * u * t) + control2 * (3 * u * t * t) + end * (t * t * t);
}

// Each jump is a parabola that reaches the full height at phase 0.5, since 4 * 0.5 * 0.5 is 1.
// With two jumps, progress 0.25 is the first peak, and at 1 the phase wraps to 0, so the node
// lands.
Vec2 hop(float height, int jumps, float t) {
    const float phase = std::fmod(t * static_cast<float>(jumps), 1.0f);
    return {0, 4 * height * phase * (1 - phase)};
}

}  // namespace

Action* moveTo(float seconds, Vec2 position) {
    return follow(seconds, [=](Vec2 start, float t) { return along(start, position, t); });
}

Action* moveBy(float seconds, Vec2 offset) {
    return follow(seconds, [=](Vec2 start, float t) { return start + offset * t; });
}

Action* bezierTo(float seconds, Vec2 control1, Vec2 control2, Vec2 end) {
    return follow(seconds, [=](Vec2 start, float t) { return cubic(start, control1, control2, end, t); });
}

Action* bezierBy(float seconds, Vec2 control1, Vec2 control2, Vec2 end) {
    return follow(seconds, [=](Vec2 start, float t) { return start + cubic({}, control1, control2, end, t); });
}

Action* jumpTo(float seconds, Vec2 position, float height, int jumps) {
    return follow(seconds, [=](Vec2 start, float t) { return along(start, position, t) + hop(height, jumps, t); });
}

Action* jumpBy(float seconds, Vec2 offset, float height, int jumps) {
    return follow(seconds, [=](Vec2 start, float t) { return start + offset * t + hop(height, jumps, t); });
}

}  // namespace engine
