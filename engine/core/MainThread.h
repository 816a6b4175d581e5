#pragma once

#include <functional>

namespace engine {

/// Queues a task, from any thread, for the start of the next step. Tasks run in the order in which they were posted.
void postToMainThread(std::function<void()> task);
/// Runs the tasks queued so far; those that they post wait for the next call. The director calls it for each step.
void runPostedTasks();

/// Disk work and network work have a thread each, so that a slow server holds up no picture.
enum class Worker { Loader, Network };

/// Runs `work` on a worker and then `done` on the main thread, in a later step. Both are destroyed on the main thread,
/// so they may hold counted objects. `destroySingletons` joins the workers and drops what has not begun.
void runOnWorker(Worker worker, std::function<void()> work, std::function<void()> done);
/// Blocks until the workers are idle, so that the next step delivers all their results. Tools call it before each step.
void waitForWorkers();

}  // namespace engine
