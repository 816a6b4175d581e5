/*
 * Brings work back to the main thread by two routes. `postToMainThread` fills a mailbox, while
 * `runOnWorker` hands a job to one of two threads, which runs it and keeps it. `runPostedTasks`
 * takes the mailbox first, then the finished jobs, and runs them all with no lock held.
 */
#include "engine/core/MainThread.h"

#include <array>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Singleton.h"

namespace engine {
namespace {

using Task = std::function<void()>;

struct Job {
    Task work;
    Task done;

    // A collected job serves as a task itself: its `work` has run by then, so only `done` is left,
    // which may be empty.
    void operator()() const {
        if (done) done();
    }
};

/// One thread that does its jobs in order and keeps them until the main thread collects them.
class WorkerThread {
public:
    // A job that is running is finished before the join returns; the loop then sees the stop
    // request and starts no other.
    ~WorkerThread() {
        thread.request_stop();
        if (thread.joinable()) thread.join();
    }

    void add(Job job) {
        const std::lock_guard lock(mutex);
        jobs.push_back(std::move(job));
        if (!thread.joinable()) thread = std::jthread([this](std::stop_token stop) { run(stop); });
        changed.notify_all();
    }

    void wait() {
        std::unique_lock lock(mutex);
        // Finished jobs stay in the deque until collected, so idle means that the two counts
        // match, not that it is empty.
        changed.wait(lock, [this] { return finished == jobs.size(); });
    }

    void collectFinished(std::vector<Task>& tasks) {
        const std::lock_guard lock(mutex);
        // Takes just the finished jobs from the front: of 3 jobs with 2 finished, the third stays,
        // perhaps running.
        for (; finished > 0; --finished) {
            tasks.emplace_back(std::move(jobs.front()));
            jobs.pop_front();
        }
    }

private:
    void run(std::stop_token stop) {
        std::unique_lock lock(mutex);
        while (changed.wait(lock, stop, [this] { return finished < jobs.size(); }) && !stop.stop_requested()) {
            const Task& work = jobs[finished].work;
            lock.unlock();
            work();
            // Must come before the job counts as finished: reference counts are not atomic, and
            // the main thread may then touch the same objects.
            drainPool();
            lock.lock();
            ++finished;
            changed.notify_all();
        }
    }

    std::mutex mutex;
    std::condition_variable_any changed;
    std::deque<Job> jobs;  // the finished ones first; a deque leaves the running one in place
    std::size_t finished = 0;
    std::jthread thread;
};

struct Mailbox {
    std::mutex mutex;
    std::vector<Task> tasks;
};

struct Workers {
    std::array<WorkerThread, 2> threads;
};

}  // namespace

void postToMainThread(Task task) {
    auto& mailbox = singleton<Mailbox>();
    const std::lock_guard lock(mailbox.mutex);
    mailbox.tasks.push_back(std::move(task));
}

void runPostedTasks() {
    std::vector<Task> tasks;
    {
        auto& mailbox = singleton<Mailbox>();
        const std::lock_guard lock(mailbox.mutex);
        // Emptied by a swap, since a task that posts another would deadlock if the lock were still
        // held.
        tasks.swap(mailbox.tasks);
    }
    if (auto* workers = existingSingleton<Workers>()) {
        for (auto& thread : workers->threads) thread.collectFinished(tasks);
    }
    for (const Task& task : tasks) task();
}

void runOnWorker(Worker worker, Task work, Task done) {
    // The enum's values index the array, so its size must keep up with them.
    singleton<Workers>().threads[static_cast<std::size_t>(worker)].add({std::move(work), std::move(done)});
}

void waitForWorkers() {
    if (auto* workers = existingSingleton<Workers>()) {
        for (auto& thread : workers->threads) thread.wait();
    }
}

}  // namespace engine
