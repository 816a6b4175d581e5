#pragma once

#include <random>

#include "tools/gametool/session/Session.h"

namespace gametool {

/// Does to the game whatever a careless player and a flaky phone could. The seed decides everything, also where the
/// player stands at the start. What the game must not allow is thrown.
class Monkey {
public:
    explicit Monkey(int seed, const std::string& pictureFolder = {});

    void run(int events);

private:
    int between(int low, int high) { return low + static_cast<int>(dice() % (high - low + 1)); }
    bool chance(int percent) { return between(1, 100) <= percent; }
    Vec2 anywhere();

    void settlePlayer();
    void doSomething();
    void checkBalances() const;
    void findAWayOut();

    void tapAButton();
    void tapAnywhere() { session.tap(anywhere()); }
    void tapTwice();
    void drag();
    void pressBack() { session.pressBack(); }
    void playSomeMoves();
    void idle() { session.wait(between(1, 6)); }
    void changeAnswers();
    void callBackOutOfTurn();
    void jumpInTime();
    void visitBackground();
    void changeLanguage();
    void killAndRestart();

    const int seed;
    const std::string pictureFolder;
    /// Apart from the game's generator, which the game may draw from as it likes.
    std::mt19937 dice;
    Session session;
};

}  // namespace gametool
