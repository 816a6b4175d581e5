/*
 * Turns a range of level numbers into level sources under one folder. `planTasks` expands the
 * range into a list, `runJobs` calls `generate` by index into that list, and `deliver` prints a
 * line per result and remembers whether one failed. A lesson goes to the tutorial writer, while
 * another level gets its own started session and is designed, then saved under the name its task
 * gives. The list must outlive `runJobs`, since both callbacks refer to it.
 */
#include <algorithm>
#include <cstdio>

#include "game/config/ConfigConstants.h"
#include "game/config/ConfigFiles.h"
#include "host/desktop/Environment.h"
#include "tools/gametool/Command.h"
#include "tools/gametool/Jobs.h"
#include "tools/gametool/SourceAssets.h"
#include "tools/gametool/generator/Generator.h"
#include "tools/gametool/levels/LevelFile.h"
#include "tools/gametool/levels/Syllabus.h"
#include "tools/gametool/tutorials/TutorialSources.h"

namespace gametool {

namespace {

/// The levels of which players on plan B get another design.
constexpr int kPlanBLevels[] = {37, 58, 104, 143, 222};

class GenerateCommand : public Command {
    struct Task {
        int number;
        bool isPlanB;

        std::string file() const {
            return isPlanB ? configfiles::levelSourceB(number) : configfiles::levelSource(number);
        }
    };

    std::vector<Option> options() override {
        return {{"--levels", &levels, "The levels, A-B or one number", true},
                {"--out", &sources, "The folder of asset sources to write into"}};
    }

    int run() override {
        const std::vector<Task> tasks = planTasks();
        host::requireAssets();
        // The guides are shared by the lessons, so they are written once before the jobs and
        // skipped when the range holds no lesson.
        if (std::ranges::any_of(tasks, isLesson, &Task::number)) writeGuides(sources + "/");
        bool failed = false;
        const auto deliver = [&](int index, const JobResult& result) {
            failed = failed || result.failed;
            std::printf("level %d%s: %s%s\n", tasks[index].number, tasks[index].isPlanB ? " B" : "",
                        result.failed ? "FAILED: " : "", result.text.c_str());
        };
        runJobs(
            "generate", std::ssize(tasks), [&](int index) { return generate(tasks[index]); }, deliver);
        // A failure becomes the exit value 1, and success 0.
        return failed;
    }

    std::vector<Task> planTasks() const {
        const auto [first, last] = parseRange(levels, 1, kGameTotalLevelNum);
        std::vector<Task> tasks;
        for (int number = first; number <= last; ++number) {
            tasks.push_back({number, false});
            // The range 37-38 gives three tasks: 37, 37 for plan B, then 38.
            if (std::ranges::count(kPlanBLevels, number) > 0) tasks.push_back({number, true});
        }
        return tasks;
    }

    std::string generate(const Task& task) const {
        if (isLesson(task.number)) return writeTutorialLevel(task.number, sources + "/");
        Session session;
        session.start();
        // `isPlanB` turns into variant 0 or 1, which picks a separate run of briefs.
        const GeneratedLevel level = generateLevel(session, task.number, task.isPlanB);
        writeLevelFile(sources + "/" + task.file(), level.file);
        return level.summary;
    }

    std::string levels;
    std::string sources = kSourceAssets;
};

Registered<GenerateCommand> command("generate", "Writes levels, designed or hand-made, with calibrated moves");

}  // namespace

}  // namespace gametool
