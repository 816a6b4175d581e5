/*
 * Checks the node tree: geometry, child order, cascading tint, and the timing of actions, updates
 * and timers. The tests put nodes on the stage, move the clock by whole steps, 60 to a second, and
 * read back positions, orders or counters.
 */
#include <string>

#include "tests/support/EngineTest.h"

namespace engine {
namespace {

using Nodes = EngineTest;

Node* box(Size size) {
    auto* node = make<Node>();
    node->setContentSize(size);
    return node;
}

TEST_F(Nodes, ChildrenSitInTheParentsBoxWhichTurnsClockwiseAboutItsAnchor) {
    Node* parent = stage(box({100, 40}));
    parent->place(Anchor::Center, {200, 300});
    parent->setScale(2);
    parent->setRotation(90);
    Node* child = parent->addChildAt(box({10, 10}), {100, 20});

    // The child is 50 to the right of the centre, doubled to 100, and the clockwise quarter turn
    // points that down: 300 - 100 = 200. The box of 200 by 80 becomes 80 by 200, so it spans x
    // from 160 to 240.
    EXPECT_TRUE(isNear(child->getWorldPosition(), {200, 200}));
    EXPECT_TRUE(isNear(child->toLocal({200, 180}), {10, 0}));
    EXPECT_TRUE(isNear(parent->getBoundingBox().origin, {160, 200}));
    EXPECT_TRUE(parent->hitTest({239, 399}));
    EXPECT_FALSE(parent->hitTest({241, 399}));
}

TEST_F(Nodes, ALayerIsPlacedByItsCornerButScalesAboutItsMiddle) {
    auto* layer = stage(make<Layer>());
    layer->setPosition(10, 0);
    layer->setScale(0.5f);
    // Scaling by half about the middle brings the corner halfway to the centre, and the position
    // then adds 10.
    EXPECT_TRUE(isNear(layer->toWorld({}), winCenter() / 2 + Vec2(10, 0)));
    EXPECT_TRUE(isNear(layer->toLocalFromAnchor(winCenter() + Vec2(10, 0)), {}));
}

TEST_F(Nodes, ScaleZeroIsNeverHitAndStillConverts) {
    Node* parent = stage(box({100, 100}));
    Node* child = parent->addChild(box({10, 10}));
    parent->setScale(0);
    EXPECT_FALSE(child->hitTest({}));
    // A scale of zero has no inverse, so a plain division would yield infinity or NaN.
    EXPECT_TRUE(std::isfinite(child->toLocal({5, 5}).length()));
}

TEST_F(Nodes, EqualZOrdersKeepTheOrderOfAdding) {
    enum class Z { Behind = -1, Front = 5 };
    Node* parent = make<Node>();
    Node* a = parent->addChild(make<Node>(), Z::Front, 7);
    Node* b = parent->addChild(make<Node>(), 0, 7);
    Node* c = parent->addChild(make<Node>());
    Node* d = parent->addChild(make<Node>(), Z::Behind);
    EXPECT_EQ(parent->getChildren(), (std::vector{d, b, c, a}));

    b->removeFromParent();
    parent->addChild(b);
    d->setZOrder(Z::Front);
    // Added again, b goes behind its equals in the list, after c, and d likewise lands after a
    // when it gets the same order.
    EXPECT_EQ(parent->getChildren(), (std::vector{c, b, a, d}));
    // Both a and b carry tag 7; the first in child order is returned.
    EXPECT_EQ(parent->getChildByTag(7), b);
}

TEST_F(Nodes, OpacityAndColourCascadeOnlyThroughThoseThatOptIn) {
    Node* top = make<Node>();
    Node* middle = top->addChild(make<Node>());
    Node* leaf = middle->addChild(make<Node>());
    top->setCascade(true);
    top->setOpacity(51);
    top->setColor({255, 0, 0});
    EXPECT_EQ(middle->getDisplayedTint(), Color(255, 0, 0, 51));
    EXPECT_EQ(leaf->getDisplayedTint(), kWhite);
    middle->setCascadeOpacity(true);
    // Only opacity was opted in, so the leaf takes the alpha of 51 but stays white.
    EXPECT_EQ(leaf->getDisplayedTint(), kWhite.withAlpha(51));
}

struct Ticker : Node {
    void update(float) override { onUpdate(); }
    std::function<void()> onUpdate;
};

TEST_F(Nodes, AStepRunsActionsThenUpdatesThenTimers) {
    std::string trace;
    auto* node = stage(make<Ticker>());
    node->schedule("timer", [&] { trace += 't'; });
    // Update is cancelled and requested twice from inside itself, and must still run once in the
    // next step.
    node->onUpdate = [&] {
        trace += 'u';
        node->unscheduleUpdate();
        node->scheduleUpdate();
        node->scheduleUpdate();
    };
    node->scheduleUpdate();
    node->runAction(repeatForever(call([&] { trace += 'a'; })));
    step(2);
    EXPECT_EQ(trace, "autaut");

    node->stopAllActions();
    step();
    node->unscheduleUpdate();
    step();
    EXPECT_EQ(trace, "autaututt");
}

TEST_F(Nodes, TimersFireAfterTheirIntervalAndWaitOffStage) {
    int seconds = 0;
    int once = 0;
    const RefPtr<Node> parent = stage(make<Node>());
    Node* node = parent->addChild(make<Node>());
    node->schedule("clock", 1, [&] { ++seconds; });
    // The same name replaces the first timer; otherwise seconds would grow by two at a time.
    node->schedule("clock", 1, [&] { ++seconds; });
    // A one-shot timer is already unscheduled when its callback runs, or once would become 100.
    node->scheduleOnce("once", 0.5f, [&] { once += node->isScheduled("once") ? 100 : 1; });
    step(59);
    EXPECT_EQ(seconds, 0);
    step();
    EXPECT_EQ(seconds, 1);

    // Without clean-up the timers survive but stand still off stage, so the five seconds do not
    // count: 1 + 100 = 101.
    parent->removeFromParent(false);
    run(5);
    stage(parent.get());
    run(100);
    EXPECT_EQ(seconds, 101);
    EXPECT_EQ(once, 1);

    parent->removeFromParent();
    stage(parent.get());
    run(5);
    EXPECT_EQ(seconds, 101) << "clean-up reaches the whole subtree";
}

TEST_F(Nodes, AnyObjectsTimersEndWithIt) {
    int ticks = 0;
    auto timers = std::make_unique<Timers>();
    timers->every("poll", 0, [&] {
        // The third tick destroys the timers from within their own callback, and the remaining
        // seven steps must not call it.
        if (++ticks == 3) timers.reset();
    });
    step(10);
    EXPECT_EQ(ticks, 3);
}

}  // namespace
}  // namespace engine
