#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <stdexcept>

#include <sys/resource.h>
#include <unistd.h>

#include "engine/core/Clock.h"
#include "engine/core/Text.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/Surface.h"
#include "engine/scene/Director.h"
#include "game/config/DataConfig.h"
#include "game/data/level/GameData.h"
#include "game/data/player/CareerData.h"
#include "game/data/player/DataManager.h"
#include "game/data/player/LevelData.h"
#include "game/data/player/UserData.h"
#include "game/home/BuildMainLayer.h"
#include "game/level/GameLayer.h"
#include "game/platform/TAEvents.h"
#include "host/desktop/Environment.h"
#include "tools/gametool/Command.h"
#include "tools/gametool/Jobs.h"
#include "tools/gametool/bot/Bot.h"
#include "tools/gametool/drawing/LevelDrawing.h"
#include "tools/gametool/session/Career.h"
#include "tools/gametool/session/LevelRun.h"

namespace gametool {
namespace {

constexpr int kOpenedLevel = 777;

class Stopwatch {
public:
    double milliseconds() const { return std::chrono::duration<double, std::milli>(Clock::now() - start).count(); }

private:
    using Clock = std::chrono::steady_clock;
    Clock::time_point start = Clock::now();
};

struct Frames {
    std::vector<double> wholeMs, logicMs, drawCalls;
};

double quantile(std::vector<double> values, double share) {
    std::ranges::sort(values);
    return values.at(static_cast<std::size_t>(share * (values.size() - 1)));
}

double median(const std::vector<double>& values) { return quantile(values, 0.5); }

/// Draws and times every step that `act` takes.
Frames film(Session& session, const std::function<void()>& act) {
    Frames frames;
    session.wrapSteps([&](const std::function<void()>& step) {
        const Stopwatch watch;
        step();
        session.getHost().draw();
        const Renderer::Stats& stats = Surface::current()->getRenderer().getStats();
        frames.logicMs.push_back(watch.milliseconds() - stats.glSeconds * 1000);
        frames.drawCalls.push_back(stats.drawCalls);
        Surface::current()->finish();
        frames.wholeMs.push_back(watch.milliseconds());
    });
    act();
    session.wrapSteps(nullptr);
    return frames;
}

double millisecondsSinceProcessStart() {
    constexpr int kStartTimeAfterName = 20;
    std::string stat;
    std::getline(std::ifstream("/proc/self/stat"), stat);
    const double ticks = parseNumber(split(stat.substr(stat.rfind(')') + 1), ' ').at(kStartTimeAfterName)).value_or(0);
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6 - ticks * 1000 / sysconf(_SC_CLK_TCK);
}

/// The start-up sequence ends by building the home scene, all within the step that first has a player.
double measureStartUp(Session& session) {
    double builtAt = 0;
    session.wrapSteps([&](const std::function<void()>& step) {
        step();
        if (builtAt > 0) return;
        const auto isLaunch = [](const JavaCall& call) { return call.method == "appLaunch"; };
        if (std::ranges::any_of(session.getJavaCalls(), isLaunch)) builtAt = millisecondsSinceProcessStart();
        session.getHost().draw();
    });
    session.launch();
    session.wrapSteps(nullptr);
    return builtAt;
}

Scene* fourBlendedPictures() {
    auto* scene = make<Scene>();
    for (int i = 0; i < 4; ++i) {
        Pixels pixels = Pixels::blank(720, 1280);
        std::ranges::fill(pixels.bytes, 100 + i);
        scene->addChildAt(make<Sprite>(make<Texture>(std::move(pixels))), winCenter());
    }
    return scene;
}

Frames filmHome(Session& session) {
    RoomData& room = moveIntoRoom(2);
    furnishRoom(room);
    session.show([&] {
        return BuildMainLayer::scene(0, DataManager::currentUser()->getCareerData()->getBuilding(1)->getRoom(1));
    });
    session.wait(2);
    return film(session, [&] {
        for (int i = 0; i < 4; ++i)
            session.drag(winSize().at(i % 2 ? 0.2f : 0.8f, 0.3f), winSize().at(i % 2 ? 0.8f : 0.2f, 0.3f), 1);
    });
}

double measureLevelOpening() {
    const PoolScope pool;
    const Stopwatch watch;
    LevelData* record = DataManager::currentUser()->getLevelData(kOpenedLevel);
    if (!record->getLevelCfg()) throw std::runtime_error(format("there is no level %d", kOpenedLevel));
    GameLayer::scene(make<GameData>(record, make<TAEventLevel>(TALevelType::Normal, kOpenedLevel)));
    return watch.milliseconds();
}

/// Full of covers and obstacles, with special pairs to fire and moves to spare for the last bonus.
LevelCfg* busyLevel() {
    return drawLevel({.pages = {{.board = "?   ?   ?   ?   ?   ?   ?   ?   ?\n"
                                          "?   *   *   ?   N   ?   -   *   ?\n"
                                          "?   ?   ?   ?   ?   ?   ?   ?   ?\n"
                                          "?+~ ?+~ O   ?   @   |   O   ?+~ ?+~\n"
                                          "?+~ ?+~ ?   N   ?   N   ?   ?+~ ?+~\n"
                                          "?   ^   ^   ?   ?   ?   -   |   ?\n"
                                          "C   ?   ?   ?   ?   ?   ?   ?   C\n"
                                          "C   C   ?   @   ^   ?   ?   C   C\n"
                                          "C   C   C   C   C   C   C   C   C"}},
                      .guests = {{TargetCollectType::Chocolate, 15}, {TargetCollectType::RedCandy, 90}},
                      .moves = 35});
}

Frames filmLevel(Session& session) {
    startLevel(session, busyLevel());
    return film(session, [&] {
        if (playOnScreen(session).outcome != Outcome::Won)
            throw std::runtime_error("the bot did not win the busy level");
    });
}

double measureSimulation() {
    Session session;
    session.start();
    double gameSeconds = 0;
    const Stopwatch watch;
    for (int level = 50; level <= 1550; level += 50) {
        gameSeconds += playLevel(session, DataConfig::shareInstance()->getLevelCfg(level)).gameSeconds;
    }
    return gameSeconds * 1000 / watch.milliseconds();
}

double peakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024.0;
}

class BenchCommand : public Command {
    int run() override {
        host::requireAssets();
        measureWithGraphics();
        note("sim_speed", measureSimulation());
        note("peak_mb", peakMegabytes());
        requireNoMissingAssets();
        std::printf("{%s}\n", members.c_str());
        return 0;
    }

    void measureWithGraphics() {
        Session session({.graphics = true});
        note("startup_ms", measureStartUp(session));
        note("home_frame_ms", median(filmHome(session).wholeMs));
        note("level_open_ms", measureLevelOpening());

        const Frames level = filmLevel(session);
        note("level_frame_ms", median(level.wholeMs));
        note("level_frame_p99_ms", quantile(level.wholeMs, 0.99));
        note("logic_ms", median(level.logicMs));
        note("draw_calls", median(level.drawCalls));

        session.show(fourBlendedPictures);
        note("floor_ms", median(film(session, [&] { session.wait(3); }).wholeMs));
    }

    void note(const char* key, double value) {
        members += format("%s\"%s\": %.4g", members.empty() ? "" : ", ", key, value);
        std::fprintf(stderr, "bench: %s\n", key);
    }

    std::string members;
};

Registered<BenchCommand> command("bench", "Measures frames, start-up, memory and the speed of play, at 720x1280");

}  // namespace
}  // namespace gametool
