/*
 * Shares a number of random events out over seeds, plays each seed as a job and sums up the
 * results. A job runs one Monkey and returns its tally as lines of text, which the callback reads
 * back and adds to the total. Failed seeds are printed with the command that plays them again, and
 * any failure makes the exit code 1.
 */
#include <algorithm>
#include <cstdio>
#include <sstream>
#include <stdexcept>

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif

#include "engine/core/Log.h"
#include "host/desktop/Environment.h"
#include "tools/gametool/Command.h"
#include "tools/gametool/Jobs.h"
#include "tools/gametool/monkey/Monkey.h"

namespace gametool {
namespace {

/// More events than this are shared out over further seeds.
constexpr int kEventsPerSeed = 1000;
// Leaves room in a 32-bit int for the last seed, up to a million above the first, and for rounding
// up the events.
constexpr int kGreatestNumber = 1'000'000'000;

/// A job's process ends without the sanitizer's own search.
void requireNoLeaks() {
#ifdef __SANITIZE_ADDRESS__
    // This form of the check returns instead of ending the process, so that a leak can be thrown
    // like any other failure.
    if (__lsan_do_recoverable_leak_check()) throw std::runtime_error("memory has leaked; see the report above");
#endif
}

std::string toLines(const Tally& tally) {
    std::string lines;
    for (const auto& [what, count] : tally) lines += format("%9d %s\n", count, what.c_str());
    return lines;
}

// Reads what toLines wrote. A name may hold blanks, so it runs to the end of its line, and counts
// under the same name add up.
void addLines(const std::string& lines, Tally& tally) {
    std::istringstream in(lines);
    int count = 0;
    for (std::string what; in >> count >> std::ws && std::getline(in, what);) tally[what] += count;
}

class MonkeyCommand : public Command {
    std::vector<Option> options() override {
        return {{"--seed", &seed, "The first seed; each further thousand events take the next"},
                {"--events", &events, "How many touches, keys, host answers, clock jumps and restarts"},
                {"--shots", &shots, "Draw every event, and leave a picture of each failure in this folder"},
                {"--tally", &showsTally, "List how often each screen came up"}};
    }

    int run() override {
        if (seed < 0 || events < 1 || std::max(seed, events) > kGreatestNumber) {
            throw std::runtime_error("the seed must be from 0, and the events from 1, to a thousand million");
        }
        host::requireAssets();
        // Rounds up: 2500 events take three seeds, with 1000, 1000 and 500 events.
        const int seeds = (events + kEventsPerSeed - 1) / kEventsPerSeed;
        const auto eventsOf = [&](int index) { return std::min(kEventsPerSeed, events - index * kEventsPerSeed); };
        const auto play = [&](int index) {
            const LogCapture quiet;
            // The Monkey is a temporary and is gone with its session at the end of this statement,
            // so the search for leaks does not meet a game that is still in use.
            const Tally met = Monkey(seed + index, shots).run(eventsOf(index));
            // Graphics drivers keep memory to the end.
            if (shots.empty()) requireNoLeaks();
            return toLines(met);
        };

        int failures = 0;
        Tally tally;
        runJobs("monkey", seeds, play, [&](int index, const JobResult& result) {
            if (!result.failed) return addLines(result.text, tally);
            std::printf("gametool monkey --seed %d --events %d: %s\n", seed + index, eventsOf(index),
                        result.text.c_str());
            ++failures;
        });
        if (showsTally) std::fputs(toLines(tally).c_str(), stdout);
        // A failed seed adds no tally, so the events that it got through are not in this number.
        std::printf("%d events passed on %d seeds; %d seeds failed\n", tally["events"], seeds - failures, failures);
        return failures > 0;
    }

    int seed = 1;
    int events = 10000;
    std::string shots;
    bool showsTally = false;
};

Registered<MonkeyCommand> command("monkey",
                                  "Tries to break the game with random touches, answers, clock jumps and restarts");

}  // namespace
}  // namespace gametool
