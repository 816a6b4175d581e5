/*
 * Moves nodes to another node's place, round a centre or along a cubic curve. The first two work
 * out the target's position themselves at each step, while the curve helpers hand the movement to
 * engine actions.
 */
#include "game/ui/MoveActions.h"

#include <limits>

#include "engine/action/Actions.h"

namespace game {

bool FollowNode::init(Node* node, Vec2 shift) {
    followed = node;
    offset = shift;
    // Time never ends the following; seek() does, once the followed node is no longer running.
    setDuration(std::numeric_limits<double>::infinity());
    return node != nullptr;
}

void FollowNode::seek(double) {
    // A node that has left the scene has no place in the world any more.
    if (followed->isRunning())
        follow();
    else
        getTarget()->stopAction(this);
}

void FollowNode::follow() {
    // The two nodes may have different parents, so the place goes through world space. The offset
    // is added in the units of the target's parent.
    if (const Node* space = getTarget()->getParent())
        getTarget()->setPosition(space->toLocalFromAnchor(followed->toWorldFromAnchor({})) + offset);
}

void ArcByAction::update(float progress) {
    // Turning the start position, not the last one, keeps rounding errors from adding up.
    getTarget()->setPosition(center + (startPosition - center).rotated(-angle * progress));
}

Action* BezierUtil::createBezierToAction(Vec2 control1, Vec2 control2, Vec2 end, float duration) {
    return bezierTo(duration, control1, control2, end);
}

Action* BezierUtil::createBezierByAction(Vec2 control1, Vec2 control2, Vec2 end, float duration) {
    return bezierBy(duration, control1, control2, end);
}

float BezierUtil::getBezierLength(Vec2 start, Vec2 control1, Vec2 control2, Vec2 end) {
    constexpr int kChords = 200;
    float length = 0;
    Vec2 previous = start;
    // Adds up 200 straight chords, so a bent curve comes out very slightly short.
    for (int chord = 1; chord <= kChords; ++chord) {
        const float t = static_cast<float>(chord) / kChords;
        const float u = 1 - t;
        const Vec2 point = u * u * u * start + 3 * u * u * t * control1 + 3 * u * t * t * control2 + t * t * t * end;
        length += previous.distance(point);
        previous = point;
    }
    return length;
}

}  // namespace game
