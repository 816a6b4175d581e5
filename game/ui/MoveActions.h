#pragma once

#include "engine/action/Action.h"
#include "engine/scene/Node.h"
#include "game/Prelude.h"

namespace game {

/// Keeps its target on another node, wherever in the scene that is, until one of them leaves the stage.
class FollowNode : public Action {
public:
    /// Fails without a node.
    bool init(Node* node, Vec2 shift = {});

    void seek(double seconds) override;

private:
    void onStart() override { follow(); }
    void follow();

    RefPtr<Node> followed;
    Vec2 offset;
};

/// Moves its target round a centre; a positive angle turns clockwise.
class ArcByAction : public Action {
public:
    ArcByAction(float seconds, Vec2 center, float radians) : Action(seconds), center(center), angle(radians) {}

    ArcByAction* reverse() const { return make<ArcByAction>(getDuration(), center, -angle); }

private:
    void onStart() override { startPosition = getTarget()->getPosition(); }
    void update(float progress) override;

    Vec2 center;
    float angle;
    Vec2 startPosition;
};

/// Flights along cubic curves.
class BezierUtil {
public:
    BezierUtil() = delete;

    static Action* createBezierToAction(Vec2 control1, Vec2 control2, Vec2 end, float duration);
    static Action* createBezierByAction(Vec2 control1, Vec2 control2, Vec2 end, float duration);
    static float getBezierLength(Vec2 start, Vec2 control1, Vec2 control2, Vec2 end);
};

}  // namespace game
