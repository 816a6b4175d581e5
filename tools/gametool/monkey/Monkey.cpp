#include "tools/gametool/monkey/Monkey.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Clock.h"
#include "engine/core/Text.h"
#include "engine/io/Files.h"
#include "engine/scene/Director.h"
#include "engine/scene/MenuItem.h"
#include "game/board/CandyLayer.h"
#include "game/board/GameController.h"
#include "game/data/player/AppInfo.h"
#include "game/data/player/DataManager.h"
#include "game/data/player/PropData.h"
#include "game/data/player/UserData.h"
#include "game/platform/HostCalls.h"
#include "game/ui/AutoLocalizeLabel.h"
#include "tools/gametool/Jobs.h"
#include "tools/gametool/bot/Bot.h"
#include "tools/gametool/session/Career.h"
#include "tools/gametool/session/Saves.h"
#include "tools/gametool/session/Selector.h"
#include "vantrel2d/service/VLEventCenter.h"
#include "vantrel2d/service/VLLanguageManager.h"
#include "vantrel2d/ui/VLAlertBase.h"

namespace gametool {
namespace {

using host::Answers;

constexpr int kEventsBetweenEscapes = 250;
constexpr int kEscapeAttempts = 1500;
constexpr int kHour = 3600;
constexpr Size kFrames[] = {{720, 1280}, {1080, 2340}, {720, 1280}, {1536, 2048}};

struct Standing {
    int leastLevel, greatestLevel;
    int leastRoom, greatestRoom;
};
/// Beside a new player: one who has just met all the features, and one who is far along.
constexpr Standing kStandings[] = {{35, 35, 1, 2}, {200, 1500, 3, 26}};

void collectButtons(Node& node, std::vector<Node*>& buttons) {
    if (!node.isVisible()) return;
    const auto* item = dynamic_cast<MenuItem*>(&node);
    if (item && item->isEnabled() && Rect({}, winSize()).contains(node.getWorldBoundingBox().center()))
        buttons.push_back(&node);
    for (const auto& child : node.getOwnChildren()) collectButtons(*child, buttons);
}

bool isBoardWaiting(Session& session) {
    if (director().isChangingScene() || session.getRoot() != director().getRunningScene()) return false;
    const CandyLayer* board = GameController::sharedInstance()->getPlayingCandyLayer();
    return board && board->isRunning() && board->isAtRestAndTakingInput();
}

}  // namespace

Monkey::Monkey(int seed, const std::string& pictureFolder)
    : seed(seed),
      pictureFolder(pictureFolder),
      dice(seed),
      session({.frame = kFrames[seed % std::size(kFrames)],
               .graphics = !pictureFolder.empty(),
               .seed = static_cast<std::uint32_t>(seed)}) {}

void Monkey::run(int events) {
    settlePlayer();
    session.launch();
    for (int event = 1; event <= events; ++event) {
        try {
            doSomething();
            if (event % kEventsBetweenEscapes == 0 || event == events) findAWayOut();
            if (director().isQuitRequested()) session.launch();
            checkBalances();
            requireNoMissingAssets();
        } catch (const std::exception& error) {
            if (!pictureFolder.empty() && session.isRunning())
                session.savePicture(format("%s/monkey-%d.png", pictureFolder.c_str(), seed));
            throw std::runtime_error(format("event %d: %s", event, error.what()));
        }
    }
}

void Monkey::settlePlayer() {
    const int kind = seed % (std::ssize(kStandings) + 1);
    if (kind == 0) return;
    const Standing& standing = kStandings[kind - 1];
    session.start();
    UserData& user = *DataManager::currentUser();
    user.setUnlockLevel(between(standing.leastLevel, standing.greatestLevel));
    user.setFirstPlayGame(false);
    user.addCoin(between(0, 3000));
    user.addSilver(between(0, 60000));
    DataManager::sharedAppInfo()->setIsGDPR(true);
    moveIntoRoom(between(standing.leastRoom, standing.greatestRoom));
    if (chance(30)) session.getAnswers().remoteConfig["levelplayon_new"] = "false";
    if (chance(20)) session.getAnswers().remoteConfig["latest_client_version"] = "9.0.0";
}

void Monkey::doSomething() {
    static constexpr std::pair<int, void (Monkey::*)()> kEventsPerThousand[] = {
        {480, &Monkey::tapAButton},  {110, &Monkey::tapAnywhere},   {50, &Monkey::tapTwice},
        {100, &Monkey::drag},        {50, &Monkey::pressBack},      {70, &Monkey::playSomeMoves},
        {60, &Monkey::idle},         {25, &Monkey::changeAnswers},  {25, &Monkey::callBackOutOfTurn},
        {14, &Monkey::jumpInTime},   {8, &Monkey::visitBackground}, {4, &Monkey::changeLanguage},
        {4, &Monkey::killAndRestart}};
    int draw = between(0, 999);
    for (const auto& [share, event] : kEventsPerThousand) {
        if ((draw -= share) >= 0) continue;
        (this->*event)();
        break;
    }
    // Often the next event comes before the screen has finished answering this one.
    for (int steps = chance(40) ? between(0, 6) : between(10, 60); steps > 0; --steps) session.step();
}

void Monkey::checkBalances() const {
    const UserData& user = *DataManager::currentUser();
    const auto isOverdrawn = [](const auto& entry) { return entry.second->getNumber() < 0; };
    if (user.getCoin() < 0 || user.getSilver() < 0 || user.getLives() < 0 ||
        std::ranges::any_of(user.getAllProps(), isOverdrawn)) {
        throw std::runtime_error("a balance is below zero");
    }
}

/// From anywhere in the game, input alone must lead to another scene: from the home into a level, or out of one.
void Monkey::findAWayOut() {
    session.getAnswers().video = Answers::Video::Complete;
    session.waitUntil([] { return !director().isChangingScene(); });
    const WeakPtr<Scene> start = director().getRunningScene();
    for (int attempt = 0; attempt < kEscapeAttempts; ++attempt) {
        if (director().getRunningScene() != start.get()) return;
        // Quitting is no way out, and a player without lives just waits.
        if (director().isQuitRequested()) return session.launch();
        if (DataManager::currentUser()->getLives() == 0) session.skipTime(kHour);
        const int draw = between(1, 10);
        draw <= 6   ? tapAButton()
        : draw <= 7 ? tapAnywhere()
        : draw <= 8 ? drag()
        : draw <= 9 ? playSomeMoves()
                    : pressBack();
        session.wait(0.5);
    }
    throw std::runtime_error("no input leaves this screen:\n" + outline(*session.getRoot()));
}

Vec2 Monkey::anywhere() {
    const float x = between(0, 1000) / 1000.f;
    return winSize().at(x, between(0, 1000) / 1000.f);
}

void Monkey::tapAButton() {
    Node* scope = session.getRoot();
    const auto dialogs = scope->getChildren<VLAlertBase>();
    if (!dialogs.empty() && chance(85)) scope = dialogs.back();
    std::vector<Node*> buttons;
    collectButtons(*scope, buttons);
    if (buttons.empty()) return tapAnywhere();
    session.tap(buttons[between(0, std::ssize(buttons) - 1)]->getWorldBoundingBox().center());
}

void Monkey::tapTwice() {
    tapAButton();
    tapAButton();
}

void Monkey::drag() {
    const Vec2 from = anywhere();
    const Vec2 to = chance(50) ? anywhere() : from + Vec2(50, 0).rotated(toRadians(90.f * between(0, 3)));
    session.drag(from, to, between(1, 20) * kStepSeconds);
}

void Monkey::playSomeMoves() {
    if (!isBoardWaiting(session)) return;
    PlayOptions options{.strategy = chance(25) ? Strategy::Losing : Strategy::Greedy,
                        .seed = static_cast<std::uint32_t>(dice())};
    if (chance(50)) options.stopAfterMoves = between(1, 6);
    // The bot also reports a board under a dialog as stuck, so that is left for `findAWayOut` to judge.
    playOnScreen(session, options);
}

void Monkey::changeAnswers() {
    Answers& answers = session.getAnswers();
    answers.video = chance(50) ? Answers::Video::Complete
                               : Answers::Video(between(0, static_cast<int>(Answers::Video::Unavailable)));
    answers.purchase = Answers::Purchase(between(0, static_cast<int>(Answers::Purchase::Fail)));
    answers.timeService = chance(75);
}

void Monkey::callBackOutOfTurn() {
    using namespace hostcalls;
    switch (between(0, 9)) {
        case 0: return adVideoCompleted(1);
        case 1: return adVideoDidDismiss(1);
        case 2: return adVideoDidShowFailed(1);
        case 3: return adVideoDidCache(1);
        case 4: return adInterstitialDidDismiss(1);
        case 5: return adConsentDidObtain();
        case 6: return firebaseConfigUpdateCompleted(chance(50));
        case 7: return purchaseFailed("unknown", between(0, 9));
        case 8: return updateAllPricesFailed();
        default: return session.getHost().getBilling().deliverLastOrder();
    }
}

void Monkey::jumpInTime() {
    const int seconds = chance(50) ? between(1, kHour) : between(kHour, 50 * kHour);
    if (chance(60)) return session.skipTime(seconds);
    clocks::setWall(clocks::wall() + (chance(50) ? seconds : -seconds));
}

void Monkey::visitBackground() {
    session.getHost().setInBackground(true);
    if (chance(50)) jumpInTime();
    if (chance(30)) callBackOutOfTurn();
    session.getHost().setInBackground(false);
}

void Monkey::changeLanguage() {
    auto* languages = VLLanguageManager::sharedInstance();
    const auto& supported = languages->getAllSupportLanguage();
    languages->setCurrentGameLanguage(supported[between(0, std::ssize(supported) - 1)]);
    VLEventCenter::sharedInstance()->postEvent(kNotificationChangeLanguage);
}

void Monkey::killAndRestart() {
    // A kill would otherwise get the player out of every trap unnoticed.
    if (chance(50)) findAWayOut();
    const std::string folder = files::writablePath();
    session.kill();
    if (const auto damaged = damagedSaves(folder); !damaged.empty())
        throw std::runtime_error(damaged.front() + " does not load");
    session.launch();
}

}  // namespace gametool
