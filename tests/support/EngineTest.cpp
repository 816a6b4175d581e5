/*
 * Drives the engine by hand, so that a test decides when time passes. The constructor fixes the
 * clock, the random seed and the display sizes before it starts an empty scene. From then on
 * inputs and waits all end in `step()`, which advances the director one step at a time, and
 * durations in seconds are turned into step counts.
 */
#include "tests/support/EngineTest.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Clock.h"
#include "engine/core/MainThread.h"
#include "engine/core/Random.h"
#include "engine/core/Singleton.h"
#include "engine/render/Display.h"

namespace engine {
namespace {

// Rounds to the nearest step, as a quotient that lands just under 12 would be cut to 11 by a plain
// cast.
int stepsIn(double seconds) { return static_cast<int>(std::lround(seconds / kStepSeconds)); }

}  // namespace

EngineTest::EngineTest() {
    clocks::useVirtual();
    rng::seed(1);
    display().setFrameSize({720, 1280});
    display().setDesignSize({480, 1280 / 1.5f});
    display().setContentScale(1.5f);
    director().replaceScene(make<Scene>());
    step();
}

EngineTest::~EngineTest() {
    // The director shuts down while the singletons still exist, and the system clock returns last.
    director().shutDown();
    destroySingletons();
    clocks::useSystem();
}

void EngineTest::step(int count) {
    for (int i = 0; i < count; ++i) {
        waitForWorkers();
        director().step();
    }
}

void EngineTest::run(double seconds) { step(stepsIn(seconds)); }

bool EngineTest::runUntil(const std::function<bool()>& condition, double maxSeconds) {
    // The condition is asked before each step and once more after the last. One that already holds
    // costs no step, and a limit of 0 seconds asks just once.
    for (int left = stepsIn(maxSeconds); !condition(); --left) {
        if (left == 0) return false;
        step();
    }
    return true;
}

void EngineTest::touch(TouchPhase phase, Vec2 point) {
    director().getInput().postTouch(phase, point);
    step();
}

void EngineTest::tap(Vec2 point) {
    press(point);
    lift(point);
}

void EngineTest::drag(Vec2 from, Vec2 to, double seconds) {
    press(from);
    // At least one step keeps the division below from dividing by zero. Four steps slide to 1/4,
    // 1/2, 3/4 and the whole of the way; press and lift add a step each.
    const int steps = std::max(stepsIn(seconds), 1);
    for (int i = 1; i <= steps; ++i) slide(from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
    lift(to);
}

void EngineTest::key(KeyCode code) {
    director().getInput().postKeyRelease(code);
    step();
}

testing::AssertionResult isNear(Vec2 actual, Vec2 expected, float tolerance) {
    if (actual.distance(expected) <= tolerance) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "(" << actual.x << ", " << actual.y << ") is not (" << expected.x << ", "
                                       << expected.y << ")";
}

}  // namespace engine
