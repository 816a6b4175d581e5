#pragma once

#include <variant>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Events.h"

namespace engine {

class Node;

/// Queues the host's touches and keys, and hands them to the listening nodes at the start of the next step.
class Input {
public:
    Input();
    ~Input();

    void postTouch(TouchPhase phase, Vec2 world) { queue.emplace_back(TouchSample{phase, world}); }
    void postKeyRelease(KeyCode code) { queue.emplace_back(code); }

    /// Takes the finger away from the nodes that follow it; the rest of that touch is not heard.
    void cancelTouch();

private:
    friend class Director;

    struct TouchSample {
        TouchPhase phase;
        Vec2 location;
    };

    bool hasQueued() const { return !queue.empty(); }
    /// Hands the oldest event to the tree under `root`, or drops it when that is null.
    void deliverNext(Node* root);
    void deliver(Node& root, TouchSample sample);
    void deliver(Node& root, KeyCode code);
    void beginTouch(Node& root, Vec2 location);
    void tellOwners(void (Node::*handler)(const Touch&), bool isLast);

    std::vector<std::variant<TouchSample, KeyCode>> queue;
    Touch touch;
    std::vector<RefPtr<Node>> owners;
};

}  // namespace engine
