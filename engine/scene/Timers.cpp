/*
 * Keeps one owner's named timers and registers each new one with the director's scheduler, which
 * does the ticking. Both lists share the Timer, so cancelling sets a flag for the scheduler to see
 * and drops the entry here.
 */
#include "engine/scene/Timers.h"

#include "engine/scene/Director.h"

namespace engine {

void Timers::every(std::string_view key, float interval, Tick tick) {
    if (Timer* timer = find(key); timer && timer->repeats)
        timer->interval = interval;
    else
        start(key, interval, std::move(tick));
}

// Clearing repeats after registration is in time, since adding a timer does not tick it.
void Timers::once(std::string_view key, float delay, Tick tick) { start(key, delay, std::move(tick)).repeats = false; }

void Timers::cancel(std::string_view key) {
    if (Timer* timer = find(key)) timer->cancelled = true;
    // Also drops one-shot timers that have fired, which the scheduler flags but cannot remove from
    // this list.
    std::erase_if(timers, [](const RefPtr<Timer>& timer) { return timer->cancelled; });
}

void Timers::cancelAll() {
    for (const RefPtr<Timer>& timer : std::exchange(timers, {})) timer->cancelled = true;
}

Timer* Timers::find(std::string_view key) const {
    for (const RefPtr<Timer>& timer : timers)
        if (!timer->cancelled && timer->key == key) return timer.get();
    return nullptr;
}

Timer& Timers::start(std::string_view key, float interval, Tick tick) {
    cancel(key);
    Timer& timer = *timers.emplace_back(makeOwned<Timer>());
    timer.key = key;
    timer.tick = std::move(tick);
    timer.interval = interval;
    timer.node = node;
    director().getScheduler().addTimer(timer);
    return timer;
}

}  // namespace engine
