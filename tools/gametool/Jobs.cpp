/*
 * Runs each job in a forked child and hands the results to the caller in job order. A child writes
 * its text into a temporary file that was opened before the fork, so the parent can read it once
 * the child has ended; the exit status tells success from failure. runJobs keeps the running
 * children by process id and holds results that come in early until their turn.
 */
#include "tools/gametool/Jobs.h"

#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <stdexcept>
#include <thread>

#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"

namespace gametool {
namespace {

using namespace engine;
using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

constexpr double kSecondsBetweenReports = 5;

struct Child {
    int index;
    File output;
};

// Neither source is sure to give a usable number: atoi yields 0 for text that is no number, and
// hardware_concurrency may yield 0. The floor of 1 matters because with 0 workers runJobs would
// start nothing and loop for ever.
std::size_t workerCount() {
    const char* asked = std::getenv("GAMETOOL_JOBS");
    return std::max(asked ? std::atoi(asked) : static_cast<int>(std::thread::hardware_concurrency()), 1);
}

// Runs in the child and does not return, so the child never falls into the parent's loop. A
// missing asset is raised after the job and replaces the text the job had returned.
[[noreturn]] void work(const std::function<std::string(int)>& job, const Child& child) {
    JobResult result;
    try {
        result.text = job(child.index);
        requireNoMissingAssets();
    } catch (const std::exception& error) {
        result = {error.what(), true};
    }
    std::fwrite(result.text.data(), 1, result.text.size(), child.output.get());
    const bool written = std::fflush(nullptr) == 0;
    // Ends without running the exit handlers and destructors copied from the parent, which is why
    // the streams are flushed by hand above. Output that could not be written counts as a failure
    // too.
    _exit(result.failed || !written);
}

JobResult collect(const Child& child, int status) {
    // An exit status exists only after a normal exit, so death by a signal is sorted out first.
    if (WIFSIGNALED(status)) return {std::string("crashed: ") + strsignal(WTERMSIG(status)), true};
    JobResult result{.failed = WEXITSTATUS(status) != 0};
    // Parent and child share one file offset across the fork, and the child has left it at the end
    // of its text.
    std::rewind(child.output.get());
    for (int byte; (byte = std::getc(child.output.get())) != EOF;) result.text += static_cast<char>(byte);
    if (result.failed && result.text.empty()) result.text = "ended early; see its report above";
    return result;
}

}  // namespace

void runJobs(const std::string& name, int count, const std::function<std::string(int)>& job,
             const std::function<void(int, const JobResult&)>& deliver) {
    std::map<pid_t, Child> running;
    std::map<int, JobResult> finished;
    double lastReport = clocks::steady();

    for (int started = 0, delivered = 0; delivered < count;) {
        while (started < count && running.size() < workerCount()) {
            Child child{started++, File(std::tmpfile(), std::fclose)};
            // Output still buffered here would be copied into the child and written a second time
            // by its own flush.
            std::fflush(nullptr);
            const pid_t id = child.output ? fork() : -1;
            if (id < 0) throw std::runtime_error(std::string("cannot start a worker: ") + std::strerror(errno));
            if (id == 0) work(job, child);
            running.emplace(id, std::move(child));
        }
        int status = 0;
        // A failed wait gives -1, which is no key of the map, so nothing is extracted and the loop
        // goes on.
        if (const auto ended = running.extract(wait(&status))) {
            finished[ended.mapped().index] = collect(ended.mapped(), status);
        }
        // If job 2 ends before jobs 0 and 1, it stays in the map; once 0 and 1 are in, all three
        // go out in one sweep.
        for (; finished.contains(delivered); ++delivered) deliver(delivered, finished.extract(delivered).mapped());

        if (clocks::steady() - lastReport < kSecondsBetweenReports) continue;
        lastReport = clocks::steady();
        // Counts the jobs that have ended, which can be more than were delivered: 10 started and 4
        // still running show as 6.
        std::fprintf(stderr, "%s: %d of %d\n", name.c_str(), started - static_cast<int>(running.size()), count);
    }
}

void requireNoMissingAssets() {
    std::string names;
    for (const auto& asset : takeMissingAssets()) names += (names.empty() ? "" : ", ") + asset;
    if (!names.empty()) throw std::runtime_error("missing " + names);
}

// A single number is both the front and the back part, so "7" gives 7 and 7. "5-3" fails on the
// order of its ends and "1-2-3" on its number of parts.
std::pair<int, int> parseRange(const std::string& text, int least, int greatest) {
    const auto ends = split(text, '-');
    const auto first = parseNumber(ends.front());
    const auto last = parseNumber(ends.back());
    if (ends.size() > 2 || !first || !last || !(least <= *first && *first <= *last && *last <= greatest)) {
        throw std::runtime_error(format("\"%s\" is not a range A-B within %d-%d", text.c_str(), least, greatest));
    }
    return {static_cast<int>(*first), static_cast<int>(*last)};
}

}  // namespace gametool
