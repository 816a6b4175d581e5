/*
 * Plays a range of levels with a bot and prints one JSON line for each run. The command checks its
 * options, cuts the work into batches and hands them to runJobs; play turns a batch into text, and
 * deliver splits that text between the standard output and the error output. The layout of the
 * text is therefore a contract between the two: whole lines first, each ended by a newline, then
 * any error message, which must hold no newline itself.
 */
#include <chrono>
#include <cstdio>
#include <stdexcept>

#include "engine/core/Text.h"
#include "game/config/DataConfig.h"
#include "host/desktop/Environment.h"
#include "tools/gametool/Command.h"
#include "tools/gametool/Jobs.h"
#include "tools/gametool/bot/Bot.h"

namespace gametool {

namespace {

/// Runs share a process, and with it the loading of the game, in batches of this many.
constexpr int kRunsPerJob = 10;
// Has to match what jsonLine writes, character for character, or a stuck run would no longer make
// the command fail.
constexpr char kStuckMark[] = R"("outcome":"stuck")";

std::string jsonLine(int level, int seed, const PlayResult& result, double wallSeconds) {
    std::string line = format(R"({"level":%d,"seed":%d,"outcome":"%s","moves_used":%d,"score":%d,"stars":%d,)"
                              R"("game_seconds":%.2f,"bonus_seconds":%.2f,"wall_seconds":%.4f)",
                              level, seed, nameOf(result.outcome), result.movesUsed, result.score, result.stars,
                              result.gameSeconds, result.bonusSeconds, wallSeconds);
    // The first name opens the array and the others only add to it: two names a and b give
    // ,"waits_for":["a","b"]. The closing bracket is therefore written only if there was a name.
    for (std::size_t i = 0; i < result.waits.size(); ++i) {
        line += (i == 0 ? R"(,"waits_for":[")" : R"(,")") + result.waits[i] + '"';
    }
    return line + (result.waits.empty() ? "}\n" : "]}\n");
}

class PlayCommand : public Command {
    /// Some runs of one level.
    struct Batch {
        int level;
        int firstSeed;
        int runs;
    };

    std::vector<Option> options() override {
        return {{"--levels", &levels, "The levels, A-B or one number", true},
                {"--runs", &runs, "Runs of each level"},
                {"--seed", &seed, "The seed of each level's first run; the others count up from it"},
                {"--bot", &bot, "greedy or random"},
                {"--surplus", &surplus, "Moves to grant when the level's own have run out"},
                {"--shots", &shots, "A folder for a picture before every move and at the end"}};
    }

    int run() override {
        if (bot != "greedy" && bot != "random") throw std::runtime_error("the bot is either greedy or random");
        if (runs < 1 || surplus < 0) throw std::runtime_error("there must be a run, and no negative surplus");
        const std::vector<Batch> batches = planBatches();
        host::requireAssets();

        bool failed = false;
        const auto deliver = [&](int index, const JobResult& result) {
            // A stuck run fails the command even though its job succeeded and its line is printed
            // as usual.
            failed = failed || result.failed || result.text.find(kStuckMark) != std::string::npos;
            // The lines of the runs come first, and then whatever went wrong.
            const std::size_t linesEnd = result.text.rfind('\n') + 1;
            // Without a newline in the text, rfind gives npos and adding 1 wraps it to 0, so
            // nothing is printed here and the whole text counts as the message.
            std::fwrite(result.text.data(), 1, linesEnd, stdout);
            if (!result.failed) return;
            const auto [level, firstSeed, count] = batches[index];
            std::fprintf(stderr, "level %d, seeds %d-%d: %s\n", level, firstSeed, firstSeed + count - 1,
                         result.text.c_str() + linesEnd);
        };
        runJobs(
            "play", std::ssize(batches), [&](int index) { return play(batches[index]); }, deliver);
        return failed;
    }

    std::vector<Batch> planBatches() const {
        const auto [first, last] = parseRange(levels, 1, kGameTotalLevelNum);
        std::vector<Batch> batches;
        for (int level = first; level <= last; ++level) {
            // With 25 runs and a first seed of 1, the batches start at seeds 1, 11 and 21 and hold
            // 10, 10 and 5 runs. A batch never spans two levels, so play has to look up just one.
            for (int done = 0; done < runs; done += kRunsPerJob) {
                batches.push_back({level, seed + done, std::min(kRunsPerJob, runs - done)});
            }
        }
        return batches;
    }

    std::string play(const Batch& batch) const {
        Session session({.graphics = !shots.empty()});
        session.start();
        LevelCfg* level = DataConfig::shareInstance()->getLevelCfg(batch.level);
        if (!level) throw std::runtime_error("there is no such level");

        std::string lines;
        for (int runSeed = batch.firstSeed; runSeed < batch.firstSeed + batch.runs; ++runSeed) {
            const auto shoot = [&](const std::string& moment) {
                if (shots.empty()) return;
                session.savePicture(
                    format("%s/level%d-seed%d-%s.png", shots.c_str(), batch.level, runSeed, moment.c_str()));
            };
            // The clock takes in the pictures before the moves, since beforeMove is handed to
            // playLevel, but not the picture of the end.
            const auto start = std::chrono::steady_clock::now();
            const PlayResult result = playLevel(session, level,
                                                {.strategy = bot == "random" ? Strategy::Random : Strategy::Greedy,
                                                 .seed = static_cast<std::uint32_t>(runSeed),
                                                 .surplusMoves = surplus,
                                                 .beforeMove = [&](int made) { shoot(format("%03d", made)); }});
            const std::chrono::duration<double> wall = std::chrono::steady_clock::now() - start;
            shoot(nameOf(result.outcome));
            lines += jsonLine(batch.level, runSeed, result, wall.count());
        }
        try {
            // Asked once, after all runs of the batch. The finished lines go in front of the
            // message, so that deliver can still print them.
            requireNoMissingAssets();
        } catch (const std::runtime_error& missing) {
            throw std::runtime_error(lines + missing.what());
        }
        return lines;
    }

    std::string levels;
    int runs = 1;
    int seed = 1;
    std::string bot = "greedy";
    int surplus = 0;
    std::string shots;
};

Registered<PlayCommand> command("play", "Has a bot play levels by touches; prints one JSON line for each run");

}  // namespace

}  // namespace gametool
