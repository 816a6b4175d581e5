#include "tools/gametool/levels/Calibrator.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/core/Text.h"
#include "game/config/CfgValue.h"
#include "game/config/LevelCfg.h"
#include "tools/gametool/bot/Bot.h"

namespace gametool {

namespace {

using Verdict = Calibration::Verdict;

/// After each of these many runs, a level that is far off is given up.
constexpr std::array kProbes{3, 8, 20};
/// How far off is far, as a share of the move limit, after each probe.
constexpr std::array kProbeSlack{0.4, 0.2, 0.08};
/// Runs go on this long beyond the limit of the moment, to say what a higher one would do.
constexpr int kLookAhead = 4;
constexpr int kLongestRun = 60;
constexpr int kNever = 1000;
constexpr int kRandomRuns = 12;
constexpr int kScoredWins = 16;
/// The random bot may win this share of what the greedy bot wins.
constexpr double kMostLuck = 0.6;
/// Of the wins, these shares score less than two and three stars ask for.
constexpr double kBelowTwoStars = 0.2;
constexpr double kBelowThreeStars = 0.75;
/// Above what three stars are likely to ask for, yet a bonus that feeds itself gets there and ends.
constexpr int kScoreCeiling = 60'000;
constexpr int kScoreStep = 100;

class Calibrator {
public:
    Calibrator(Session& session, int number, VLDictionary* record, const CalibrationOptions& options)
        : session(session),
          level(make<LevelCfg>(number, record)),
          band(winBandOf(number)),
          options(options),
          limit(options.mostMoves) {}

    Calibration run() {
        for (std::size_t probe = 0; probe < kProbes.size(); ++probe) {
            sampleUpTo(kProbes[probe]);
            if (const Verdict verdict = judgeLimit(kProbeSlack[probe]); verdict != Verdict::Fits) {
                return {verdict, estimate()};
            }
        }
        sampleUpTo(options.runs);
        limit = std::clamp(limit, options.fewestMoves, options.mostMoves);

        Calibration result{.moves = limit, .winRate = rateAt(limit)};
        result.verdict = judgeRate(result.winRate);
        if (!result.fits()) return result;
        result.randomWinRate = randomWinRate();
        result.stars = starScores();
        // The first levels are meant to be won by anyone.
        const bool needsSkill = level->getLevelID() > kLastGentleLevel && !isLesson(level->getLevelID());
        if (needsSkill && result.randomWinRate > kMostLuck * result.winRate) result.verdict = Verdict::TooLucky;
        return result;
    }

private:
    /// One seed's run: how many moves its win took, and how many it was allowed.
    struct Sample {
        int needed = kNever;
        int allowed = 0;
        bool ranDry = false;
    };

    PlayResult play(int moves, const PlayOptions& how) {
        level->setMoves(moves);
        const PlayResult result = playLevel(session, level, how);
        if (result.outcome != Outcome::Stuck) return result;
        throw std::runtime_error(format("seed %u, %s bot, %d moves: %s", how.seed,
                                        how.strategy == Strategy::Random ? "random" : "greedy", moves,
                                        describe(result).c_str()));
    }

    Sample sample(std::uint32_t seed) {
        const int moves = std::clamp(limit, options.fewestMoves, options.mostMoves);
        const int allowed = std::ssize(samples) < kProbes.front() ? kLongestRun : std::max(limit, moves) + kLookAhead;
        const PlayResult result = play(moves, {.seed = seed, .surplusMoves = allowed - moves, .playsBonus = false});
        if (result.outcome == Outcome::Won) return {result.movesUsed, allowed};
        return {kNever, allowed, result.movesUsed < allowed};
    }

    void sampleUpTo(int count) {
        while (std::ssize(samples) < count) {
            samples.push_back(sample(static_cast<std::uint32_t>(samples.size() + 1)));
            if (std::ssize(samples) >= kProbes.front()) settleLimit();
        }
    }

    /// Moves the limit to where the runs so far put it, playing again those that were broken off too soon to tell.
    void settleLimit() {
        for (bool replayed = true; std::exchange(replayed, false);) {
            limit = bestLimit();
            for (std::size_t i = 0; i < samples.size(); ++i) {
                if (samples[i].needed != kNever || samples[i].allowed >= limit || limit > kLongestRun) continue;
                samples[i] = sample(static_cast<std::uint32_t>(i + 1));
                replayed = true;
            }
        }
    }

    /// The limit whose win rate is nearest to the aim; where too few runs were won, the next one worth trying.
    int bestLimit() const {
        int moves = 1;
        while (moves <= kLongestRun && rateAt(moves) < band.aim && isKnownAt(moves)) ++moves;
        const bool oneLessIsNearer = band.aim - rateAt(moves - 1) < rateAt(moves) - band.aim;
        return oneLessIsNearer && band.holds(rateAt(moves - 1)) ? moves - 1 : moves;
    }

    bool isKnownAt(int moves) const {
        return std::ranges::all_of(samples, [=](Sample run) { return run.needed != kNever || run.allowed >= moves; });
    }

    double rateAt(int moves) const {
        const auto wins = std::ranges::count_if(samples, [moves](Sample run) { return run.needed <= moves; });
        return static_cast<double>(wins) / samples.size();
    }

    int estimate() const { return limit > kLongestRun ? kLongestRun * 5 / 4 : limit; }

    bool runsDry() const { return std::ranges::count_if(samples, &Sample::ranDry) * 20 > std::ssize(samples); }

    Verdict judgeLimit(double slack) const {
        if (runsDry()) return Verdict::RunsDry;
        if (limit > std::min<double>(options.mostMoves * (1 + slack), kLongestRun)) return Verdict::TooHard;
        const bool isTooEasy = band.most < 1 && limit < options.fewestMoves * (1 - slack);
        return isTooEasy ? Verdict::TooEasy : Verdict::Fits;
    }

    Verdict judgeRate(double rate) const {
        if (runsDry()) return Verdict::RunsDry;
        if (band.holds(rate)) return Verdict::Fits;
        if (rate > band.most && limit == options.fewestMoves) return Verdict::TooEasy;
        return rate < band.least && limit == options.mostMoves ? Verdict::TooHard : Verdict::TooAbrupt;
    }

    double randomWinRate() {
        int wins = 0;
        for (std::uint32_t seed = 1; seed <= kRandomRuns; ++seed) {
            const PlayResult result = play(limit, {.strategy = Strategy::Random, .seed = seed, .playsBonus = false});
            wins += result.outcome == Outcome::Won;
        }
        return static_cast<double>(wins) / kRandomRuns;
    }

    /// Plays the winning seeds again, now to the end of the closing bonus.
    std::array<int, 3> starScores() {
        // The bonus calms down once the third star is won, which would hold back the very scores that decide it.
        level->setThreeStarScore(kScoreCeiling);
        const std::size_t wanted = std::max<std::size_t>(kScoredWins, samples.size() / 4);
        std::vector<int> scores;
        for (std::uint32_t seed = 1; seed <= samples.size() && scores.size() < wanted; ++seed) {
            if (samples[seed - 1].needed > limit) continue;
            const PlayResult result = play(limit, {.seed = seed});
            if (result.outcome == Outcome::Won) scores.push_back(result.score);
        }
        if (scores.empty()) throw std::runtime_error("no win could be repeated");
        std::ranges::sort(scores);
        const auto scoreAbove = [&](double share) {
            const double place = std::clamp(share * (scores.size() + 1) - 1, 0.0, scores.size() - 1.0);
            const double between = std::lerp(scores[std::floor(place)], scores[std::ceil(place)], std::fmod(place, 1));
            return static_cast<int>(between) / kScoreStep * kScoreStep;
        };
        const int two = std::max(scoreAbove(kBelowTwoStars), 2 * kScoreStep);
        const int one = std::max(scores.front() / 3 / kScoreStep * kScoreStep, kScoreStep);
        return {one, two, std::max(scoreAbove(kBelowThreeStars), two + kScoreStep)};
    }

    Session& session;
    const RefPtr<LevelCfg> level;
    const WinBand band;
    const CalibrationOptions options;
    /// By seed, from 1.
    std::vector<Sample> samples;
    int limit;
};

}  // namespace

Calibration calibrate(Session& session, int number, VLDictionary* record, const CalibrationOptions& options) {
    return Calibrator(session, number, record, options).run();
}

void applyCalibration(const Calibration& calibration, int number, VLDictionary* record) {
    CfgWriter stars;
    stars.number(LevelCfg::kCfgKeyLevelStarScore1, calibration.stars[0])
        .number(LevelCfg::kCfgKeyLevelStarScore2, calibration.stars[1])
        .number(LevelCfg::kCfgKeyLevelStarScore3, calibration.stars[2]);
    record->set(CfgWriter()
                    .number(LevelCfg::kCfgKeyLevelLimit, calibration.moves)
                    .number(LevelCfg::kCfgKeyLevelDifficulty, difficultyOf(number))
                    .record(LevelCfg::kCfgKeyLevelStar, stars.done())
                    .done());
}

std::string describe(const Calibration& calibration) {
    const auto [verdict, moves, stars, winRate, randomWinRate] = calibration;
    switch (verdict) {
        case Verdict::TooEasy: return format("too easy: it would need about %d moves", moves);
        case Verdict::TooHard: return format("too hard: it would need %d moves or more", moves);
        case Verdict::TooAbrupt: return format("no limit fits: %d moves win %.0f%%", moves, 100 * winRate);
        case Verdict::RunsDry: return "the board runs out of possible moves";
        case Verdict::TooLucky: return format("too lucky: the random bot wins %.0f%%", 100 * randomWinRate);
        case Verdict::Fits: break;
    }
    return format("%d moves, stars %d/%d/%d; greedy wins %.0f%%, random %.0f%%", moves, stars[0], stars[1], stars[2],
                  100 * winRate, 100 * randomWinRate);
}

}  // namespace gametool
