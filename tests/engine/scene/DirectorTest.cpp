/*
 * Checks in which order scenes enter, leave and die, and how frame times become steps of the
 * clock. Witness nodes append their events to one string in the fixture, which the tests compare
 * after a change of scene and empty in between.
 */
#include <string>

#include "engine/core/Clock.h"
#include "engine/scene/Transition.h"
#include "tests/support/EngineTest.h"

namespace engine {
namespace {

/// Writes its life down after its name: + entered, ! transition finished, - left, ~ destroyed, ? touched.
class Witness : public Node {
public:
    Witness(char letter, std::string& log) : initial(letter), trace(log) { listenToTouches(); }
    ~Witness() override { note('~'); }

    void onEnter() override { note('+'); }
    void onTransitionFinished() override { note('!'); }
    void onExit() override { note('-'); }
    bool onTouchBegan(const Touch&) override {
        note('?');
        return true;
    }

private:
    void note(char event) { trace += {initial, event}; }

    char initial;
    std::string& trace;
};

// A base of its own, listed before EngineTest, so that the string is built first and destroyed
// last: witnesses that die with the engine still write to it.
struct Trace {
    std::string trace;
};

class Scenes : protected Trace, public EngineTest {
protected:
    Node* witness(char letter) { return make<Witness>(letter, trace); }
    std::string takeTrace() { return std::exchange(trace, {}); }
};

TEST_F(Scenes, TheOldSceneDiesAfterTheNewOneHasEntered) {
    stage(witness('a'));
    EXPECT_EQ(takeTrace(), "a+a!");
    step();
    director().replaceScene(make<Scene>(witness('b')));
    // The change waits for the next step, so nothing has happened yet.
    EXPECT_EQ(takeTrace(), "");
    step();
    EXPECT_EQ(takeTrace(), "a-b+b!a~");
}

TEST_F(Scenes, DuringATransitionTheNextSceneRunsButInputIsOff) {
    stage(witness('a'));
    auto* next = make<Scene>(witness('b'));
    // The action belongs to the next scene, so "c+" also proves that this scene's actions run
    // during the fade.
    next->runAction(after(0.1f, [&] { next->addChild(witness('c')); }));
    takeTrace();

    director().replaceScene(make<FadeTransition>(0.5f, next));
    tap({1, 1});
    run(0.15);
    EXPECT_EQ(takeTrace(), "b+c+");
    // After 0.15 of 0.5 seconds the fade is still in its first half, which shows the old scene.
    EXPECT_FALSE(next->isVisible());

    ASSERT_TRUE(runUntil([] { return !director().isChangingScene(); }, 0.4));
    EXPECT_EQ(takeTrace(), "a-b!c!a~");
    EXPECT_EQ(scene(), next);
    EXPECT_TRUE(next->isVisible());
    tap({1, 1});
    EXPECT_EQ(takeTrace(), "c?");
}

TEST_F(Scenes, ATransitionCanBeOvertaken) {
    stage(witness('a'));
    director().replaceScene(make<FadeTransition>(1, make<Scene>(witness('b'))));
    run(0.2);
    takeTrace();
    director().replaceScene(make<FadeTransition>(1, make<Scene>(witness('c'))));
    run(2);
    // The first fade never finishes, so b gets no "!". The second drops a at once and keeps b as
    // the outgoing scene until c is done.
    EXPECT_EQ(takeTrace(), "a-c+a~b-c!b~");
}

TEST_F(Scenes, ShuttingDownFreesANodeThatItsOwnActionHolds) {
    Node* node = witness('a');
    // The node holds the action and the action holds the node, a cycle that counting references
    // alone would not free.
    node->runAction(after(1, [self = RefPtr(node)] {}));
    director().shutDown();
    EXPECT_EQ(trace, "a~");
}

TEST_F(Scenes, StepsAreFixedOnAnyMonitor) {
    for (const int hertz : {30, 60, 75, 144}) {
        const double start = clocks::steady();
        for (int frame = 0; frame < hertz * 10; ++frame) director().advance(1.0 / hertz);
        EXPECT_NEAR(clocks::steady() - start, 10, 0.1) << hertz;
    }
    EXPECT_LE(director().advance(30), 5) << "a stall is not caught up";
    director().pause();
    EXPECT_EQ(director().advance(1), 0);
}

TEST_F(Scenes, JitteryFramesStillGetOneStepEach) {
    // The two times add up to 0.0334, slightly over two steps of 1/60. Plain adding up would give
    // no step for the first frame and an extra one within the 300 pairs.
    for (int frame = 0; frame < 600; ++frame) ASSERT_EQ(director().advance(frame % 2 ? 0.0174 : 0.016), 1) << frame;
}

}  // namespace
}  // namespace engine
