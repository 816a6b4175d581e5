// The dialogs round a level, each in its states and in the three difficulties.

#include "engine/core/Text.h"
#include "game/config/LevelCfg.h"
#include "game/data/level/GameData.h"
#include "game/data/player/DataManager.h"
#include "game/data/player/LevelData.h"
#include "game/data/player/PropData.h"
#include "game/data/player/UserData.h"
#include "game/dialogs/level/BeginLevelAlert.h"
#include "game/dialogs/level/ExitGameAlert.h"
#include "game/dialogs/level/FailAlert.h"
#include "game/dialogs/level/OutOfMovesAlert.h"
#include "game/dialogs/level/PlayOnAlert.h"
#include "game/dialogs/level/WinAlert.h"
#include "game/level/GameLayer.h"
#include "game/platform/AdManager.h"
#include "tools/gametool/drawing/LevelDrawing.h"
#include "tools/gametool/session/LevelRun.h"
#include "tools/gametool/tour/Tour.h"

namespace gametool {
namespace {

using enum LevelDifficulty;
using enum TargetCollectType;

/// Late enough for every booster and every video.
constexpr int kLateLevel = 127;
/// Before the boosters, and without a tutorial.
constexpr int kEarlyLevel = 7;
/// Until a video has ended and been rewarded.
constexpr double kVideoSeconds = 4;

/// The harder it is, the more it asks for.
LevelCfg* levelOf(LevelDifficulty difficulty, int number = kLateLevel) {
    LevelDrawing drawing{.pages = {{.board = "???????\n???????\n???????\n???????\n???????\n???????\n???????"}},
                         .guests = {{RedCandy, 58}, {BlueCandy, 145}, {GreenCandy, 20}, {YellowCandy, 9}},
                         .stars = {1000, 3000, 6000}};
    drawing.id = number;
    // Keeps guests from the front of the list: a difficulty of value 1 keeps two and one of value
    // 3 keeps all four. A higher value would add blank guests.
    drawing.guests.resize(1 + static_cast<int>(difficulty));
    LevelCfg* level = drawLevel(drawing);
    level->setLevelDifficulty(difficulty);
    return level;
}

/// Shows one dialog after another over a running level.
class Stage {
public:
    // The level started here is only the background. The dialogs get run data of their own, so
    // their difficulty and silver need not match it.
    explicit Stage(Tour& tour, int level = kLateLevel) : tour(tour), scene(startLevel(tour, levelOf(Normal, level))) {
        UserData* user = DataManager::currentUser();
        user->addCoin(2450);
        user->addSilver(600);
    }

    void offerVideos(bool available) {
        tour.getAnswers().video = available ? host::Answers::Video::Complete : host::Answers::Video::Unavailable;
        // The new answer has to be in place before a video is asked for, and the second after it
        // gives the answer time to arrive.
        AdManager::prepareAdVideo();
        tour.wait(1);
    }

    static GameData* run(LevelDifficulty difficulty, int silver = 0, int playOnCount = 0) {
        // Builds a run that no scene is playing, so a dialog can be shown in a state that would
        // take long to reach by play.
        auto* run = make<GameData>(make<LevelData>(levelOf(difficulty)));
        run->setSilver(silver);
        run->setPlayOnCount(playOnCount);
        return run;
    }

    void show(AlertBase* dialog, const std::string& name, double seconds = 1.2) {
        // The last dialog is taken off directly, without its close button, so nothing that closing
        // would set off gets into the next picture. For the first dialog there is none to remove.
        if (AlertBase* last = AlertBase::shownIn(scene)) last->removeFromParent();
        dialog->showInNode(scene);
        look(name, seconds);
    }

    void tap(const std::string& button, const std::string& name, double seconds = 0.6) {
        // Works on the dialog that is already up, so its state carries on from one picture to the
        // next.
        tour.tap(button);
        look(name, seconds);
    }

    void look(const std::string& name, double seconds) {
        tour.wait(seconds);
        tour.picture(name);
    }

private:
    Tour& tour;
    GameLayer* scene;
};

BeginLevelAlert* begin(LevelDifficulty difficulty, int number = kLateLevel) {
    // The number defaults to the late level; a stage on another level has to pass its own here
    // too.
    return make<BeginLevelAlert>(make<LevelData>(levelOf(difficulty, number)));
}

const TourStop kBegin("dialogs", "begin", [](Tour& tour) {
    Stage stage(tour);
    UserData* user = DataManager::currentUser();
    // Two of this booster are added before the dialog is made, for the choice that the tap below
    // makes.
    user->getPropData(BoostID::RandomSpecials)->addNumber(2);
    stage.offerVideos(false);
    stage.show(begin(Normal), "begin");
    stage.tap("booster1", "begin-chosen");
    // The player's data outlives the dialogs, so this gift shows in the very hard one and stays
    // for those that follow.
    user->getPropData(BoostID::SuperCake)->rewardUnlimit(1800);
    stage.show(begin(Hell), "begin-very-hard");
    // Videos are switched on before the next dialog is built, so that it can offer one.
    stage.offerVideos(true);
    stage.show(begin(Hard), "begin-hard-video");
    // A second longer than the video itself, so that the dialog has time to show the reward.
    stage.tap("watch", "begin-free-booster", kVideoSeconds + 1);
});

const TourStop kBeginEarly("dialogs", "early", [](Tour& tour) {
    Stage stage(tour, kEarlyLevel);
    stage.show(begin(Normal, kEarlyLevel), "early");
    stage.tap("booster1", "early-locked");
    BeginLevelAlert* titled = begin(Normal, kEarlyLevel);
    // Done before the dialog is shown, so its first picture has the other title already.
    titled->reloadLevelTitle();
    stage.show(titled, "early-picture-title");
});

const TourStop kTutorial("dialogs", "tutorial", [](Tour& tour) {
    // The level is read from the booster itself, so the stop still meets the tutorial if the
    // unlock level changes.
    const int level = DataManager::currentUser()->getPropData(BoostID::RandomSpecials)->getUnlockLevel();
    // The temporary stage lives until the end of this statement, which includes the wait and the
    // picture.
    Stage(tour, level).show(begin(Normal, level), "tutorial", 3);
});

const TourStop kOlderOffer("dialogs", "moves", [](Tour& tour) {
    Stage stage(tour);
    stage.offerVideos(true);
    stage.show(make<OutOfMovesAlert>(Stage::run(Normal, 120)), "moves-video");
    stage.offerVideos(false);
    // Posts the failure by hand, as no video was started that could report one. The dialog stays
    // the same, and only its state moves on from video to loading to silver.
    VLEventCenter::sharedInstance()->postEvent(kAdVideoCallbackEventDidShowFailed);
    stage.look("moves-loading", 0.5);
    stage.tap("close", "moves-silver");
    for (int count = 0; count <= 4; ++count) {
        // Goes round the difficulty values 1 to 3 while the count rises: counts 0 to 4 get 1, 2,
        // 3, 1 and 2.
        const auto difficulty = static_cast<LevelDifficulty>(1 + count % 3);
        stage.show(make<OutOfMovesAlert>(Stage::run(difficulty, 0, count)), format("moves-%d", count));
    }
});

const TourStop kNewerOffer("dialogs", "playon", [](Tour& tour) {
    Stage stage(tour);
    stage.offerVideos(false);
    stage.show(make<PlayOnAlert>(Stage::run(Normal)), "playon-first");
    // The count is of offers already taken, so 2 stands for the third offer and 4 for the last.
    stage.show(make<PlayOnAlert>(Stage::run(Hard, 0, 2)), "playon-third");
    stage.show(make<PlayOnAlert>(Stage::run(Hell, 0, 4)), "playon-last");
    stage.offerVideos(true);
    stage.show(make<PlayOnAlert>(Stage::run(Hell)), "playon-ladder-very-hard");
    stage.show(make<PlayOnAlert>(Stage::run(Normal)), "playon-ladder");
    // From here on one dialog is kept, and each video watched in it leads to the next picture.
    stage.tap("watch", "playon-video-1", kVideoSeconds);
    stage.offerVideos(false);
    // The same posted failure puts the ladder into its loading state; the next video is offered
    // again only after that picture.
    VLEventCenter::sharedInstance()->postEvent(kAdVideoCallbackEventDidShowFailed);
    stage.look("playon-loading", 0.5);
    stage.offerVideos(true);
    stage.tap("watch", "playon-video-2", kVideoSeconds);
    stage.tap("watch", "playon-video-3", kVideoSeconds);
});

const TourStop kLeave("dialogs", "leave", [](Tour& tour) {
    Stage stage(tour);
    stage.show(make<ExitGameAlert>(Stage::run(Normal)), "leave-unmoved");
    for (const auto& [difficulty, name] : {std::pair(Hard, "leave-hard"), std::pair(Hell, "leave-very-hard")}) {
        GameData* run = Stage::run(difficulty, 120);
        // Set before the dialog is made, so it is built for a run in which a move has been spent;
        // the one above has none.
        run->setIsMoved(true);
        stage.show(make<ExitGameAlert>(run), name);
    }
});

const TourStop kFail("dialogs", "fail", [](Tour& tour) {
    Stage stage(tour);
    // Videos are off for the first two dialogs and come on just before the third, the one that
    // should offer one.
    stage.offerVideos(false);
    stage.show(make<FailAlert>(Stage::run(Normal)), "fail");
    stage.show(make<FailAlert>(Stage::run(Hell)), "fail-very-hard");
    stage.offerVideos(true);
    stage.show(make<FailAlert>(Stage::run(Hard)), "fail-hard-video");
});

const TourStop kWin("dialogs", "win", [](Tour& tour) {
    Stage stage(tour);
    // The scores are chosen against the star limits 1000, 3000 and 6000: 980 stays below the
    // first, 4250 passes two and 128460 passes all three.
    const auto won = [](int score, int silver, int coins) {
        GameData* run = Stage::run(Normal, silver);
        run->setScore(score);
        run->setCoin(coins);
        return make<WinAlert>(run);
    };
    stage.show(won(980, 0, 0), "win-replay", 3);
    stage.show(won(4250, 120, 0), "win-silver", 3);
    // Stops at 1.55 seconds, while the stars are still falling. The next picture is of the same
    // dialog 1.5 seconds later, at about the three seconds the others get.
    stage.show(won(128460, 240, 100), "win-stars-falling", 1.55);
    stage.look("win", 1.5);
    stage.tap("continue", "win-collect", 0.85);
});

}  // namespace
}  // namespace gametool
