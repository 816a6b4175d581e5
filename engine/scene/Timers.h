#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Callback.h"

namespace engine {

class Node;

/// What a timer calls: `[] {}`, or `[](float dt) {}` for the seconds since it last fired.
using Tick = Callback<float>;

/// One running timer, shared between its owner and the scheduler so that either may let go first.
struct Timer : Ref {
    std::string key;
    Tick tick;
    float interval = 0;
    double elapsed = 0;
    bool repeats = true;
    bool cancelled = false;
    /// The timer waits while this node is off stage. Null for an owner that is not a node.
    Node* node = nullptr;
};

/// The named timers of one owner; they end with it. Nodes have them built in, any other object keeps one as a member.
class Timers {
public:
    explicit Timers(Node* owner = nullptr) : node(owner) {}
    Timers(const Timers&) = delete;
    Timers& operator=(const Timers&) = delete;
    ~Timers() { cancelAll(); }

    /// Fires after each interval, or on every step when it is 0. A key that is running only takes the new interval.
    void every(std::string_view key, float interval, Tick tick);
    /// Fires once. A key that is running starts over.
    void once(std::string_view key, float delay, Tick tick);
    void cancel(std::string_view key);
    void cancelAll();
    bool has(std::string_view key) const { return find(key) != nullptr; }

private:
    Timer* find(std::string_view key) const;
    Timer& start(std::string_view key, float interval, Tick tick);

    Node* node;
    std::vector<RefPtr<Timer>> timers;
};

}  // namespace engine
