/*
 * Finds move limits and star scores for a range of levels by having bots play each one, and can
 * store the figures in the level source files. The options bind straight to the fields, so these
 * must be filled before run() reads them. It checks them, lists the level numbers and hands
 * runJobs one job per number; each job starts its own session, and deliver prints the result and
 * remembers a failure.
 */
#include <cstdio>
#include <stdexcept>

#include "game/config/ConfigConstants.h"
#include "game/config/ConfigFiles.h"
#include "host/desktop/Environment.h"
#include "tools/gametool/Command.h"
#include "tools/gametool/Jobs.h"
#include "tools/gametool/SourceAssets.h"
#include "tools/gametool/levels/Calibrator.h"
#include "tools/gametool/levels/LevelFile.h"

namespace gametool {

namespace {

class CalibrateCommand : public Command {
    std::vector<Option> options() override {
        return {{"--levels", &levels, "The levels, A-B or one number", true},
                {"--lessons", &onlyLessons, "Only those of them that carry a tutorial"},
                {"--runs", &how.runs, "Runs of the greedy bot on each level"},
                {"--fewest-moves", &how.fewestMoves, "The lowest move limit to give"},
                {"--most-moves", &how.mostMoves, "The highest move limit to give"},
                {"--write", &writes, "Put the moves, stars and difficulty into the level's source file"}};
    }

    int run() override {
        const auto [first, last] = parseRange(levels, 1, kGameTotalLevelNum);
        // The two limits later serve std::clamp as its low and high bound, which is undefined when
        // they are crossed, so such a pair is refused before any job starts.
        if (how.fewestMoves < kFewestMoves || how.fewestMoves > how.mostMoves || how.mostMoves > kMostMoves) {
            throw std::runtime_error(format("a level has %d to %d moves", kFewestMoves, kMostMoves));
        }
        host::requireAssets();
        std::vector<int> numbers;
        // Jobs count from 0 without gaps, so the chosen levels go into a list: if only 3 and 7 are
        // chosen, index 1 stands for level 7.
        for (int number = first; number <= last; ++number) {
            if (!onlyLessons || isLesson(number)) numbers.push_back(number);
        }

        bool failed = false;
        const auto deliver = [&](int index, const JobResult& result) {
            failed = failed || result.failed;
            std::printf("level %d: %s\n", numbers[index], result.text.c_str());
        };
        runJobs(
            "calibrate", std::ssize(numbers), [&](int index) { return calibrateFile(numbers[index]); }, deliver);
        return failed;
    }

    std::string calibrateFile(int number) const {
        Session session;
        session.start();
        const std::string path = kSourceAssets + configfiles::levelSource(number);
        const RefPtr record(readLevelFile(path));
        if (!record) throw std::runtime_error("cannot read " + path);

        const Calibration calibration = calibrate(session, number, record, how);
        // A level that does not fit leaves here, before any figures are put into its record or
        // file.
        if (!calibration.fits()) throw std::runtime_error(describe(calibration));
        applyCalibration(calibration, number, record);
        // Without --write the figures reach only the record in memory.
        if (writes) writeLevelFile(path, levelFileText(record));
        return describe(calibration);
    }

    std::string levels;
    bool onlyLessons = false;
    bool writes = false;
    CalibrationOptions how{.runs = 200};
};

Registered<CalibrateCommand> command("calibrate", "Has the bots find the moves and star scores of level source files");

}  // namespace

}  // namespace gametool
