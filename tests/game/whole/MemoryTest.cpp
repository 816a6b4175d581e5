#include <gtest/gtest.h>
#include <malloc.h>

#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "game/data/player/DataManager.h"
#include "game/data/player/LevelData.h"
#include "game/data/player/UserData.h"
#include "game/home/BuildMainLayer.h"
#include "tools/gametool/bot/Bot.h"
#include "tools/gametool/session/HomeRun.h"
#include "tools/gametool/session/Savings.h"

extern "C" std::size_t __sanitizer_get_current_allocated_bytes();

namespace gametool {
namespace {

long bytesInUse() {
#ifdef __SANITIZE_ADDRESS__
    return __sanitizer_get_current_allocated_bytes();
#else
    const auto heap = mallinfo2();
    return heap.uordblks + heap.hblkhd;
#endif
}

/// The fonts remember a limited number of texts. New numbers and times would fill them slowly, and hide a small leak.
void rewind(double time) {
    clocks::setWall(time);
    rng::seed(1);
    fillPiggyBank(0);
    UserData& user = *DataManager::currentUser();
    user.addSilver(-user.getSilver());
    user.addCoin(-user.getCoin());
    user.addLife(kMaxLives - user.getLives());
    user.setUnlockLevel(kSettledLevel);
    user.getLevelData(kSettledLevel)->setLevelStars(0);
}

/// The three ways back from a level take turns: a win, a loss, and leaving before the first move.
void visitTheLevel(Session& session, int round) {
    session.tap("start");
    session.tap("play");
    session.waitFor("GameLayer");

    if (round % 3 == 0) {
        ASSERT_EQ(playOnScreen(session, {.surplusMoves = 500}).outcome, Outcome::Won);
    } else if (round % 3 == 1) {
        ASSERT_EQ(playOnScreen(session, {.strategy = Strategy::Losing}).outcome, Outcome::Lost);
    } else {
        playOnScreen(session, {.stopAfterMoves = 0});
        session.pressBack();
        session.tap("quit");
    }
    const auto isHome = [] { return findHome() && findHome()->isIdle(); };
    for (int presses = 0; !session.waitUntil(isHome, 3); ++presses) {
        ASSERT_LT(presses, 20) << "no way home in round " << round;
        if (session.find("WinAlert"))
            session.tap("continue");
        else if (session.find("PlayOnAlert"))
            session.tap("PlayOnAlert>close");
        else
            session.pressBack();
    }
    session.forgetJavaCalls();
}

TEST(WholeGame, GoingToALevelAndHomeAHundredTimesDoesNotGrowMemory) {
    // By then every dialog on the way has filled the caches.
    constexpr int kFirstRounds = 18;
    // One lost node in each round would be more.
    constexpr long kAllowance = 24 * 1024;

    Session session;
    session.getAnswers().timeService = false;
    openHome(session);
    const double start = clocks::wall();
    long settled = 0;
    for (int round = 1; round <= kFirstRounds + 102; ++round) {
        rewind(start);
        ASSERT_NO_FATAL_FAILURE(visitTheLevel(session, round));
        if (round == kFirstRounds) settled = bytesInUse();
    }
    EXPECT_LT(bytesInUse() - settled, kAllowance);
}

}  // namespace
}  // namespace gametool
