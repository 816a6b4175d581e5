/*
 * Drives a running game with random events and throws when something breaks that must hold. After
 * each event, look checks the balances and assets and counts the screens that have come up; at
 * intervals, findAWayOut makes sure that the player is not trapped. The checks for rest wait until
 * the board or the home takes input again, and say what holds it up if it does not. The screens in
 * view carry over from one look to the next, so that a screen counts once for each time it
 * appears.
 */
#include "tools/gametool/monkey/Monkey.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Text.h"
#include "engine/scene/Director.h"
#include "game/board/CandyLayer.h"
#include "game/board/GameController.h"
#include "game/data/level/GameData.h"
#include "game/data/player/DataManager.h"
#include "game/data/player/PropData.h"
#include "game/data/player/UserData.h"
#include "game/dialogs/level/PauseLayer.h"
#include "game/dialogs/settings/ExitAlert.h"
#include "game/home/BuildMainLayer.h"
#include "game/level/GameLayer.h"
#include "game/ui/AlertBase.h"
#include "tools/gametool/Jobs.h"
#include "tools/gametool/session/HomeRun.h"
#include "tools/gametool/session/Selector.h"

namespace gametool {
namespace {

constexpr int kEventsBetweenEscapes = 250;
constexpr int kEscapeAttempts = 1500;
/// Long enough for the longest closing bonus.
constexpr double kSecondsToSettle = 180;
constexpr double kSecondsForALife = 3600;
// Seeds go round these, so seed 5 plays on 1080 by 2340. The first size stands here twice and so
// gets half of the seeds.
constexpr Size kFrames[] = {{720, 1280}, {1080, 2340}, {720, 1280}, {1536, 2048}};

// Dialogs are known by the end of their name; any other screen must be listed here to be counted.
bool isScreen(const std::string& name) {
    constexpr std::array kOtherScreens{"BuildMainLayer", "BuildHelpLayer", "ChooseItemsLayer", "ShowBoxBonusLayer",
                                       "ScenarioLayer",  "GameLayer",      "GuideLayer",       "BoosterEffectLayer",
                                       "PigCoinLayer",   "PigBonusLayer"};
    return name.ends_with("Alert") || std::ranges::count(kOtherScreens, name) > 0;
}

}  // namespace

// The one seed sets the frame, the dice and the session's seed, so that a failure can be played
// again. Without a folder for pictures the session does without graphics.
Monkey::Monkey(int seed, const std::string& pictureFolder)
    : seed(seed),
      pictureFolder(pictureFolder),
      dice(seed),
      session({.frame = kFrames[seed % std::size(kFrames)],
               .graphics = !pictureFolder.empty(),
               .seed = static_cast<std::uint32_t>(seed)}) {}

// The last event is followed by a search for a way out, so that short runs get one too: 300 events
// search after 250 and after 300. A failure is thrown on with the number of its event.
Tally Monkey::run(int events) {
    choosePlayer();
    session.launch();
    for (int event = 1; event <= events; ++event) {
        try {
            doSomething();
            look();
            if (event % kEventsBetweenEscapes == 0 || event == events) findAWayOut();
            // An event may have made the game quit, and the next one needs it running.
            if (director().isQuitRequested()) session.launch();
            session.forgetJavaCalls();
            ++tally["events"];
        } catch (const std::exception& error) {
            // An event can fail while the game is killed, and then there is nothing to draw.
            if (!pictureFolder.empty() && session.isRunning())
                session.savePicture(format("%s/monkey-%d.png", pictureFolder.c_str(), seed));
            throw std::runtime_error(format("event %d: %s", event, error.what()));
        }
    }
    return tally;
}

void Monkey::look() {
    if (!pictureFolder.empty()) session.getHost().draw();
    checkBalances();
    requireNoMissingAssets();
    // During a change of scene screensInView stays as it was, so a screen that is there before and
    // after is not counted twice.
    if (director().isChangingScene()) return;

    std::set<std::string> screens;
    const auto note = [&](const Node& node) {
        if (std::string name = className(node); node.isVisible() && isScreen(name)) screens.insert(std::move(name));
    };
    for (const auto& layer : director().getRunningScene()->getOwnChildren()) {
        note(*layer);
        for (const auto& child : layer->getOwnChildren()) note(*child);
    }
    // Adds one only for a screen that the last look did not see, so the old set must be compared
    // before it is replaced.
    for (const std::string& name : screens) tally[name] += !screensInView.contains(name);
    screensInView = std::move(screens);
}

void Monkey::checkBalances() const {
    const UserData& user = *DataManager::currentUser();
    const auto isOverdrawn = [](const auto& entry) { return entry.second->getNumber() < 0; };
    if (user.getCoin() < 0 || user.getSilver() < 0 || user.getLives() < 0 ||
        std::ranges::any_of(user.getAllProps(), isOverdrawn)) {
        throw std::runtime_error(format("a balance is below zero: %d coins, %d silver, %d lives, or a booster",
                                        user.getCoin(), user.getSilver(), user.getLives()));
    }
}

// On null, the wait for the board counts as over, and playSomeMoves taps a button instead.
GameLayer* Monkey::findLevelInPlay() {
    if (director().isChangingScene() || session.getRoot() != director().getRunningScene()) return nullptr;
    GameLayer* level = rules().getCurrentGamelayer();
    if (!level || AlertBase::shownIn(level) || level->getItemInUse() != BoostID::None) return nullptr;
    return std::ranges::any_of(level->getChildren<PauseLayer>(), &PauseLayer::getIsShow) ? nullptr : level;
}

/// Left alone, a level must come to the player's turn or to a dialog. The pause menu would lead out of a frozen one.
void Monkey::checkThatTheBoardSettles() {
    // With no level in play, or with a guide on show, there is nothing to wait for. So when the
    // wait fails, a level is there, and the result of findLevelInPlay can be dereferenced below.
    const auto hasSettled = [this] {
        const GameLayer* level = findLevelInPlay();
        if (!level || level->getIsGuide()) return true;
        return level->isBoardOpen() && level->getPlayingCandyLayer()->isAtRestAndTakingInput();
    };
    if (session.waitUntil(hasSettled, kSecondsToSettle)) return;

    const GameLayer& level = *findLevelInPlay();
    const GameData& run = *level.getGameData();
    std::string message = format("level %d stands still (status %d, %d moves left); it waits for:", run.getLevelID(),
                                 static_cast<int>(run.getGameStatus()), run.getMoves());
    if (const CandyLayer* board = level.getPlayingCandyLayer()) {
        for (const std::string& cause : board->listWaits()) message += " " + cause + ";";
    }
    throw std::runtime_error(message);
}

/// Likewise the home must wake all its buttons and let its counters go on, unless it waits for an answer.
void Monkey::checkThatTheHomeSettles() {
    // A home that is gone, or that shows a dialog, guide, bonus or scenario, counts as settled.
    // Only without these must the buttons be awake and the counters done.
    const auto hasSettled = [this] {
        const BuildMainLayer* home = findHome();
        if (!home || session.getRoot() != director().getRunningScene()) return true;
        if (home->isAlertDisplay() || home->getIsGuide() || home->getIsChooseItemLayerShow()) return true;
        if (home->getShowBoxBonusLayer() || session.find("ScenarioLayer")) return true;
        return home->isIdle() && !DataManager::currentUser()->getIsShowTemp();
    };
    if (session.waitUntil(hasSettled)) return;
    // The wait has failed, so the home is there and one of the last two conditions is unmet. If
    // the buttons are awake, it is the counters.
    throw std::runtime_error(findHome()->isIdle() ? "the home's counters stand still" : "the home's buttons stay off");
}

void Monkey::waitForRest() {
    checkThatTheBoardSettles();
    checkThatTheHomeSettles();
}

/// From anywhere in the game, input alone must lead to another scene: from the home into a level, or out of one.
void Monkey::findAWayOut() {
    waitForRest();
    // Replaces what changeAnswers may have set, and stays in force after the search until that is
    // called again.
    session.getAnswers().video = host::Answers::Video::Complete;
    session.waitUntil([] { return !director().isChangingScene(); });
    // Held weakly, so that the search does not itself keep the old scene alive.
    const WeakPtr<Scene> start = director().getRunningScene();
    // With half a second after each input, the attempts cover at least 750 seconds of play.
    for (int attempt = 0; attempt < kEscapeAttempts; ++attempt) {
        if (director().getRunningScene() != start.get()) return;
        // A request to quit counts as a way out, but the game has to be up again for the next
        // event.
        if (director().isQuitRequested()) return session.launch();
        // After the last level, all that the start button can do is to say so.
        if (DataManager::currentUser()->ifAllLevelPassed() && screensInView.contains("NotEnoughSilverAlert")) return;
        // A player without lives just waits.
        if (DataManager::currentUser()->getLives() == 0) session.skipTime(kSecondsForALife);
        // Half of the inputs are taps on buttons. These five share the other half evenly, a tenth
        // of all inputs each.
        static constexpr std::array kInputs{&Monkey::tapAnywhere, &Monkey::drag, &Monkey::playSomeMoves,
                                            &Monkey::pressBack, &Monkey::headForALevel};
        if (findHome() && dynamic_cast<ExitAlert*>(AlertBase::shownIn(findHome()))) {
            // Quitting is no way out.
            pressBack();
        } else {
            (this->*(chance(50) ? &Monkey::tapAButton : kInputs[between(0, kInputs.size() - 1)]))();
        }
        session.wait(0.5);
        // Checks the balances after each input too, and renews screensInView, which the test for
        // the last level reads.
        look();
        ++tally["inputs in search of a way out"];
    }
    throw std::runtime_error("no input leaves this screen:\n" + outline(*session.getRoot()));
}

}  // namespace gametool
