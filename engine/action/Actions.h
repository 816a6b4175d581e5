#pragma once

#include <concepts>
#include <functional>
#include <utility>
#include <vector>

#include "engine/action/Action.h"
#include "engine/action/Eases.h"
#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

// The vocabulary of motion. Each function returns a new autoreleased action; times are seconds and come first.
//
//     star->runAction(sequence(delay(0.2f),
//                              together(easeBackOut(scaleTo(0.3f, 1)), fadeIn(0.3f)),
//                              [this] { starLanded(); },
//                              removeSelf()));

namespace engine {

// At once

Action* call(std::function<void()> function);
/// Calls a function with the node that the action plays on.
Action* callWithTarget(std::function<void(Node*)> function);
Action* showSelf();
Action* hideSelf();
/// Calls that directly follow it in a sequence are still made.
Action* removeSelf(bool cleanUp = true);
Action* placeAt(Vec2 position);

// Waiting

Action* delay(float seconds);
/// A delay, then a call.
Action* after(float seconds, std::function<void()> function);

// Moves. They stack: whatever else moves the node meanwhile is kept, and shifts the end as well.

Action* moveTo(float seconds, Vec2 position);
Action* moveBy(float seconds, Vec2 offset);
/// A cubic curve through points in the parent's space, or through offsets from the start.
Action* bezierTo(float seconds, Vec2 control1, Vec2 control2, Vec2 end);
Action* bezierBy(float seconds, Vec2 control1, Vec2 control2, Vec2 end);
Action* jumpTo(float seconds, Vec2 position, float height, int jumps = 1);
Action* jumpBy(float seconds, Vec2 offset, float height, int jumps = 1);

// Shape and look. Of two that overlap, the one started later wins.

Action* scaleTo(float seconds, float scale);
Action* scaleTo(float seconds, float scaleX, float scaleY);
Action* scaleBy(float seconds, float factor);
Action* scaleBy(float seconds, float factorX, float factorY);
/// Turns the short way round, so the node may end a whole turn away from the angle given.
Action* rotateTo(float seconds, float degrees);
/// The same for each axis by itself (`Node::setRotationXY`).
Action* rotateTo(float seconds, float degreesX, float degreesY);
Action* rotateBy(float seconds, float degrees);
Action* skewTo(float seconds, float degreesX, float degreesY);
/// From the opacity that the node has when the action's turn comes.
Action* fadeTo(float seconds, int opacity);
Action* fadeIn(float seconds);
Action* fadeOut(float seconds);
Action* tintTo(float seconds, Color color);
/// Hands a function the values from one number to another.
Action* tween(float seconds, float from, float to, std::function<void(float)> apply);

// Combinations. A part is an action, a function to call, or null for nothing.

using ActionList = std::vector<Action*>;

inline Action* toAction(Action* action) { return action; }
template <std::invocable Function>
Action* toAction(Function function) {
    return call(std::move(function));
}

/// One after the other.
Action* sequence(const ActionList& parts);
template <class First, class Second, class... Rest>
Action* sequence(First first, Second second, Rest... rest) {
    return sequence(ActionList{toAction(std::move(first)), toAction(std::move(second)), toAction(std::move(rest))...});
}

/// All at the same time, for as long as the longest.
Action* together(const ActionList& parts);
template <class First, class Second, class... Rest>
Action* together(First first, Second second, Rest... rest) {
    return together(ActionList{toAction(std::move(first)), toAction(std::move(second)), toAction(std::move(rest))...});
}

Action* repeat(int times, Action* action);
/// Repeats an action, or the sequence of several, until it is stopped. One that takes no time plays once a step.
Action* repeatForever(Action* action);
template <class First, class Second, class... Rest>
Action* repeatForever(First first, Second second, Rest... rest) {
    return repeatForever(sequence(std::move(first), std::move(second), std::move(rest)...));
}

}  // namespace engine
