/*
 * Checks how actions on nodes are timed, ordered, eased, stopped and restarted. Most tests put
 * letters between timed actions, let the clock run by single steps of a sixtieth of a second or by
 * whole seconds, and compare the string of letters that came out. Positions and other node values
 * show how far the actions got.
 */
#include <string>

#include "tests/support/EngineTest.h"

namespace engine {
namespace {

class Actions : public EngineTest {
protected:
    /// A call that writes its letter down.
    Action* note(char letter) {
        return call([this, letter] { trace += letter; });
    }

    // Held by a counted pointer, so the node outlives the tests that take it off the stage.
    RefPtr<Node> node = stage(make<Node>());
    std::string trace;
};

/// Writes down its hooks: ( for start, ) for stop.
class Probe : public Action {
public:
    // Keeps a reference to the given string, which must outlive the action; the fixture's trace
    // does.
    Probe(float seconds, std::string& log) : Action(seconds), trace(log) {}

private:
    void onStart() override { trace += '('; }
    void onStop() override { trace += ')'; }

    std::string& trace;
};

TEST_F(Actions, NothingRunsInsideTheCallThatStartsIt) {
    // The first step runs a, the move without duration, b and the callback. The action started by
    // that callback has to wait for the second step, so c is missing from the first result.
    node->runAction(sequence(note('a'), moveTo(0, {5, 5}), note('b'), [this] { node->runAction(note('c')); }));
    EXPECT_EQ(trace, "");
    step();
    EXPECT_EQ(trace, "ab");
    EXPECT_EQ(node->getPosition(), Vec2(5, 5));
    step();
    EXPECT_EQ(trace, "abc");
    EXPECT_EQ(node->getActionCount(), 0);
}

TEST_F(Actions, DelaysEndOnTheirStepAndEqualOnesInStartOrder) {
    Node* other = stage(make<Node>(), -1);
    for (const int steps : {1, 6, 27, 60, 600}) {
        trace.clear();
        // Most of these lengths are not exact as floats, yet the delay may end neither a step
        // early nor late. Halving adds a harder case: half of 27 steps is 13.5, so the first delay
        // must pass its unused half step on to the second.
        const float seconds = static_cast<float>(steps / 60.0);
        node->runAction(sequence(delay(seconds), note('a')));
        other->runAction(sequence(delay(seconds), note('b')));
        node->runAction(sequence(delay(seconds / 2), delay(seconds / 2), note('c')));
        step(steps - 1);
        EXPECT_EQ(trace, "") << steps;
        step();
        // The b runs on another node and still lands between a and c, so the order is that of the
        // runAction calls and not that of the nodes.
        EXPECT_EQ(trace, "abc") << steps;
    }
}

TEST_F(Actions, ASequenceFiresEveryCallThatOneStepPasses) {
    // The delays add up to 0.001 + 0.002 + 3 * 0.001 + 1 = 1.006 seconds, and the null entry
    // counts for nothing. One step of about 0.0167 passes the first 0.006, with all the calls in
    // between, and stops inside the long delay.
    Action* action = sequence(note('a'), delay(0.001f), nullptr, sequence(note('b'), delay(0.002f), note('c')),
                              repeat(3, sequence(delay(0.001f), note('d'))), delay(1), note('e'));
    EXPECT_NEAR(action->getDuration(), 1.006f, 1e-5);
    node->runAction(action);
    step();
    EXPECT_EQ(trace, "abcddd");
    run(2);
    EXPECT_EQ(trace, "abcddde");
}

TEST_F(Actions, RepeatsDoNotDrift) {
    int calls = 0;
    int callsWithoutTime = 0;
    // A round takes 4.2 steps. Were each rounded up to 5, the 4201 steps would hold only 840
    // rounds, so the rest of a step has to carry over. The 0.02 seconds beyond the thousandth
    // round move the node by about 0.29, within the tolerance.
    node->runAction(repeatForever(moveBy(0.07f, {1, 0}), [&] { ++calls; }));
    // A body without duration could repeat without end inside one step; it must fire once a step
    // instead.
    node->runAction(repeatForever(call([&] { ++callsWithoutTime; })));
    run(70.02);
    EXPECT_EQ(calls, 1000);
    EXPECT_NEAR(node->getPositionX(), 1000, 0.5f);
    EXPECT_EQ(callsWithoutTime, director().getStepCount() - 1);
}

TEST_F(Actions, AnEndlessActionCanFollowOthers) {
    node->runAction(sequence(delay(1), together(repeatForever(rotateBy(1, 360)), note('a')), note('b')));
    run(3.5);
    // The turning starts after the delay, so 2.5 seconds at 360 degrees give 900, with no
    // wrapping. The endless part never finishes, so b is never reached.
    EXPECT_NEAR(node->getRotation(), 900, 0.1f);
    EXPECT_EQ(trace, "a");
}

TEST_F(Actions, EasesKeepTheirShapeAndEndExactly) {
    struct Case {
        std::function<Action*(Action*)> wrap;
        // The eased progress at half the time; below 0 or above 1 where the shape overshoots.
        float halfway;
    };
    const Case cases[] = {
        {easeSineIn, 0.293f},
        {easeSineOut, 0.707f},
        {easeSineInOut, 0.5f},
        {easeExponentialIn, 0.031f},
        {easeExponentialOut, 0.969f},
        {easeExponentialInOut, 0.5f},
        {easeBackIn, -0.088f},
        {easeBackOut, 1.088f},
        {easeBackInOut, 0.5f},
        {easeBounceOut, 0.766f},
        {[](Action* a) { return easeElasticOut(a); }, 1.016f},
        {[](Action* a) { return easeIn(a, 2); }, 0.25f},
        {[](Action* a) { return easeOut(a, 2); }, 0.707f},
        {[](Action* a) { return easeBackOut(easeIn(a, 1.2f)); }, 1.088f},
    };
    // The last case puts one ease inside another and expects the same 1.088 as easeBackOut alone.
    for (const auto& [wrap, halfway] : cases) {
        SCOPED_TRACE(halfway);
        trace.clear();
        node->setPosition(0, 0);
        node->setScale(0);
        // Two equal halves make the move linear in progress, so an overshoot has to pass through
        // the sequence too: -0.088 must give -8.8. The call between the halves may be heard only
        // once.
        Action* move = sequence(moveTo(0.5f, {50, 0}), note('a'), moveTo(0.5f, {100, 0}));
        node->runAction(wrap(together(move, scaleTo(1, 1))));
        run(0.5);
        EXPECT_NEAR(node->getScale(), halfway, 0.002f);
        EXPECT_NEAR(node->getPositionX(), 100 * halfway, 0.2f);
        run(0.5);
        // Compared exactly, since a rounding error at the end would stay on the node.
        EXPECT_EQ(node->getScale(), 1);
        EXPECT_EQ(node->getPositionX(), 100);
        EXPECT_EQ(trace, "a");
    }
}

TEST_F(Actions, ToActionsReadTheirStartWhenTheirTurnComes) {
    // The values are set after runAction but before the delay ends, so they must be the ones the
    // actions start from: halfway from 50 to 100 is 75, and from 350 to 10 degrees is 360.
    node->runAction(
        sequence(delay(1), together(moveTo(1, {100, 0}), fadeTo(1, 0), rotateTo(1, 10), tintTo(1, kBlack))));
    node->setPosition(50, 0);
    node->setOpacity(100);
    node->setRotation(350);
    run(1.5);
    EXPECT_TRUE(isNear(node->getPosition(), {75, 0}));
    EXPECT_EQ(node->getOpacity(), 50);
    EXPECT_NEAR(node->getRotation(), 360, 0.01f) << "the short way round";
    EXPECT_NEAR(node->getColor().g, 127, 1);
}

TEST_F(Actions, MovesStackWhileTheLaterScaleWins) {
    node->runAction(moveTo(1, {100, 0}));
    node->runAction(jumpBy(1, {0, 10}, 40));
    node->runAction(bezierBy(1, {0, 8}, {0, 8}, {1, 0}));
    node->runAction(scaleTo(1, 5));
    node->runAction(scaleTo(1, 2));
    run(0.5);
    // The move gives 50 and the curve 0.125 across; upwards the jump gives 5 of its rise plus its
    // full height of 40, and the curve 6.
    EXPECT_TRUE(isNear(node->getPosition(), {50.125f, 5 + 40 + 6}));
    // A change made from outside during the moves must last: the end is 10 + 7 = 17.
    node->setPositionY(node->getPositionY() + 7);
    run(0.5);
    EXPECT_TRUE(isNear(node->getPosition(), {101, 17}));
    EXPECT_EQ(node->getScale(), 2);
}

TEST_F(Actions, StoppingReachesTheRunningChild) {
    enum class Tag { Shake = 401 };
    node->runAction(sequence(delay(0.1f), easeSineIn(make<Probe>(1, trace)), note('x')), Tag::Shake);
    run(0.5);
    EXPECT_TRUE(node->hasAction(Tag::Shake));
    node->stopActionByTag(Tag::Shake);
    // The probe runs inside an ease inside a sequence, so the stop has to pass through both. The
    // later lines make sure that it is not stopped twice and that x never comes.
    EXPECT_EQ(trace, "()");
    run(2);
    EXPECT_EQ(trace, "()");
}

TEST_F(Actions, AStoppedActionCanBeRunAgainAtOnce) {
    Action* action = node->runAction(sequence(moveBy(1, {60, 0}), note('a')));
    run(0.5);
    node->stopAllActions();
    // The stopped action must still exist here, although only a raw pointer is left of it. It
    // starts over in full: 30 from the first half second plus 60.
    node->runAction(action);
    run(2);
    EXPECT_TRUE(isNear(node->getPosition(), {90, 0}));
    EXPECT_EQ(trace, "a");
}

TEST_F(Actions, ACallbackMayRemoveItsWholeDialogAndReadOn) {
    Node* dialog = stage(make<Node>());
    Node* button = dialog->addChild(make<Node>());
    button->setName("still here");
    // Reads the button after its dialog is gone, so the node and the running callback must both
    // last until the callback returns. The second removal must do no harm.
    const auto close = [this, dialog, button] {
        dialog->removeFromParent();
        dialog->removeFromParent();
        trace += button->getName();
    };
    button->runAction(together(sequence(delay(0.1f), close, note('1'), delay(0.1f), note('x')),
                               after(0.1f, [this] { trace += '2'; })));
    dialog->runAction(sequence(delay(0.1f), note('y')));
    run(1);
    // Calls due on the button in the same step still come, but x lies beyond the removal. The
    // dialog's own y was due in that step too, yet started last, when the dialog had already left.
    EXPECT_EQ(trace, "still here12");
}

TEST_F(Actions, WaitOffStageAndResumeWithoutRepeatingACall) {
    const RefPtr<Node> child = make<Node>();
    child->setVisible(false);
    // With false the removal keeps the actions, so b follows in the same step and the delay waits
    // until the child is back. It must then go on from there and not from a.
    child->runAction(sequence(note('a'), removeSelf(false), note('b'), delay(0.5f), note('c')));
    run(1);
    EXPECT_EQ(trace, "");
    node->addChild(child);
    run(1);
    EXPECT_EQ(trace, "ab");
    node->addChild(child);
    run(1);
    EXPECT_EQ(trace, "abc");
}

TEST_F(Actions, ASequenceGoesOnWhenItMovesItsNodeToAnotherParent) {
    Node* other = stage(make<Node>());
    const auto reparent = [this, other] {
        node->removeFromParent(false);
        other->addChild(node);
    };
    node->runAction(sequence(note('a'), delay(0.1f), reparent, delay(0.1f), note('b')));
    // Exactly the sum of both delays, so the change of parent may not cost a step.
    run(0.2);
    EXPECT_EQ(trace, "ab");
}

TEST_F(Actions, LetGoOfWhatTheyHold) {
    const RefPtr<Node> held = make<Node>();
    make<Node>()->runAction(after(1, [held] {}));  // never comes on stage
    node->runAction(after(1, [held] {}));
    node->removeFromParent();
    step(2);
    // Both captured copies must be gone: that of a node that dies without ever being staged, and
    // that of one taken off the stage before its second is over. Only the local pointer remains.
    EXPECT_EQ(held->getReferenceCount(), 1);
}

}  // namespace
}  // namespace engine
