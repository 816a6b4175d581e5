#pragma once

#include <map>
#include <random>
#include <set>

#include "tools/gametool/session/Session.h"

namespace game {
class GameLayer;
}

namespace gametool {

/// How often each thing happened: "events", "kills", a screen's coming up by its class name.
using Tally = std::map<std::string, int>;

/// Does to the game whatever a careless player and a flaky phone could. The seed decides everything, also where the
/// player stands at the start. What the game must not allow is thrown.
class Monkey {
public:
    /// With a folder, every event is drawn, and a failure leaves its picture there.
    explicit Monkey(int seed, const std::string& pictureFolder = {});

    /// Returns what it met on the way.
    Tally run(int events);

private:
    int between(int low, int high) { return low + static_cast<int>(dice() % (high - low + 1)); }
    bool chance(int percent) { return between(1, 100) <= percent; }
    Vec2 anywhere();

    // Where the player stands at the start (MonkeyPlayer.cpp)

    void choosePlayer();
    void givePossessions();
    void giveHistory();
    void chooseRemoteConfig();

    // What must hold (Monkey.cpp)

    void look();
    void checkBalances() const;
    void checkThatTheBoardSettles();
    void checkThatTheHomeSettles();
    void waitForRest();
    void findAWayOut();

    // The events (MonkeyEvents.cpp)

    void doSomething();
    void tapAButton();
    void tapAnywhere() { session.tap(anywhere()); }
    void tapTwice();
    void drag();
    void flurry();
    void holdThroughAnInterruption();
    void pressBack() { session.pressBack(); }
    void headForALevel();
    void playSomeMoves();
    void workOnTheRoom();
    void idle() { session.wait(between(1, 6)); }
    void changeAnswers();
    void callBackOutOfTurn();
    void settleAnOldOrder();
    void jumpInTime();
    void visitBackground();
    void changeLanguage();
    void restart();
    void launchImpatiently();

    /// The level on screen, unless a dialog, the pause menu, a raised hammer or a prompt of the host holds it up.
    GameLayer* findLevelInPlay();
    /// The middle of one of the buttons below the node, or any point if it has none.
    Vec2 aimAtAButton(Node& scope);

    const int seed;
    const std::string pictureFolder;
    /// Apart from the game's generator, which the game may draw from as it likes.
    std::mt19937 dice;
    Session session;
    Tally tally;
    std::set<std::string> screensInView;
};

}  // namespace gametool
