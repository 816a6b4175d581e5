/*
 * Checks how lives and free boosters change with time, both while the game runs and while it is
 * closed. Time is moved either by advancing the clock or by setting the wall clock, and the data
 * is saved and read again where a period has to outlast a restart.
 */
#include "game/data/player/PropData.h"
#include "tests/support/game/PlayerTest.h"

namespace game {

namespace {

using Lives = PlayerTest;

TEST_F(Lives, GrowBackOneEveryHalfHourAlsoWhileTheGameIsClosed) {
    // After 70 minutes two full half hours give two lives, and the remaining 10 minutes count
    // towards the next. Once the set is full nothing is counted on. A clock set back by 600
    // minutes takes no life away but restarts the count.
    const struct {
        int lives, minutesAway, expectedLives, minutesStillCounted;
    } cases[] = {{2, 29, 2, 29}, {2, 30, 3, 0}, {2, 70, 4, 10}, {4, 125, 5, 0}, {0, 100000, 5, 0}, {1, -600, 1, 0}};
    for (const auto& [lives, minutesAway, expectedLives, minutesStillCounted] : cases) {
        SCOPED_TRACE(minutesAway);
        reinstall();
        // A new player has a full set, so adding this negative difference leaves exactly the
        // wanted number.
        user().addLife(lives - kMaxLives);
        user().resetLifeCoolTime();
        DataManager::saveUserData();
        clocks::setWall(clocks::wall() + minutesAway * 60);
        restart();
        user().checkLives();
        EXPECT_EQ(user().getLives(), expectedLives);
        EXPECT_EQ(clocks::wall() - user().getLifeBeginCoolTime(), minutesStillCounted * 60);
    }
}

TEST_F(Lives, BeyondAFullSetAreKept) {
    // Five and three make eight. Each of the calls that follow could cut this back to a full set
    // and must not.
    user().claimReward(RewardType::Life, 3);
    clocks::advance(kSecondsPerDay);
    user().checkLives();
    user().refillLife();
    user().rewardUnlimitedLivesTime(60);
    EXPECT_EQ(user().getLives(), 8);
}

TEST_F(Lives, UnlimitedTimeFillsThemAddsUpAndRunsOut) {
    user().addLife(-4);
    user().claimReward(RewardType::UnlimitedLives, 30);
    EXPECT_EQ(user().getLives(), kMaxLives);
    clocks::advance(1000);
    user().claimReward(RewardType::UnlimitedLives, 30);
    // The second half hour is added to the first, so the end is 3600 seconds after the start; 1000
    // + 2599 is one second before it.
    clocks::advance(2599);
    EXPECT_TRUE(user().checkIfUnlimitedLife());
    clocks::advance(1);
    EXPECT_FALSE(user().checkIfUnlimitedLife());

    clocks::setWall(clocks::wall() - 100);
    EXPECT_FALSE(user().checkIfUnlimitedLife()) << "setting the clock back does not revive it";
}

TEST_F(Lives, AFreeBoosterPeriodAddsUpAndOutlastsARestart) {
    user().claimReward(RewardType::UnlimitedBooster2, 10);
    clocks::advance(100);
    user().claimReward(RewardType::UnlimitedBooster2, 10);
    DataManager::saveUserData();
    restart();
    // Two periods of ten minutes are 1200 seconds, less the 100 that passed between them.
    EXPECT_EQ(user().getPropData(BoostID::SuperCake)->getUnlimitedLeftTime(), 1100);
    clocks::advance(1100);
    EXPECT_FALSE(user().getPropData(BoostID::SuperCake)->isUnlimited());
}

}  // namespace

}  // namespace game
