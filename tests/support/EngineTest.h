#pragma once

#include <functional>

#include <gtest/gtest.h>

#include "engine/action/Actions.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

namespace engine {

/// A running director with an empty scene, no graphics and a virtual clock, on a 720 x 1280 frame that shows
/// 480 x 853.33 points. Every singleton is destroyed afterwards.
class EngineTest : public testing::Test {
protected:
    EngineTest();
    ~EngineTest() override;

    static Scene* scene() { return director().getRunningScene(); }
    /// Adds a node to the running scene. Like any `make` result it is only borrowed: hold it if you remove it.
    template <class T, class... Order>
    static T* stage(T* node, Order... zAndTag) {
        return scene()->addChild(node, zAndTag...);
    }

    /// Each step first waits for the workers, so that their results arrive in a known step.
    static void step(int count = 1);
    static void run(double seconds);
    /// Steps until the condition holds; false if it does not within the time.
    static bool runUntil(const std::function<bool()>& condition, double maxSeconds = 10);

    /// Touches take world points, and one step each.
    static void press(Vec2 point) { touch(TouchPhase::Began, point); }
    static void slide(Vec2 point) { touch(TouchPhase::Moved, point); }
    static void lift(Vec2 point) { touch(TouchPhase::Ended, point); }
    static void tap(Vec2 point);
    static void tap(const Node* node) { tap(node->toWorld(node->getContentCenter())); }
    /// Presses, slides evenly for the time, and lifts.
    static void drag(Vec2 from, Vec2 to, double seconds = 0.2);
    static void key(KeyCode code = KeyCode::Back);

private:
    static void touch(TouchPhase phase, Vec2 point);
};

/// `EXPECT_TRUE(isNear(node->getPosition(), {10, 20}))`
testing::AssertionResult isNear(Vec2 actual, Vec2 expected, float tolerance = 0.01f);

}  // namespace engine
