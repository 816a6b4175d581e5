#include <algorithm>
#include <cstdio>
#include <stdexcept>

#include "engine/core/Log.h"
#include "host/desktop/Environment.h"
#include "tools/gametool/Command.h"
#include "tools/gametool/Jobs.h"
#include "tools/gametool/monkey/Monkey.h"

namespace gametool {
namespace {

/// More events than this are shared out over further seeds.
constexpr int kEventsPerSeed = 1000;
constexpr int kGreatestNumber = 1'000'000'000;

class MonkeyCommand : public Command {
    std::vector<Option> options() override {
        return {{"--seed", &seed, "The first seed; each further thousand events take the next"},
                {"--events", &events, "How many touches, keys, host answers, clock jumps and restarts"},
                {"--shots", &shots, "A folder for a picture of each failure"}};
    }

    int run() override {
        if (seed < 0 || events < 1 || std::max(seed, events) > kGreatestNumber) {
            throw std::runtime_error("the seed must be from 0, and the events from 1, to a thousand million");
        }
        host::requireAssets();
        const int seeds = (events + kEventsPerSeed - 1) / kEventsPerSeed;
        const auto eventsOf = [&](int index) { return std::min(kEventsPerSeed, events - index * kEventsPerSeed); };
        const auto play = [&](int index) {
            const LogCapture quiet;
            Monkey(seed + index, shots).run(eventsOf(index));
            return std::string();
        };

        int failures = 0;
        runJobs("monkey", seeds, play, [&](int index, const JobResult& result) {
            if (!result.failed) return;
            std::printf("gametool monkey --seed %d --events %d: %s\n", seed + index, eventsOf(index),
                        result.text.c_str());
            ++failures;
        });
        std::printf("%d events on %d seeds, %d of which failed\n", events, seeds, failures);
        return failures > 0;
    }

    int seed = 1;
    int events = 10000;
    std::string shots;
};

Registered<MonkeyCommand> command("monkey",
                                  "Tries to break the game with random touches, answers, clock jumps and restarts");

}  // namespace
}  // namespace gametool
