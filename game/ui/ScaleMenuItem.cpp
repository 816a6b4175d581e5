/*
 * Animates a button's scale for presses, releases, breathing and wobbling, from tables of shapes.
 * Each shape is a multiple of originScale, and separate tags let one kind of animation be stopped
 * without the others. Feedback stops the breathing, plays its table and ends by calling
 * runIdleAction().
 */
#include "game/ui/ScaleMenuItem.h"

#include <span>

#include "engine/action/Actions.h"

namespace game {
namespace {

/// A shape that the button takes, as a multiple of its resting scale.
struct Squash {
    float seconds;
    float x;
    float y;
};

// Must match the last shape of kPress, so that a held button breathes from the scale at which the
// press left it.
constexpr float kPressedScale = 0.8f;

constexpr Squash kPress[]{{0.1f, 0.8f, 0.8f}, {0.1f, 0.85f, 0.85f}, {0.1f, 0.8f, 0.8f}};
constexpr Squash kRelease[]{{0.1f, 1.1f, 1.1f}, {0.1f, 1, 1}, {0.1f, 1.1f, 1.1f}, {0.1f, 1, 1}};
// The loop ends on a tall shape, not at rest, and flows from there into the first shape again.
constexpr Squash kBreath[]{{0.33f, 1.05f, 1}, {0.33f, 1.08f, 0.95f}, {0.34f, 1.04f, 0.99f}, {0.33f, 1, 1.05f}};
constexpr Squash kPressedBreath[]{{0.33f, 1.03f, 1}, {0.33f, 1.05f, 0.97f}, {0.34f, 1.02f, 0.995f}, {0.33f, 1, 1.03f}};
// The swing shrinks from 15% to 2.5%, and the last shape brings the button to rest.
constexpr Squash kWobble[]{
    {0.2f, 0.85f, 1.15f},   {0.175f, 1.125f, 0.875f}, {0.15f, 0.9f, 1.1f}, {0.15f, 1.075f, 0.925f},
    {0.125f, 0.95f, 1.05f}, {0.125f, 1.025f, 0.975f}, {0.1f, 1, 1}};

Action* play(std::span<const Squash> shapes, float scale) {
    ActionList steps;
    for (const Squash& shape : shapes) steps.push_back(scaleTo(shape.seconds, shape.x * scale, shape.y * scale));
    return sequence(steps);
}

}  // namespace

bool ScaleMenuItem::init(Node* normal, Node* whenSelected, MenuCallback onActivate, bool idle) {
    return init(normal, whenSelected, nullptr, std::move(onActivate), idle);
}

bool ScaleMenuItem::init(Node* normal, Node* whenSelected, Node* whenDisabled, MenuCallback onActivate, bool idle) {
    idleEnabled = idle;
    return MenuItemSprite::init(normal, whenSelected, whenDisabled, std::move(onActivate));
}

void ScaleMenuItem::setRestingScale(float value) {
    setOriginScale(value);
    setScale(value);
}

void ScaleMenuItem::selected() {
    if (!isEnabled()) return;
    MenuItemSprite::selected();
    runFeedback(play(kPress, originScale));
}

void ScaleMenuItem::unselected() {
    // Also when disabled: that can only have happened under the finger, and the button must still come back up.
    MenuItemSprite::unselected();
    runFeedback(play(kRelease, originScale));
}

void ScaleMenuItem::activate() {
    if (!isEnabled()) return;
    // The feedback has to stop before the scale is set, or its next step would overwrite it.
    stopAllActionsByTag(ActionTag::Feedback);
    setScale(originScale);
    MenuItemSprite::activate();
}

void ScaleMenuItem::runFeedback(Action* action) {
    stopAllActionsByTag(ActionTag::Idle);
    // Breathing and feedback both write the scale, so only one of them may run at a time.
    replaceAction(sequence(action, [this] { runIdleAction(); }), ActionTag::Feedback);
}

void ScaleMenuItem::runIdleAction() {
    // Both the end of a transition and the end of feedback come here, so a second breath must not
    // start on top of the first.
    if (!idleEnabled || hasAction(ActionTag::Idle)) return;
    Action* breath = isSelected() ? play(kPressedBreath, kPressedScale * originScale) : play(kBreath, originScale);
    runAction(repeatForever(breath), ActionTag::Idle);
}

void ScaleMenuItem::runRemindAction() {
    // Further calls are ignored through the wait of 2 s and the wobble of about 1 s.
    if (isSelected() || hasAction(ActionTag::Remind)) return;
    runAction(sequence(delay(2), play(kWobble, originScale)), ActionTag::Remind);
}

void ScaleMenuItem::stopRemindAction() {
    // The wobble may be cut off in mid-shape, so the scale is put back by hand.
    stopAllActionsByTag(ActionTag::Remind);
    setScale(originScale);
}

}  // namespace game
