#include "engine/scene/Scheduler.h"

#include <algorithm>
#include <iterator>

#include "engine/action/Action.h"
#include "engine/scene/Node.h"

// The passes walk by index and hold no reference into a list across a call: callbacks append to these very lists.

namespace engine {
namespace {

/// Removes finished entries, and only then destroys them: what their callbacks held may start new work as it dies.
template <class Entry, class Predicate>
void sweep(std::vector<Entry>& entries, Predicate isOver) {
    auto kept = std::find_if(entries.begin(), entries.end(), isOver);
    if (kept == entries.end()) return;
    for (auto entry = kept; entry != entries.end(); ++entry)
        if (!isOver(*entry)) std::swap(*kept++, *entry);
    const std::vector<Entry> finished(std::make_move_iterator(kept), std::make_move_iterator(entries.end()));
    entries.erase(kept, entries.end());
}

bool isCancelled(const RefPtr<Timer>& timer) { return timer->cancelled; }

bool isTicking(const Timer& timer) { return !timer.cancelled && (!timer.node || timer.node->isRunning()); }

void stepTimer(Timer& timer, float dt) {
    timer.elapsed += dt;
    if (!Action::reached(timer.elapsed, timer.interval)) return;
    if (!timer.repeats) {
        // Moved out, so that a spent timer holds nothing and its key is free inside its own call.
        timer.cancelled = true;
        std::exchange(timer.tick, {})(static_cast<float>(timer.elapsed));
    } else if (timer.interval > dt) {
        timer.elapsed -= timer.interval;
        timer.tick(timer.interval);
    } else {
        timer.elapsed = 0;
        timer.tick(dt);
    }
}

}  // namespace

Scheduler::Scheduler() = default;

Scheduler::~Scheduler() { clear(); }

bool Scheduler::Run::isOver() const { return !action->playing || action->runNumber != number; }

void Scheduler::addAction(Action& action) { runs.push_back({&action, ++action.runNumber}); }

void Scheduler::addUpdate(Timer& timer) { updates.emplace_back(&timer); }

void Scheduler::addTimer(Timer& timer) { timers.emplace_back(&timer); }

void Scheduler::step(float dt) {
    stepActions(dt);
    stepUpdates(dt);
    stepTimers(dt);
    sweep(runs, [](const Run& run) { return run.isOver(); });
    sweep(updates, isCancelled);
    sweep(timers, isCancelled);
}

void Scheduler::stepActions(float dt) {
    for (std::size_t i = 0, count = runs.size(); i < count; ++i) {
        Run& run = runs[i];
        if (!run.isOver() && run.action->target->isRunning()) run.action->step(run.elapsed += dt);
    }
}

void Scheduler::stepUpdates(float dt) {
    for (std::size_t i = 0, count = updates.size(); i < count; ++i)
        if (const Timer& timer = *updates[i]; isTicking(timer)) timer.node->update(dt);
}

void Scheduler::stepTimers(float dt) {
    for (std::size_t i = 0, count = timers.size(); i < count; ++i)
        if (Timer& timer = *timers[i]; isTicking(timer)) stepTimer(timer, dt);
}

void Scheduler::clear() {
    while (!runs.empty() || !updates.empty() || !timers.empty()) {
        for (const Run& run : std::exchange(runs, {}))
            if (!run.isOver()) run.action->target->stopAction(run.action.get());
        for (const RefPtr<Timer>& update : std::exchange(updates, {}))
            if (!update->cancelled) update->node->unscheduleUpdate();
        for (const RefPtr<Timer>& timer : std::exchange(timers, {})) {
            timer->cancelled = true;
            timer->tick = {};
        }
    }
}

}  // namespace engine
