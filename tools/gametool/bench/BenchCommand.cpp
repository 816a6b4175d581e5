/*
 * Measures the game and prints the figures as one JSON object on standard output, while the
 * descriptions of the films go to standard error. One session with graphics covers start-up, the
 * home screen, the opening of a level, a busy level and the yardstick, in that order; it has ended
 * before a second session measures the speed of play. Peak memory comes last, so it covers all of
 * them.
 */
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <stdexcept>

#include <sys/resource.h>
#include <unistd.h>

#include "engine/core/Text.h"
#include "game/config/DataConfig.h"
#include "game/data/level/GameData.h"
#include "game/data/player/DataManager.h"
#include "game/data/player/LevelData.h"
#include "game/data/player/UserData.h"
#include "game/level/GameLayer.h"
#include "game/platform/TAEvents.h"
#include "host/desktop/Environment.h"
#include "tools/gametool/Command.h"
#include "tools/gametool/Jobs.h"
#include "tools/gametool/bench/Subjects.h"
#include "tools/gametool/bot/Bot.h"

namespace gametool {
namespace {

/// In a package that nothing before it reads.
constexpr int kOpenedLevel = 751;
/// The speed of play is measured on every fiftieth level.
constexpr int kSimulatedLevelStep = 50;

// The kernel gives the start of the process in clock ticks since boot, so it is set against the
// clock that counts from boot as well. With 100 ticks a second, the start is known only to 10 ms.
double millisecondsSinceProcessStart() {
    constexpr int kStartTimeAfterName = 20;
    std::string stat;
    std::getline(std::ifstream("/proc/self/stat"), stat);
    // The program's name stands in parentheses and may itself hold spaces or parentheses, so
    // counting begins after the last one. The rest starts with a space: part 0 is empty, part 1 is
    // the process state and part 20 the start time.
    const double ticks = parseNumber(split(stat.substr(stat.rfind(')') + 1), ' ').at(kStartTimeAfterName)).value_or(0);
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6 - ticks * 1000 / sysconf(_SC_CLK_TCK);
}

/// The start-up sequence ends by building the home scene, all within the step that first has a player.
double measureStartUp(Session& session) {
    double builtAt = 0;
    // Every step up to the launch is drawn, so that drawing counts towards start-up. The time is
    // taken before the launching step is itself drawn, and later steps are not drawn at all.
    session.wrapSteps([&](const std::function<void()>& step) {
        step();
        if (builtAt > 0) return;
        const auto isLaunch = [](const JavaCall& call) { return call.method == "appLaunch"; };
        if (std::ranges::any_of(session.getJavaCalls(), isLaunch)) builtAt = millisecondsSinceProcessStart();
        session.getHost().draw();
    });
    session.launch();
    // The wrapper refers to the local builtAt, so it must be gone before this function returns.
    session.wrapSteps(nullptr);
    if (builtAt == 0) throw std::runtime_error("the start-up sequence did not run");
    return builtAt;
}

// The watch starts before the level's record is fetched, so reading its configuration counts as
// part of opening it. The scene is built but not handed to the session, so showing and drawing it
// are left out.
double measureLevelOpening() {
    const PoolScope pool;
    const Stopwatch watch;
    LevelData* record = DataManager::currentUser()->getLevelData(kOpenedLevel);
    if (!record->getLevelCfg()) throw std::runtime_error(format("there is no level %d", kOpenedLevel));
    GameLayer::scene(make<GameData>(record, make<TAEventLevel>(TALevelType::Normal, kOpenedLevel)));
    return watch.milliseconds();
}

// Gives game seconds per real second: 600 game seconds played in 2000 ms make 300. Starting the
// session is not timed, but looking up each level is.
double measureSimulation() {
    Session session;
    session.start();
    double gameSeconds = 0;
    const Stopwatch watch;
    for (int number = kSimulatedLevelStep; number <= kGameTotalLevelNum; number += kSimulatedLevelStep) {
        LevelCfg* level = DataConfig::shareInstance()->getLevelCfg(number);
        if (!level) throw std::runtime_error(format("there is no level %d", number));
        const PlayResult result = playLevel(session, level);
        // Waiting is cheap, and would flatter the figure.
        if (result.outcome == Outcome::Stuck)
            throw std::runtime_error(format("level %d: %s", number, describe(result).c_str()));
        gameSeconds += result.gameSeconds;
    }
    return gameSeconds * 1000 / watch.milliseconds();
}

double peakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux reports this in kilobytes. It is the highest value in the life of the process and
    // never falls, so it cannot be split among the subjects.
    return usage.ru_maxrss / 1024.0;
}

class BenchCommand : public Command {
    std::vector<Option> options() override {
        return {{"--pictures", &pictureFolder, "A folder for a picture of each second that is measured"}};
    }

    int run() override {
        host::requireAssets();
        measureWithGraphics();
        note("sim_speed", measureSimulation());
        note("peak_mb", peakMegabytes());
        // Checked before printing, so a run that lacked an asset gives an error and no figures.
        requireNoMissingAssets();
        std::printf("{%s}\n", members.c_str());
        return 0;
    }

    void measureWithGraphics() {
        Session session({.graphics = true});
        // Must be the first measurement, since its time runs from the start of the process and
        // would take in whatever came before.
        note("startup_ms", measureStartUp(session));
        const Film home = shoot(session, "home", filmHome);
        // Has to come before the level is filmed, or the work of opening would be partly done
        // already.
        note("level_open_ms", measureLevelOpening());
        const Film level = shoot(session, "level", filmLevel);
        const Film floor = shoot(session, "floor", filmFloor);

        note("floor_ms", floor.median(&FrameCost::wholeMs));
        note("home_frame_ms", home.median(&FrameCost::wholeMs));
        note("level_frame_ms", level.median(&FrameCost::wholeMs));
        note("level_frame_p99_ms", level.quantile(&FrameCost::wholeMs, 0.99));
        note("logic_ms", level.median(&FrameCost::logicMs));
        note("draw_calls", level.median(&FrameCost::drawCalls));
    }

    Film shoot(Session& session, const char* name, void (*subject)(Session&, Film&)) const {
        Film film(session, name, pictureFolder);
        subject(session, film);
        std::fprintf(stderr, "%s\n", film.describe().c_str());
        return film;
    }

    void note(const char* key, double value) {
        // Four significant digits: 16.6789 is written as 16.68, and 12345 as 1.234e+04 or
        // 1.235e+04, both of which JSON accepts as numbers.
        members += format("%s\"%s\": %.4g", members.empty() ? "" : ", ", key, value);
    }

    std::string pictureFolder;
    std::string members;
};

Registered<BenchCommand> command("bench", "Measures frames, start-up, memory and the speed of play, at 720x1280");

}  // namespace
}  // namespace gametool
