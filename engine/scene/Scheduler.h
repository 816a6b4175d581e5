#pragma once

#include <vector>

#include "engine/core/Ref.h"

namespace engine {

class Action;
struct Timer;

/// Drives everything that happens over time: actions, then updates, then timers, each in the order they were started.
/// Whatever is started during its own pass waits for the next step. Reach it through `Node` and `Timers`.
class Scheduler {
public:
    Scheduler();
    ~Scheduler();

    void addAction(Action& action);
    void addUpdate(Timer& timer);
    void addTimer(Timer& timer);

    void step(float dt);
    /// Lets go of everything, without calling it again.
    void clear();

private:
    /// One run of an action. A stopped action may be started again before its old entry is swept out.
    struct Run {
        RefPtr<Action> action;
        unsigned number = 0;
        double elapsed = 0;

        bool isOver() const;
    };

    void stepActions(float dt);
    void stepUpdates(float dt);
    void stepTimers(float dt);

    std::vector<Run> runs;
    std::vector<RefPtr<Timer>> updates;
    std::vector<RefPtr<Timer>> timers;
};

}  // namespace engine
