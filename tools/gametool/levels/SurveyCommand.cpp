/*
 * Plays a range of packed levels with two bots on fixed seeds, and fails when the win rates leave
 * the bands that the syllabus sets. Each level is one job: survey plays it and returns five counts
 * as text, and note reads them back in the same order and adds them to the level's group. Once
 * runJobs has returned, report prints a line for each group and judges it. The totals and the
 * failed flag are kept by note and report, as survey is const and hands over text alone.
 */
#include <array>
#include <cstdio>
#include <sstream>
#include <stdexcept>

#include "engine/core/Text.h"
#include "game/config/DataConfig.h"
#include "host/desktop/Environment.h"
#include "tools/gametool/Command.h"
#include "tools/gametool/Jobs.h"
#include "tools/gametool/bot/Bot.h"
#include "tools/gametool/levels/Syllabus.h"
#include "tools/gametool/session/LevelRun.h"

namespace gametool {

namespace {

/// A single level may miss its band by this much, and one in ten by more.
constexpr double kSlack = 0.1;
// In a group of 20 levels, 18 must lie near the band. In a group of fewer than ten, a single miss
// fails the survey.
constexpr double kLeastShareNearBand = 0.9;

/// What the bots made of one level, or of several.
struct Tally {
    /// Of the greedy bot's runs: the losses, and the wins with one, two and three stars.
    std::array<int, 4> byStars{};
    int randomWins = 0;

    int wins() const { return byStars[1] + byStars[2] + byStars[3]; }
    // Needs at least one run, or it divides zero by zero; run() refuses a smaller count.
    double winRate() const { return static_cast<double>(wins()) / (wins() + byStars[0]); }
};

struct Group {
    // The limits are the same for all levels of a group. The aim differs between ordinary ones,
    // but the report does not use it.
    WinBand band{};
    Tally tally;
    int levels = 0;
    int nearBand = 0;
};

// The array takes the difficulties to be numbered from 1, in the order of these names. The first
// levels are told apart before that, since difficultyOf calls them normal too.
const char* groupOf(int level) {
    constexpr std::array kNames{"ordinary", "hard", "very hard"};
    return level <= kLastGentleLevel ? "first" : kNames[static_cast<int>(difficultyOf(level)) - 1];
}

class SurveyCommand : public Command {
    std::vector<Option> options() override {
        return {{"--levels", &levels, "The levels, A-B or one number", true},
                {"--runs", &runs, "Runs of the greedy bot on each level"},
                {"--random-runs", &randomRuns, "Runs of the random bot on each level"},
                {"--seed", &seed, "The first seed; calibration counts up from 1"}};
    }

    int run() override {
        const auto [first, last] = parseRange(levels, 1, kGameTotalLevelNum);
        if (runs < 1 || randomRuns < 1) throw std::runtime_error("each bot must have a run");
        host::requireAssets();
        const auto play = [this, first = first](int index) { return survey(first + index); };
        const auto deliver = [this, first = first](int index, const JobResult& result) { note(first + index, result); };
        runJobs("survey", last - first + 1, play, deliver);
        for (const auto& [name, group] : groups) report(name, group);
        return failed;
    }

    std::string survey(int number) const {
        Session session;
        session.start();
        choosePlan(ABTestLevel::PlanA);
        LevelCfg* level = DataConfig::shareInstance()->getLevelCfg(number);
        if (!level) throw std::runtime_error("there is no such level");

        const auto play = [&](Strategy strategy, int index) {
            const PlayResult result = playLevel(session, level,
                                                {.strategy = strategy,
                                                 .seed = static_cast<std::uint32_t>(seed + index),
                                                 .playsBonus = strategy == Strategy::Greedy});
            // A stuck run is not counted as a loss: it ends this level's survey and names the seed
            // that led there.
            if (result.outcome == Outcome::Stuck) {
                throw std::runtime_error(format("seed %d: %s", seed + index, describe(result).c_str()));
            }
            // A win without stars still counts as one star, so that 0 stands for a loss alone.
            return result.outcome == Outcome::Won ? std::max(result.stars, 1) : 0;
        };
        Tally tally;
        // Both bots count up from the same seed: by default the greedy one takes 1001 to 1030 and
        // the random one 1001 to 1004.
        for (int index = 0; index < runs; ++index) ++tally.byStars[play(Strategy::Greedy, index)];
        for (int index = 0; index < randomRuns; ++index) tally.randomWins += play(Strategy::Random, index) > 0;
        const auto [lost, one, two, three] = tally.byStars;
        return format("%d %d %d %d %d", lost, one, two, three, tally.randomWins);
    }

    void note(int number, const JobResult& result) {
        // A failed level joins no group, so the shares in the report rest on the surveyed ones.
        if (result.failed) {
            failed = true;
            std::printf("level %d: %s\n", number, result.text.c_str());
            return;
        }
        Tally tally;
        std::istringstream numbers(result.text);
        for (int& count : tally.byStars) numbers >> count;
        numbers >> tally.randomWins;

        Group& group = groups[groupOf(number)];
        group.band = winBandOf(number);
        ++group.levels;
        for (std::size_t stars = 0; stars < tally.byStars.size(); ++stars)
            group.tally.byStars[stars] += tally.byStars[stars];
        group.tally.randomWins += tally.randomWins;
        // The tiny extra keeps a rate exactly on the widened edge inside despite rounding, such as
        // 7 wins in 20 runs against 0.45 less 0.1.
        if (group.band.holds(tally.winRate(), kSlack + 1e-9)) {
            ++group.nearBand;
        } else {
            std::printf("level %d (%s) is won %.0f%% of the time\n", number, groupOf(number), 100 * tally.winRate());
        }
    }

    void report(const std::string& name, const Group& group) {
        // Bound by position: this must follow the order of Group's fields, and swapping the two
        // counts there would still compile.
        const auto& [band, tally, count, nearBand] = group;
        const auto ofWins = [&](int stars) {
            // Without a win the shares come out as 0% instead of dividing by zero.
            return 100.0 * group.tally.byStars[stars] / std::max(group.tally.wins(), 1);
        };
        // The 10 points in the text are kSlack written out, so the two must change together.
        std::printf(
            "%s: %d levels, %d within 10 points of %.0f-%.0f%%; greedy wins %.1f%%, random %.1f%%; "
            "stars %.0f%%/%.0f%%/%.0f%%\n",
            name.c_str(), count, nearBand, 100 * band.least, 100 * band.most, 100 * tally.winRate(),
            100.0 * tally.randomWins / (count * randomRuns), ofWins(1), ofWins(2), ofWins(3));
        // The group as a whole gets no slack. Ordinary levels won 44% of the time overall fail,
        // even if each of them is near enough to its band.
        failed = failed || !band.holds(tally.winRate()) || nearBand < kLeastShareNearBand * count;
    }

    std::string levels;
    int runs = 30;
    int randomRuns = 4;
    int seed = 1001;
    std::map<std::string, Group> groups;
    bool failed = false;
};

Registered<SurveyCommand> command("survey", "Measures the win rates and stars of the packed levels on fresh seeds");

}  // namespace

}  // namespace gametool
