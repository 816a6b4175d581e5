/*
 * Tests the life of a dialog from show to dismissal, with and without animation, and then two
 * framework actions. The traced dialog writes brackets into a string from its four callbacks, so
 * "()[]" stands for one complete show and dismissal. Tests advance time with run and compare the
 * string, which also exposes requests that should have been ignored and touches or timers that
 * should have been silent.
 */
#include <string>

#include "tests/support/EngineTest.h"
#include "vantrel2d/ui/VLActions.h"
#include "vantrel2d/ui/VLAlertBase.h"

namespace vantrel2d {
namespace {

using Animation = VLAlertBase::Animation;

class Alerts : public EngineTest {
protected:
    /// Writes down ( ) round its show and [ ] round its dismissal.
    RefPtr<VLAlertBase> tracedAlert() {
        auto* alert = make<VLAlertBase>();
        alert->willShowCallback = [this] { trace += '('; };
        alert->didShowCallback = [this] { trace += ')'; };
        alert->willDismissCallback = [this] { trace += '['; };
        // By the time this is called the dialog must have left its parent; a '?' in the trace
        // tells that it has not.
        alert->didDismissCallback = [this](VLAlertBase* gone) { trace += gone->getParent() ? '?' : ']'; };
        return alert;
    }

    std::string trace;
};

TEST_F(Alerts, EveryAnimationEndsAtTheCentreAndIgnoresRequestsMeanwhile) {
    for (const Animation how : {Animation::Pop, Animation::Drop, Animation::SlideLeft, Animation::SlideRight}) {
        SCOPED_TRACE(static_cast<int>(how));
        trace.clear();
        const RefPtr<VLAlertBase> alert = tracedAlert();
        alert->setAnimation(how);
        alert->showInNode(scene());
        // Stops halfway through the show animation, so that the two requests below fall into it.
        // Had either been taken up, the trace would not be just "()" later.
        run(0.3);
        alert->showInNode(scene());
        alert->dismiss();
        EXPECT_FALSE(alert->getAlertMenu()->isEnabled());
        run(0.25);
        EXPECT_EQ(trace, "()");
        EXPECT_TRUE(alert->getAlertMenu()->isEnabled());
        EXPECT_TRUE(isNear(alert->getContainerNode()->getPosition(), winCenter()));
        EXPECT_EQ(alert->getContainerNode()->getScale(), 1);

        alert->dismiss();
        // The first dismissal is still running, so this one must not add a second pair of
        // brackets.
        alert->dismiss();
        run(0.5);
        EXPECT_EQ(trace, "()[]");
    }
}

TEST_F(Alerts, WithoutAnimationItAllHappensAtOnceAndNoTouchGetsPast) {
    // Appending first makes the string non-empty, so the listener notes the touch and always
    // returns false, without claiming it.
    stage(make<Node>())->listenToTouches([this](const Touch&) { return (trace += 't').empty(); });
    const RefPtr<VLAlertBase> alert = tracedAlert();
    const int children = alert->getChildCount();
    // A second init must not build the dialog's children again.
    alert->init();
    EXPECT_EQ(alert->getChildCount(), children);

    // Showing must not switch on a menu that was disabled beforehand.
    alert->getAlertMenu()->setEnabled(false);
    alert->showInNode(scene());
    EXPECT_FALSE(alert->getAlertMenu()->isEnabled());
    // Swallowed by the open dialog; only the tap after the dismissal reaches the node and adds the
    // 't'.
    tap({5, 5});
    alert->dismiss();
    tap({5, 5});
    EXPECT_EQ(trace, "()[]t");
}

TEST_F(Alerts, APushedBackDialogComesBackAsItWas) {
    VLAlertBase* first = tracedAlert();
    first->showInNode(scene());
    // No dot appears during the five seconds in the background, and one comes within 0.6 seconds
    // of the return. A timer started anew would need a full second, so the time already counted is
    // kept.
    first->schedule("countdown", 1, [this] { trace += '.'; });
    auto* second = make<VLAlertBase>();
    first->pushAlert(second);
    run(5);
    EXPECT_EQ(trace, "()[]");
    EXPECT_EQ(scene()->getChildren(), std::vector<Node*>{second});

    second->popAlert();
    run(0.6);
    EXPECT_EQ(trace, "()[]().");
    EXPECT_EQ(scene()->getChildren(), std::vector<Node*>{first});
    EXPECT_TRUE(isNear(first->getContainerNode()->getPosition(), winCenter()));
    EXPECT_TRUE(first->getAlertMenu()->isEnabled());
}

using FrameworkActions = EngineTest;

TEST_F(FrameworkActions, AMoveOnOneAxisStacksWithOthers) {
    Node* node = stage(make<Node>());
    // Both actions must add to the position and not overwrite it: 100 and 20 make 120 on y, while
    // x is left to the other action.
    node->runAction(make<VLMoveY>(1, 100));
    node->runAction(moveBy(0.5f, {7, 20}));
    run(1);
    EXPECT_TRUE(isNear(node->getPosition(), {7, 120}));
}

TEST_F(FrameworkActions, ACallKeepsItsObjectsAlive) {
    std::string seen;
    Node* cargo = make<Node>();
    cargo->setName("cargo");
    const auto look = [&](Ref* first, Ref* second) { seen = second ? "?" : dynamic_cast<Node*>(first)->getName(); };
    // The clone is what runs, so it must hold the cargo itself. The delay puts the call in a later
    // step, when nothing else in the test keeps the node alive.
    scene()->runAction(sequence(delay(1), make<VLCallFuncO2>(look, cargo, nullptr)->clone()));
    run(1);
    EXPECT_EQ(seen, "cargo");
}

}  // namespace
}  // namespace vantrel2d
