/*
 * Searches for a level whose calibrated length fits, by trial and measurement. `generateLevel`
 * walks through a fixed run of briefs, `follow` tries a series of layouts for each, and `tune`
 * replays one layout at changing effort until the calibration fits. `design` answers null for a
 * layout that cannot be built or fails the check, which costs a layout but no play. The effort is
 * handed on from layout to layout, and `played` counts the calibrations across the whole search.
 */
#include "tools/gametool/generator/Generator.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Text.h"
#include "tools/gametool/check/LevelChecks.h"
#include "tools/gametool/generator/Composer.h"
#include "tools/gametool/levels/Calibrator.h"
#include "tools/gametool/levels/LevelFile.h"

namespace gametool {

namespace {

using Verdict = Calibration::Verdict;

/// A brief is given up after so many layouts, or after so many of them have been played.
constexpr int kLayoutsPerBrief = 60;
constexpr int kPlayedPerBrief = 6;
constexpr int kEffortsPerLayout = 3;
constexpr int kMostBriefs = 12;
constexpr float kLeastEffort = 0.45f;
constexpr float kMostEffort = 2.4f;
/// Well inside what a level may have: shorter ones are over too soon, and longer ones drag.
constexpr CalibrationOptions kLengths{.fewestMoves = 18, .mostMoves = 38};
constexpr CalibrationOptions kEarlyLengths{.fewestMoves = 18, .mostMoves = 30};
constexpr int kLastShortLevel = 60;
constexpr float kIdealMoves = 26;

float usualEffort(int number) {
    if (number <= kLastGentleLevel) return 0.8f;
    constexpr float kByDifficulty[] = {1.15f, 1.4f, 1.6f};
    // Level 80 of the second difficulty starts at 1.4 * 0.85 = 1.19, and level 120 of the same
    // difficulty at 1.4. The table is indexed from difficulty 1.
    return kByDifficulty[static_cast<int>(difficultyOf(number)) - 1] * (number < 100 ? 0.85f : 1);
}

bool passesCheck(int number, VLDictionary* record) {
    std::vector<std::string> problems;
    checkLevel(number, record, Findings(problems));
    return problems.empty();
}

class Search {
public:
    Search(Session& session, int number) : session(session), number(number) {}

    std::optional<GeneratedLevel> follow(const Brief& brief, int firstLayout) {
        float effort = usualEffort(number);
        int playedLayouts = 0;
        for (int layout = firstLayout; layout < firstLayout + kLayoutsPerBrief && playedLayouts < kPlayedPerBrief;
             ++layout) {
            const int playedBefore = played;
            // `tune` changes `effort` through the reference, so what it ends with is still here
            // afterwards.
            if (auto level = tune(brief, layout, effort)) return level;
            playedLayouts += played > playedBefore;
            // What one layout has taught about the effort is half true of the next.
            if (played > playedBefore) effort = (effort + usualEffort(number)) / 2;
        }
        return std::nullopt;
    }

private:
    /// Makes one layout harder or easier until it fits.
    std::optional<GeneratedLevel> tune(const Brief& brief, int layout, float& effort) {
        for (int round = 0; round < kEffortsPerLayout; ++round) {
            const RefPtr record = design(brief, layout, effort);
            // With no record there is nothing to measure, so the effort stays as it is and the
            // next layout is tried.
            if (!record) break;
            const Calibration calibration = play(brief, record);
            if (calibration.fits()) {
                applyCalibration(calibration, number, record);
                return GeneratedLevel{levelFileText(record),
                                      format("%s; %s; design %d, effort %.2f", brief.describe().c_str(),
                                             describe(calibration).c_str(), played, effort)};
            }
            const bool isOffInLength =
                calibration.verdict == Verdict::TooEasy || calibration.verdict == Verdict::TooHard;
            // Effort is used to mend length or luck. Another verdict ends this layout at once.
            if (!isOffInLength && calibration.verdict != Verdict::TooLucky) break;
            // Too long a level gets less effort: 40 moves give 26 / 40 = 0.65, held at 0.72. At 20
            // moves the effort grows by 1.3.
            const float change = isOffInLength ? std::clamp(kIdealMoves / calibration.moves, 0.72f, 1.45f) : 1.2f;
            const float next = std::clamp(effort * change, kLeastEffort, kMostEffort);
            // At a limit the effort no longer changes, and another round would repeat the same
            // design.
            if (std::exchange(effort, next) == next) break;
        }
        return std::nullopt;
    }

    RefPtr<VLDictionary> design(const Brief& brief, int layout, float effort) const {
        const PoolScope pool;
        try {
            const RefPtr record(levelRecord(compose(brief, layout, effort)));
            return passesCheck(number, record) ? record : nullptr;
        } catch (const Misfit&) {
            return nullptr;
        }
    }

    Calibration play(const Brief& brief, VLDictionary* record) {
        ++played;
        try {
            return calibrate(session, number, record, number <= kLastShortLevel ? kEarlyLengths : kLengths);
        } catch (const std::runtime_error& fault) {
            // The brief and the level text go into the message, so that the board that failed can
            // be looked at.
            throw std::runtime_error(brief.describe() + ": " + fault.what() + "\n" + levelFileText(record));
        }
    }

    Session& session;
    const int number;
    int played = 0;
};

}  // namespace

GeneratedLevel generateLevel(Session& session, int number, int variant) {
    Search search(session, number);
    // Variant 0 takes versions 0 to 11 and variant 1 takes 12 to 23. Layout numbers start at
    // version * 60, so version 12 begins at 720 and no two versions share a layout.
    for (int version = variant * kMostBriefs; version < (variant + 1) * kMostBriefs; ++version) {
        if (auto level = search.follow(briefOf(number, version), version * kLayoutsPerBrief)) return *level;
    }
    throw std::runtime_error("no design could be brought into its band");
}

}  // namespace gametool
