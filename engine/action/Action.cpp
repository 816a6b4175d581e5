/*
 * Drives an action from start to stop. A step seeks to a time, `seek` turns that into progress for
 * `update`, and a stop asked for meanwhile waits in `stopRequested`.
 */
#include "engine/action/Action.h"

#include <utility>

#include "engine/scene/Node.h"

namespace engine {

void Action::start(Node& node) {
    target = &node;
    playing = true;
    onStart();
}

// An action of no length is at its end at once.
void Action::seek(double seconds) { update(duration > 0 ? static_cast<float>(seconds / duration) : 1); }

void Action::complete() {
    seek(duration);
    stop();
}

void Action::stop() {
    if (stepping)
        stopRequested = true;
    else if (std::exchange(playing, false))
        onStop();
}

void Action::step(double elapsed) {
    const bool ends = reached(elapsed, duration);
    stepping = true;
    seek(ends ? duration : elapsed);
    stepping = false;
    // `stepping` is already false, so this `stop` acts instead of raising the flag again.
    if (std::exchange(stopRequested, false))
        stop();
    else if (ends && target)
        target->stopAction(this);
}

void InstantAction::update(float) {
    if (!std::exchange(done, true)) execute();
}

}  // namespace engine
