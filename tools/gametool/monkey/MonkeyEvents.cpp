// What the careless player and the flaky phone do.

#include <stdexcept>

#include "engine/core/Clock.h"
#include "engine/core/Text.h"
#include "engine/io/Files.h"
#include "engine/scene/Director.h"
#include "engine/scene/MenuItem.h"
#include "game/board/CandyLayer.h"
#include "game/data/level/GameData.h"
#include "game/data/player/DataManager.h"
#include "game/data/player/UserData.h"
#include "game/home/BuildMainLayer.h"
#include "game/home/room/BuildRoomLayer.h"
#include "game/level/GameLayer.h"
#include "game/platform/HostCalls.h"
#include "game/platform/IAPManager.h"
#include "game/platform/IAPProductCfg.h"
#include "game/ui/AlertBase.h"
#include "game/ui/AutoLocalizeLabel.h"
#include "tools/gametool/bot/Bot.h"
#include "tools/gametool/monkey/Monkey.h"
#include "tools/gametool/session/HomeRun.h"
#include "tools/gametool/session/Saves.h"
#include "vantrel2d/service/VLEventCenter.h"
#include "vantrel2d/service/VLLanguageManager.h"

namespace gametool {
namespace {

using host::Answers;

constexpr int kHour = 3600;
constexpr int kSurplusMoves = 60;

// Gathers the enabled buttons whose middle lies in the window, since the middle is where they get
// tapped. An invisible node hides its whole branch; a disabled button is passed over, but its
// children are still searched.
void collectButtons(Node& node, std::vector<Node*>& buttons) {
    if (!node.isVisible()) return;
    const auto* item = dynamic_cast<MenuItem*>(&node);
    if (item && item->isEnabled() && Rect({}, winSize()).contains(node.getWorldBoundingBox().center()))
        buttons.push_back(&node);
    for (const auto& child : node.getOwnChildren()) collectButtons(*child, buttons);
}

// Takes the last child of the root for the front one and looks for a dialog there. An empty root
// has none.
Node* findFrontDialog(Node& root) {
    return root.getOwnChildren().empty() ? nullptr : AlertBase::shownIn(root.getOwnChildren().back());
}

}  // namespace

// Picks one event by its share, runs it and then lets the game go on: for 0 to 6 steps two times
// in five, else for 10 to 60.
void Monkey::doSomething() {
    // The shares must add up to 1000. If they came to less, the highest draws would do nothing.
    static constexpr std::pair<int, void (Monkey::*)()> kEventsPerThousand[] = {
        {342, &Monkey::tapAButton},
        {110, &Monkey::tapAnywhere},
        {50, &Monkey::tapTwice},
        {90, &Monkey::drag},
        {30, &Monkey::flurry},
        {20, &Monkey::holdThroughAnInterruption},
        {50, &Monkey::pressBack},
        {50, &Monkey::headForALevel},
        {60, &Monkey::playSomeMoves},
        {60, &Monkey::workOnTheRoom},
        {40, &Monkey::idle},
        {10, &Monkey::waitForRest},
        {25, &Monkey::changeAnswers},
        {25, &Monkey::callBackOutOfTurn},
        {8, &Monkey::settleAnOldOrder},
        {14, &Monkey::jumpInTime},
        {8, &Monkey::visitBackground},
        {4, &Monkey::changeLanguage},
        {4, &Monkey::restart}};
    int draw = between(0, 999);
    for (const auto& [share, event] : kEventsPerThousand) {
        // The draw loses one share after another until it falls below zero. A draw of 400 becomes
        // 58 after the first share and -52 after the second, so it taps anywhere.
        if ((draw -= share) >= 0) continue;
        (this->*event)();
        break;
    }
    // Often the next event comes before the screen has finished answering this one.
    for (int steps = chance(40) ? between(0, 6) : between(10, 60); steps > 0; --steps) session.step();
}

Vec2 Monkey::anywhere() {
    // Drawn in a statement of its own: two draws among the arguments of one call could come in
    // either order, and the seed alone would not decide the point.
    const float x = between(0, 1000) / 1000.f;
    return winSize().at(x, between(0, 1000) / 1000.f);
}

Vec2 Monkey::aimAtAButton(Node& scope) {
    std::vector<Node*> buttons;
    collectButtons(scope, buttons);
    // Without this, between(0, -1) would take a remainder by zero.
    if (buttons.empty()) return anywhere();
    return buttons[between(0, std::ssize(buttons) - 1)]->getWorldBoundingBox().center();
}

// Mostly stays within the front dialog. One time in ten it chooses from the whole scene, and so
// also tries the buttons behind the dialog.
void Monkey::tapAButton() {
    Node& root = *session.getRoot();
    Node* dialog = findFrontDialog(root);
    session.tap(aimAtAButton(dialog && chance(90) ? *dialog : root));
}

// The second tap aims afresh, so it may go to another button, or to a screen that the first one
// opened.
void Monkey::tapTwice() {
    tapAButton();
    tapAButton();
}

void Monkey::drag() {
    const Vec2 from = anywhere();
    // Either a stroke to a random point or a flick of 50 units along one of the axes, at 0, 90,
    // 180 or 270 degrees.
    const Vec2 to = chance(50) ? anywhere() : from + Vec2(50, 0).rotated(toRadians(90.f * between(0, 3)));
    session.drag(from, to, between(1, 20) * kStepSeconds);
}

/// Taps, flicks and keys that pile up, as they do behind a slow frame.
void Monkey::flurry() {
    // The touches go straight to the host, and the game makes a step after only some of the
    // gestures, so several can fall between two steps.
    host::DesktopHost& host = session.getHost();
    for (int left = between(2, 8); left > 0; --left) {
        Vec2 point = chance(50) ? aimAtAButton(*session.getRoot()) : anywhere();
        host.touch(TouchPhase::Began, point);
        if (chance(40)) {
            const Vec2 stride = Vec2(25, 0).rotated(toRadians(90.f * between(0, 3)));
            // The point itself moves, by 75 units in all, so that the finger is lifted where it
            // last was.
            for (int i = 0; i < 3; ++i) host.touch(TouchPhase::Moved, point += stride);
        }
        host.touch(TouchPhase::Ended, point);
        if (chance(15)) host.pressBack();
        if (chance(30)) session.step();
    }
}

/// The screen may have changed altogether by the time that the finger is lifted.
void Monkey::holdThroughAnInterruption() {
    // One of these comes after the finger has gone down and before it is lifted, so the point was
    // aimed at the screen as it was before.
    static constexpr std::array kInterruptions{&Monkey::pressBack,         &Monkey::idle,
                                               &Monkey::callBackOutOfTurn, &Monkey::settleAnOldOrder,
                                               &Monkey::visitBackground,   &Monkey::jumpInTime};
    Vec2 point = chance(70) ? aimAtAButton(*session.getRoot()) : anywhere();
    session.getHost().touch(TouchPhase::Began, point);
    session.step();
    (this->*kInterruptions[between(0, kInterruptions.size() - 1)])();
    session.wait(between(1, 60) * kStepSeconds);
    // Keeps the new place in point, so that the touch ends or is cancelled there.
    if (chance(30)) session.getHost().touch(TouchPhase::Moved, point = anywhere());
    session.getHost().touch(chance(80) ? TouchPhase::Ended : TouchPhase::Cancelled, point);
    session.step();
}

/// The home has so many dialogs that the levels would get little time.
void Monkey::headForALevel() {
    // The order counts: the first tap may bring up the button that the second name looks for, and
    // the wait gives it time to appear. A name that is not on screen is passed over.
    for (const char* name : {"start", "play"}) {
        const Node* button = session.find(name);
        if (!button) continue;
        session.tap(button->getWorldBoundingBox().center());
        session.wait(0.6);
    }
}

/// Random touches alone would hardly ever finish a level.
void Monkey::playSomeMoves() {
    const GameLayer* level = findLevelInPlay();
    if (!level || level->hasEnded()) return tapAButton();
    // The bot's swipe is one jump, which the board reads differently while a piece beside it is selected.
    if (CandyLayer* board = level->getPlayingCandyLayer()) board->unselectCurrentElement();
    // Read before the bot plays, as the level may be gone by the time that the message needs its
    // number.
    const int levelID = level->getGameData()->getLevelID();
    PlayOptions options{.strategy = chance(35) ? Strategy::Losing : Strategy::Greedy,
                        .seed = static_cast<std::uint32_t>(dice()),
                        .playsBonus = false};
    // Half of the time the bot stops after one to six moves and leaves the level as it stands to
    // the next event. Otherwise it has no such limit, and half of the greedy runs among these get
    // surplus moves, which makes about one run in six.
    if (chance(50)) {
        options.stopAfterMoves = between(1, 6);
    } else if (options.strategy == Strategy::Greedy && chance(50)) {
        options.surplusMoves = kSurplusMoves;
    }
    const PlayResult result = playOnScreen(session, options);
    tally["moves by the bot"] += result.movesUsed;
    // The bot does not know what to do about a dialog that opens while it plays.
    if (result.outcome == Outcome::Stuck && findLevelInPlay())
        throw std::runtime_error(format("level %d is %s", levelID, describe(result).c_str()));
}

/// Nor would they often get from a slot's button through its price to an item.
void Monkey::workOnTheRoom() {
    BuildMainLayer* home = findHome();
    if (!home || home->isAlertDisplay()) return tapAButton();
    // Takes the later step first: a price on screen is tapped, and only without one a button in
    // the room. So repeated events can get from a slot to its price and on to an item.
    if (const Node* price = session.find("SlotDetail")) return session.tap(price->getWorldBoundingBox().center());
    session.tap(aimAtAButton(*home->getRoomLayer()));
}

void Monkey::changeAnswers() {
    Answers& answers = session.getAnswers();
    // Complete gets at least half of the draws. The ranges here end at Unavailable and Fail, so an
    // answer added after either of them would not be drawn.
    answers.video = chance(50) ? Answers::Video::Complete
                               : Answers::Video(between(0, static_cast<int>(Answers::Video::Unavailable)));
    answers.purchase = Answers::Purchase(between(0, static_cast<int>(Answers::Purchase::Fail)));
    answers.timeService = chance(75);
}

// Makes one of ten calls from the host, whether or not the game has asked for anything. The tenth,
// a draw of 9, has the billing deliver its last order.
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

/// The store answers for a purchase that was begun long ago, whatever is on screen now.
void Monkey::settleAnOldOrder() {
    const auto& products = IAPManager::sharedInstance()->getAllProductCfgs();
    // The choice below needs at least one product to draw from.
    if (products.empty()) return;
    const std::string product = products[between(0, std::ssize(products) - 1)]->getProductIdentifier();
    // Half of the orders fail with a number from 0 to 9; the others complete under a made-up order
    // name.
    if (chance(50)) return hostcalls::purchaseFailed(product, between(0, 9));
    hostcalls::purchaseCompleted(product, format("old-%d", between(0, 999'999)), chance(20));
}

void Monkey::jumpInTime() {
    // Half of the jumps last up to an hour, the others from one hour to fifty.
    const int seconds = chance(50) ? between(1, kHour) : between(kHour, 50 * kHour);
    if (chance(60)) return session.skipTime(seconds);
    // Sets the wall clock alone, forward or back, as when a player changes the time on the phone.
    clocks::setWall(clocks::wall() + (chance(50) ? seconds : -seconds));
}

// What comes between the two calls meets a game in the background: a jump in time, a call from the
// host, both or neither.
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
    // Posted after the language is set, so that a listener that asks for it gets the new one.
    VLEventCenter::sharedInstance()->postEvent(kNotificationChangeLanguage);
}

/// By a kill, or as the system ends a game in the background, which must cost the player nothing.
void Monkey::restart() {
    // A restart would otherwise get the player out of every trap unnoticed.
    if (chance(50)) findAWayOut();
    // Asks for the current user afresh at each call, since one call comes before the kill and the
    // other after the next launch.
    const auto possessions = [] {
        const UserData& user = *DataManager::currentUser();
        return std::array{user.getUnlockLevel(), user.getCoin(), user.getSilver()};
    };
    // Three restarts in ten go through the background first, and only these are held to keeping
    // everything. The others are plain kills, which may cost the latest progress.
    const bool saves = chance(30);
    if (saves) session.getHost().setInBackground(true);
    const auto before = possessions();
    // Taken while the game still runs, for the look at its files after the kill.
    const std::string folder = files::writablePath();
    session.kill();
    ++tally[saves ? "restarts" : "kills"];
    // The saves must load after a plain kill too, so this holds for both kinds of restart.
    if (const auto damaged = damagedSaves(folder); !damaged.empty())
        throw std::runtime_error(damaged.front() + " does not load");

    launchImpatiently();
    // Compares value by value. Each may grow, as an order can be settled during the launch, but
    // not shrink: 100 coins before and 130 after pass, 90 do not.
    if (saves && !std::ranges::equal(before, possessions(), std::less_equal()))
        throw std::runtime_error("a level, coins or silver were lost over a restart");
}

void Monkey::launchImpatiently() {
    // The wrapper takes the place of each step of the launch, so it must call the step itself or
    // the game would not move on.
    session.wrapSteps([this](const auto& step) {
        step();
        // An open prompt gets the back key and nothing else in that step.
        if (session.getHost().getPrompts().isOpen()) return session.getHost().pressBack();
        // While the splash screen is up, one step in twenty brings a nuisance: half of the time
        // the back key, else one of the three events below.
        if (!session.find("SplashLayer") || !chance(5)) return;
        static constexpr std::array kNuisances{&Monkey::visitBackground, &Monkey::callBackOutOfTurn,
                                               &Monkey::settleAnOldOrder};
        if (chance(50)) return session.getHost().pressBack();
        (this->*kNuisances[between(0, kNuisances.size() - 1)])();
    });
    session.launch();
    // Takes the wrapper off again, so that the steps after the launch run undisturbed.
    session.wrapSteps(nullptr);
}

}  // namespace gametool
