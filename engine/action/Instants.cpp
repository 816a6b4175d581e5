/*
 * Builds the actions that do one thing at once, nearly all as a `Call` around a function that is
 * handed the node.
 */
#include "engine/action/Actions.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {

class Call final : public InstantAction {
public:
    explicit Call(std::function<void(Node*)> callable) : function(std::move(callable)) {}

private:
    void execute() override {
        if (function) function(getTarget());
    }

    std::function<void(Node*)> function;
};

}  // namespace

Action* callWithTarget(std::function<void(Node*)> function) { return make<Call>(std::move(function)); }

Action* call(std::function<void()> function) {
    return callWithTarget([function = std::move(function)](Node*) {
        // The wrapping lambda is never empty, so the check in `Call` cannot notice an empty
        // function inside it.
        if (function) function();
    });
}

Action* showSelf() {
    return callWithTarget([](Node* node) { node->setVisible(true); });
}

Action* hideSelf() {
    return callWithTarget([](Node* node) { node->setVisible(false); });
}

Action* removeSelf(bool cleanUp) {
    return callWithTarget([cleanUp](Node* node) { node->removeFromParent(cleanUp); });
}

Action* placeAt(Vec2 position) {
    return callWithTarget([position](Node* node) { node->setPosition(position); });
}

// The base class's `update` does nothing, so a plain `Action` just takes up its time.
Action* delay(float seconds) { return make<Action>(seconds); }

Action* after(float seconds, std::function<void()> function) {
    return sequence(delay(seconds), call(std::move(function)));
}

}  // namespace engine
