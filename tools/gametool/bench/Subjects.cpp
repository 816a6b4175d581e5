/*
 * Sets up the three scenes that the benchmark films and proves that each shows what it should.
 * Preparation happens before shoot, so it stays out of the timing, and the demands are checked
 * during the film or right after it. Unmet demands are thrown, since a figure for the wrong scene
 * would look as good as any other. The busy level is built anew for each special pair and once
 * more for the whole game.
 */
#include "tools/gametool/bench/Subjects.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Random.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "game/board/GameController.h"
#include "game/data/level/GameData.h"
#include "game/data/player/CareerData.h"
#include "game/data/player/DataManager.h"
#include "game/data/player/UserData.h"
#include "game/home/BuildMainLayer.h"
#include "game/home/room/BuildRoomLayer.h"
#include "game/level/GameLayer.h"
#include "tools/gametool/bot/Bot.h"
#include "tools/gametool/drawing/LevelDrawing.h"
#include "tools/gametool/session/Career.h"
#include "tools/gametool/session/HomeRun.h"
#include "tools/gametool/session/LevelRun.h"

namespace gametool {
namespace {

constexpr int kFloorPictures = 4;
constexpr double kFloorSeconds = 4;
constexpr int kRoomDrags = 6;
// Both the number dealt to the busy level and the number that filmLevel checks against after a
// swap.
constexpr int kMoves = 35;
// With fewer moves left over, the last bonus would be too short to stand for a busy one.
constexpr int kLeastBonusMoves = 10;

/// Full of covers and obstacles, with special pairs to fire and moves to spare for the last bonus.
constexpr char kBusyBoard[] = R"(
    ?   ?   ?   ?   ?   ?   ?   ?   ?
    ?   *   *   ?   N   ?   -   *   ?
    ?   ?   ?   ?   ?   ?   ?   ?   ?
    ?+~ ?+~ O   ?   @   |   O   ?+~ ?+~
    ?+~ ?+~ ?   N   ?   N   ?   ?+~ ?+~
    ?   ^   ^   ?   ?   ?   -   |   ?
    C   ?   ?   ?   ?   ?   ?   ?   C
    C   C   ?   @   ^   ?   ?   C   C
    C   C   C   C   C   C   C   C   C)";
/// The left cell of each pair on it.
constexpr Cell kPairs[] = {{1, 1}, {1, 6}, {3, 4}, {5, 1}, {5, 6}, {7, 3}};

void require(bool condition, const char* complaint) {
    if (!condition) throw std::runtime_error(complaint);
}

// Returns the data of the new run, which the caller reads to see what became of its swaps.
GameData& startBusyLevel(Session& session) {
    // The level of the previous pair is still open here, and is left before its scene is replaced.
    if (GameLayer* previous = rules().getCurrentGamelayer()) previous->exitGame(false);
    session.show([] { return make<Scene>(); });
    // Has to come before the level is drawn and started, so that the random choices made there
    // repeat from one run to the next.
    rng::seed(1);
    LevelCfg* level = drawLevel({.pages = {{.board = kBusyBoard}},
                                 .guests = {{TargetCollectType::Chocolate, 15}, {TargetCollectType::RedCandy, 50}},
                                 .moves = kMoves});
    GameData& run = *startLevel(session, level)->getGameData();
    session.wait(1);  // for the target banner to go
    return run;
}

}  // namespace

void filmFloor(Session& session, Film& film) {
    session.show([] {
        auto* scene = make<Scene>();
        const Size frame = SessionOptions().frame;
        for (int i = 0; i < kFloorPictures; ++i) {
            Pixels pixels = Pixels::blank(frame.width, frame.height);
            // Fills every byte of a picture with one value, 100 to 103, so that each of the four
            // differs from the others.
            std::ranges::fill(pixels.bytes, 100 + i);
            // The picture has the size of the frame in pixels and is stretched over the window in
            // the game's own units.
            scene->addChildAt(make<Sprite>(make<Texture>(std::move(pixels))), winCenter())->setContentSize(winSize());
        }
        return scene;
    });
    film.shoot([&] { session.wait(kFloorSeconds); });
}

void filmHome(Session& session, Film& film) {
    settlePlayer();
    // With the next room under way, the finished one has nothing to celebrate.
    moveIntoRoom(2);
    CareerData& career = *DataManager::currentUser()->getCareerData();
    session.show([&] { return BuildMainLayer::scene(0, career.getBuilding(career.getCurrentBuildID())->getRoom(1)); });
    // Whatever plays while the screen comes in would otherwise be filmed along with the room.
    waitUntilHomeIsIdle(session);

    const BuildMainLayer& home = *findHome();
    const Node& picture = *home.getRoomLayer()->getRoomBgLayer()->getContainer();
    Vec2 lastPosition = picture.getPosition();
    int frames = 0, movingFrames = 0;
    const auto dragToAndFro = [&] {
        Vec2 from = winSize().at(0.2f, 0.4f), to = winSize().at(0.8f, 0.4f);
        // The ends are swapped after each drag, so the next one sets out from where the last one
        // stopped and the room comes back.
        for (int i = 0; i < kRoomDrags; ++i, std::swap(from, to)) session.drag(from, to, 1);
    };
    film.shoot(dragToAndFro, [&] {
        // The pointers are compared first, so the old layer is not asked anything once another has
        // taken its place.
        require(findHome() == &home && !home.isAlertDisplay(), "something has come over the room");
        ++frames;
        // The exchange stores the new position and returns the one of the frame before, so this
        // counts the frames in which the picture moved.
        movingFrames += std::exchange(lastPosition, picture.getPosition()) != picture.getPosition();
    });
    // Of 360 frames, at least 271 must have moved. A film without frames fails as well, since 0 is
    // not more than 0.
    require(movingFrames > frames * 3 / 4, "the room does not scroll");
}

void filmLevel(Session& session, Film& film) {
    // Firing a pair changes the board around it, so each one gets a fresh board with the others
    // still in place.
    for (const Cell left : kPairs) {
        const GameData& run = startBusyLevel(session);
        film.shoot([&] {
            swapCells(session, left, {left.row, left.col + 1});
            waitUntilPlaying(session);
        });
        // A swap that counts costs one move, leaving 34 of 35. If all 35 are left, the swap was
        // refused and the film shows an idle board.
        require(run.getMoves() == kMoves - 1, "a special pair did not fire");
    }

    // Keeps a hold of its own on the run, because the check reads it on every step until the game
    // is over.
    const RefPtr run(&startBusyLevel(session));
    bool hadBonus = false;
    film.shoot(
        [&] { require(playOnScreen(session).outcome == Outcome::Won, "the bot did not win the busy level"); },
        [&] { hadBonus |= run->getGameStatus() == GameStatus::LastBonus && run->getMoves() >= kLeastBonusMoves; });
    require(hadBonus, "the busy level had too few moves left for the last bonus");
}

}  // namespace gametool
