/*
 * Runs a whole bake: it compares a cheap stamp of the sources with the last one, and if they
 * differ plans the jobs, selects those asked for, runs them on several threads and clears out
 * stale files. Each job goes from its key to a digest, which the ledger may already hold;
 * otherwise the cache supplies the outputs and the ledger writes them. The stamp is emptied before
 * the work and set again only after a full run without faults, so an interrupted run is never
 * taken for a finished one.
 */
#include "tools/bake/jobs/Runner.h"

#include <atomic>
#include <chrono>
#include <thread>

#include <fnmatch.h>

#include "tools/bake/Files.h"
#include "tools/bake/jobs/Cache.h"
#include "tools/bake/jobs/Ledger.h"
#include "tools/bake/jobs/Planners.h"
#include "tools/bake/jobs/Report.h"
#include "tools/bake/picture/Studio.h"
#include "tools/bake/source/Sources.h"

namespace bake {
namespace {

namespace fs = std::filesystem;

/// Changes whenever a source or the baker itself does, and is far cheaper than working out every job's key.
std::string stampOf(const fs::path& sources) {
    std::vector<fs::path> files = listFiles(sources);
    // On Linux this link leads to the running program, so a rebuilt baker gets a new stamp.
    files.push_back("/proc/self/exe");
    std::string state;
    for (const fs::path& file : files) {
        state += file.string() + ' ' + std::to_string(fs::file_size(file)) + ' ' +
                 std::to_string(fs::last_write_time(file).time_since_epoch().count()) + '\n';
    }
    return digest(state);
}

/// Tells how far the run is, at most every other second.
class Progress {
public:
    Progress(std::ostream& stream, std::size_t total) : stream(stream), total(total) {}

    void advance(const std::string& job) {
        const std::scoped_lock lock(mutex);
        ++done;
        // The clock starts at construction, so a run of less than two seconds prints nothing.
        if (Clock::now() - lastLine < std::chrono::seconds(2)) return;
        lastLine = Clock::now();
        stream << '[' << done << '/' << total << "] " << job << std::endl;
    }

private:
    using Clock = std::chrono::steady_clock;

    std::ostream& stream;
    std::size_t total, done = 0;
    Clock::time_point lastLine = Clock::now();
    std::mutex mutex;
};

/// The jobs that the pattern asks for. Of two with one name the later is a fault.
std::vector<Job> selectJobs(std::vector<Job> planned, const std::string& pattern, Report& report) {
    std::map<std::string, Origin> seen;
    std::vector<Job> jobs;
    for (Job& job : planned) {
        // Names are compared before the pattern is applied, so a repeated name is reported even
        // when the pattern leaves it out. attempt catches the throw and the loop goes on.
        report.attempt(job.origin, [&] {
            const auto [first, isNew] = seen.emplace(job.name, job.origin);
            if (!isNew) throw std::runtime_error(job.name + " is already made at " + first->second.describe());
            if (matches(job.name, pattern)) jobs.push_back(std::move(job));
        });
    }
    return jobs;
}

Tally runJobs(const std::vector<Job>& jobs, const Settings& settings, Ledger& ledger, Report& report,
              std::ostream& stream) {
    const Cache cache(settings.cache);
    Progress progress(stream, jobs.size());
    std::atomic<int> written = 0, unchanged = 0;
    inParallel(jobs.size(), settings.threads, [&](std::size_t index) {
        const Job& job = jobs[index];
        report.attempt(job.origin, [&] {
            const Work work = job.prepare();
            const std::string keyDigest = digest(work.key);
            // Asked before the cache, so an unchanged job neither reads the cache nor makes
            // anything.
            if (ledger.holds(job.name, keyDigest)) {
                ++unchanged;
                return;
            }
            ledger.write(job.name, keyDigest, cache.fetch(work));
            ++written;
        });
        // Outside the attempt, so failed and unchanged jobs count as progress too.
        progress.advance(job.name);
    });
    return {written, unchanged, 0};
}

}  // namespace

Tally bakeAssets(const Settings& settings, Report& report, std::ostream& progress) {
    Ledger ledger(settings.output);
    // Taken before the sources are read: an edit during the run then differs from the saved stamp,
    // and the next run notices it.
    const std::string stamp = stampOf(settings.sources);
    if (ledger.isComplete(stamp)) return {0, ledger.size(), 0};
    ledger.save("");

    const Sources sources(settings.sources, report);
    const Cache cache(settings.cache);
    const Studio studio(sources, cache, settings.packages);
    Plan plan{sources, studio, report, {}};
    planEverything(plan);
    const std::vector<Job> jobs = selectJobs(std::move(plan.jobs), settings.only, report);
    // With faults about, the list may be empty because a source could not be read, and this
    // message would mislead.
    if (jobs.empty() && !settings.only.empty() && report.faults().empty()) {
        throw std::runtime_error("nothing is named like '" + settings.only + "'");
    }
    Tally tally = runJobs(jobs, settings, ledger, report, progress);

    // After a fault, a job may be missing only because its source could not be read: its files stay.
    const bool whole = settings.only.empty() && report.faults().empty();
    if (whole) {
        std::set<std::string> names;
        for (const Job& job : jobs) names.insert(job.name);
        ledger.forgetAllBut(names);
    }
    // Jobs that did not run keep their entries, so a partial run leaves their files alone.
    tally.removed = ledger.sweep();
    ledger.save(whole ? stamp : "");
    return tally;
}

bool matches(const std::string& name, const std::string& pattern) {
    // The added stars make it a substring search, and without FNM_PATHNAME a star also crosses
    // slashes: "icon*blue" matches "UI/Icon/sky_blue.png". An empty pattern matches every name.
    return fnmatch(('*' + pattern + '*').c_str(), name.c_str(), FNM_CASEFOLD) == 0;
}

void inParallel(std::size_t count, unsigned threads, const std::function<void(std::size_t)>& work) {
    std::atomic<std::size_t> next = 0;
    const auto drain = [&] {
        for (std::size_t index = next++; index < count; index = next++) work(index);
    };
    std::vector<std::jthread> helpers;
    // The calling thread works too, so 8 threads and 3 items start two helpers, and 0 or 1 threads
    // start none. The helpers are joined when the vector is destroyed, before the counter and the
    // lambda that they use.
    for (std::size_t i = 1; i < threads && i < count; ++i) helpers.emplace_back(drain);
    drain();
}

}  // namespace bake
