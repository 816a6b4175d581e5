/*
 * Moves a simulated clock to check what is limited by the day: rewarded videos, roulette spins,
 * the daily bonus and the prompts that open by themselves. A typical test uses something up, steps
 * to just before and just after a limit, and asks again. Midnight is that of the time zone in
 * force, except for the daily bonus, which needs the server's time first and keeps to the zone of
 * its first claim. A restart in between shows that the counts come back from the saved data.
 */
#include <set>

#include "game/data/player/DailyBonusData.h"
#include "game/data/player/PigData.h"
#include "game/data/player/PropData.h"
#include "game/data/player/RouletteData.h"
#include "tests/support/game/PlayerTest.h"

namespace game {

namespace {

using DailyLimits = PlayerTest;
using Roulette = PlayerTest;
using Prompts = PlayerTest;

TEST_F(DailyLimits, VideosCoolDownAndThenWaitForLocalMidnight) {
    // In this zone notation a minus sign means east of Greenwich, so local time is eight hours
    // ahead of UTC and midnight is four hours away.
    setTimeZone("CST-8");  // 20:00
    EXPECT_EQ(user().getWatchVideoForCoinsCoolTime(), 0);
    user().recordWatchVideoForCoins();
    clocks::advance(100);
    // One video starts a pause of 300 seconds, of which 100 have passed.
    EXPECT_EQ(user().getWatchVideoForCoinsCoolTime(), 200);

    // These four make five with the one above, which is the limit for a day. From here on the wait
    // is no longer the short pause but the time left until midnight.
    for (int i = 0; i < 4; ++i) user().recordWatchVideoForCoins();
    DataManager::saveUserData();
    restart();
    EXPECT_EQ(user().getTodayWatchVideoForCoinsRemainTimes(), 0);
    // Videos for lives have a count of their own, which those for coins leave alone.
    EXPECT_EQ(user().getTodayWatchVideoForLivesRemainTimes(), 10);
    ASSERT_EQ(user().getWatchVideoForCoinsCoolTime(), 4 * kSecondsPerHour - 100);

    // Stops one second short of midnight, where the old count must still hold; the next second
    // brings all five back.
    clocks::advance(4 * kSecondsPerHour - 101);
    EXPECT_EQ(user().getTodayWatchVideoForCoinsRemainTimes(), 0);
    clocks::advance(1);
    EXPECT_EQ(user().getTodayWatchVideoForCoinsRemainTimes(), 5);
}

TEST_F(DailyLimits, AUseJustAfterMidnightIsTheFirstOfTheNewDay) {
    clocks::advance(secondsUntilMidnight() - 10);
    const auto useBoth = [] {
        user().getPigData()->recordWatchVideoForPig();
        user().getRouletteData()->claimReward(1);
    };
    useBoth();
    useBoth();
    // It is now ten seconds past midnight. The third use must clear yesterday's two before it is
    // counted, otherwise the result would be 3.
    clocks::advance(20);
    useBoth();
    EXPECT_EQ(user().getPigData()->getTodayWatchVideoForPigTimesWithReset(), 1);
    EXPECT_EQ(user().getRouletteData()->getTodayWatchVideoForRouletteTimesWithReset(), 1);
}

TEST_F(DailyLimits, TheDayOnWhichSummerTimeBeginsIsAnHourShort) {
    setTimeZone("EST5EDT,M3.2.0,M11.1.0");
    clocks::setWall(1741496400);  // 00:00 on 9 March 2025
    // The clock jumps from 02:00 to 03:00 that night, so the next midnight is 23 hours away and
    // not 24. A fixed day length would give the wrong wait.
    EXPECT_EQ(user().getWatchVideoForLivesCoolTime(), 23 * kSecondsPerHour);
}

TEST_F(Roulette, SpinsArePacedAndALoweredLimitLetsTheRoundFinish) {
    RouletteData& wheel = *user().getRouletteData();
    for (int spin = 0; spin < 5; ++spin) {
        ASSERT_TRUE(wheel.canWatchVideoNow());
        wheel.claimReward(1);
        // The pause between spins is 300 seconds: after 299 the wheel is still closed, one second
        // later only the daily limit can close it.
        clocks::advance(299);
        EXPECT_FALSE(wheel.canWatchVideoNow());
        clocks::advance(1);
    }
    EXPECT_EQ(user().getCoin(), 50);
    EXPECT_EQ(host.callsOf("coinsChanged"), std::vector<Arguments>(5, {false, 0, 2, 10}));
    EXPECT_FALSE(wheel.canWatchVideoNow());
    EXPECT_EQ(wheel.getWatchVideoForRouletteCoolTime(), secondsUntilMidnight());

    // Five spins are already used when the limit drops to three. What is left must not become 3 -
    // 5 = -2; a whole round of three is granted instead.
    setRemote("video_roulette_count_new", "3");
    EXPECT_EQ(wheel.getTodayWatchVideoForRouletteRemainTimes(), 3);
    EXPECT_TRUE(wheel.canWatchVideoNow());
    // No time passes between these claims, as claimReward() itself does not enforce the pause;
    // callers have to ask canWatchVideoNow().
    for (int spin = 0; spin < 3; ++spin) wheel.claimReward(1);
    EXPECT_EQ(wheel.getTodayWatchVideoForRouletteRemainTimes(), 0);

    wheel.checkResetFinishCount();
    // The five spins before the change and the three after it add up. Claiming the bonus sets the
    // count back to 0 and gives unlimited lives.
    EXPECT_EQ(wheel.getFinishedCount(), 8);
    wheel.claimFiniehdCountBonus();
    EXPECT_EQ(wheel.getFinishedCount(), 0);
    EXPECT_TRUE(user().checkIfUnlimitedLife());
}

TEST_F(Roulette, TheRandomBoosterIsDrawnOnceADayAndNeverReplacesAFixedOne) {
    using enum RewardType;
    std::set<RewardTable> seen;
    // Forty days give each of the three possible outcomes ample room to turn up at least once.
    for (int day = 0; day < 40; ++day) {
        const RewardTable drawn = user().getRouletteData()->getTodaysRewards(true).at(2);
        seen.insert(drawn);
        EXPECT_EQ(user().getRouletteData()->getTodaysRewards(true).at(2), drawn);
        clocks::advance(kSecondsPerDay);
        // With false the table is only read: a day later it still holds yesterday's draw. The call
        // with true at the top of the next round is the one that draws again.
        EXPECT_EQ(user().getRouletteData()->getTodaysRewards(false).at(2), drawn);
    }
    // Booster2 is fixed at 1. A draw of Booster1 or Booster3 is added beside it with 2, while a
    // draw of Booster2 itself changes nothing, which is why one table has a single entry.
    const std::set<RewardTable> expected{
        {{Booster1, 2}, {Booster2, 1}}, {{Booster2, 1}}, {{Booster2, 1}, {Booster3, 2}}};
    EXPECT_EQ(seen, expected);
}

class DailyBonus : public PlayerTest {
protected:
    static DailyBonusData& bonus() { return *user().getDailyBonusData(); }

    /// Starts the game, claims as the dialog does, and answers with the coins won.
    int visit() {
        restart();
        // Must come before the claim, because no bonus is available until the server has answered.
        fetchServerTime();
        const int before = user().getCoin();
        bonus().checkShouldRestDailyBonus();
        if (bonus().checkDailyBonusAvailable()) bonus().claimReward();
        bonus().checkShouldRestDailyBonus();
        return user().getCoin() - before;
    }
};

TEST_F(DailyBonus, ClimbsItsLadderOnceADayAndEndsTheMonthWithAGift) {
    for (int day = 0; day < 31; ++day) {
        SCOPED_TRACE(day);
        // The ladder pays 1 to 7 coins and starts again, so day 7 pays 1. The second visit on the
        // same day has to find the claim of the first, although the game was restarted in between.
        EXPECT_EQ(visit(), day % 7 + 1);
        EXPECT_EQ(visit(), 0);
        EXPECT_EQ(bonus().getMonthlyBonusDay(), day % 30 + 1);
        // The gift comes with the thirtieth claim, when day is 29. On day 30 the month starts
        // again at 1 and the hammer is still there.
        EXPECT_EQ(user().getPropData(BoostID::Hammer)->getNumber(), day >= 29 ? 1 : 0);
        clocks::advance(kSecondsPerDay);
    }
}

TEST_F(DailyBonus, AMissedDayRestartsTheLadderButNotTheMonth) {
    visit();
    // Lands one second before the end of the following day, the latest moment that still continues
    // the ladder.
    clocks::advance(secondsUntilMidnight() + kSecondsPerDay - 1);
    EXPECT_EQ(visit(), 2);
    // From 23:59:59 this leads to 00:00:01 two dates later. The day between had no claim, so the
    // ladder falls back to 1 while the month goes on to 3.
    clocks::advance(kSecondsPerDay + 2);
    EXPECT_EQ(visit(), 1);
    EXPECT_EQ(bonus().getMonthlyBonusDay(), 3);
}

TEST_F(DailyBonus, FollowsTheServersClockInTheZoneOfTheFirstClaim) {
    for (const char* zone : {"CST-8", "PST8"}) {
        SCOPED_TRACE(zone);
        reinstall();
        setTimeZone(zone);
        // Half an hour before local midnight, so the 1800 seconds expected below can only fit the
        // zone set above and not UTC.
        clocks::advance(secondsUntilMidnight() + kSecondsPerDay - 1800);
        EXPECT_FALSE(bonus().checkDailyBonusAvailable()) << "before the server has answered";
        visit();
        setTimeZone("UTC0");
        EXPECT_EQ(visit(), 0);
        // Moves the device's clock alone. The remaining time stays at 1800, so changing the date
        // by hand does not bring the next bonus; advance() below lets time really pass.
        clocks::setWall(clocks::wall() + kSecondsPerDay);
        EXPECT_EQ(bonus().getDailyBonusRemainSeconds(), 1800);
        clocks::advance(1800);
        EXPECT_TRUE(bonus().checkDailyBonusAvailable());
    }
}

TEST_F(Prompts, TheRatingRequestFollowsItsSchedule) {
    // For each number of earlier requests the first row just meets the conditions, and each
    // following row misses one of them by the smallest step. After three requests even level 999
    // and 99 days bring no fourth.
    const struct {
        int asked, level, daysSince;
        bool wonToday, expected;
    } cases[] = {{0, 31, 1, true, true},  {0, 30, 1, true, false}, {0, 31, 0, true, false},  {0, 31, 1, false, false},
                 {1, 51, 2, true, true},  {1, 50, 2, true, false}, {1, 51, 1, true, false},  {2, 81, 5, true, true},
                 {2, 80, 5, true, false}, {2, 81, 4, true, false}, {3, 999, 99, true, false}};
    user().setLastAutoPopRateLevel(31);
    for (const auto& [asked, level, daysSince, wonToday, expected] : cases) {
        user().setAutoPopRateCount(asked);
        user().setUnlockLevel(level);
        user().setFirstEnterGameTime(clocks::wall() - daysSince * kSecondsPerDay);
        // Both dates are the same, so daysSince holds whether the schedule counts from the first
        // start or from the last request.
        user().setLastAutoPopRateTime(user().getFirstEnterGameTime());
        user().setLastUnlockNewLevelTime(clocks::wall() - (wonToday ? 0 : kSecondsPerDay));
        EXPECT_EQ(user().shouldAutoPopRateAlert(), expected) << asked << " " << level << " " << daysSince;
    }
}

TEST_F(Prompts, TheBonusesAndTheBankOpenByThemselvesOnceADayFromTheirLevels) {
    fetchServerTime();
    host.answers["staticIsAdVideoCached"] = true;
    PigData& bank = *user().getPigData();
    const auto due = [&] {
        return std::vector{user().shouldAutoPopDailyBonusAlert(), user().shouldAutoPopRouletteAlert(),
                           bank.shouldAutoPopFull()};
    };
    bank.setPigOpened(true);
    // One coin short of 3000, the amount at which the bank counts as full.
    bank.addSavedCoins(2999);
    user().setUnlockLevel(10);
    EXPECT_EQ(due(), (std::vector{false, false, false}));
    user().setUnlockLevel(15);
    EXPECT_EQ(due(), (std::vector{true, false, false}));
    // Level 16 opens the roulette, and the coin added next fills the bank.
    user().setUnlockLevel(16);
    bank.addSavedCoins(1);
    EXPECT_EQ(due(), (std::vector{true, true, true}));

    // Asking has no effect on the answer, as due() is called repeatedly; only these dates mark a
    // prompt as shown.
    user().setLatestAutoPopDailyBonusTime(clocks::wall());
    user().setLatestAutoPopRouletteTime(clocks::wall());
    bank.setLastAutoPopFullTime(clocks::wall());
    EXPECT_EQ(due(), (std::vector{false, false, false}));
    clocks::advance(kSecondsPerDay);
    EXPECT_EQ(due(), (std::vector{true, true, true}));
}

TEST_F(Prompts, AnUpdateIsOfferedOnThreeDaysAndAgainForEachNewerVersion) {
    AppUpdate& update = *appInfo().getAppUpdate();
    const auto offersInAWeek = [&] {
        int offers = 0;
        // The clock moves in the loop header, so that continue also passes half a day. Two looks a
        // day show that there is at most one offer on each.
        for (int halfDay = 0; halfDay < 14; ++halfDay, clocks::advance(kSecondsPerDay / 2)) {
            if (!update.shouldAutoPopUpdateAlert()) continue;
            update.didAutoPopUpdateAlert();
            EXPECT_FALSE(update.shouldAutoPopUpdateAlert());
            ++offers;
        }
        return offers;
    };
    // The rows share one state, so their order matters. A higher third number brings no offers,
    // neither over the running version nor over 1.47.0, whereas 1.47.0 and 2.0.0 start three new
    // days each.
    for (const auto& [version, offers] : {std::pair{"1.46.9", 0}, {"1.47.0", 3}, {"1.47.1", 0}, {"2.0.0", 3}}) {
        setRemote("latest_client_version", version);
        EXPECT_EQ(offersInAWeek(), offers) << version;
    }
}

TEST_F(Prompts, ARefusedConsentIsAskedForAgainFourTimesWithPauses) {
    host.answers["staticIsConsentRejectedAndReadyAgain"] = true;
    appInfo().didUMPConsentObtain();
    std::vector<int> days;
    for (int day = 0; day < 20; ++day, clocks::advance(kSecondsPerDay)) {
        if (!appInfo().shouldAutoPopupUMPConsent()) continue;
        appInfo().addAutoPopupUMPConsentTimes();
        days.push_back(day);
    }
    // The first request comes a day after the refusal and the others three days apart. Day 13
    // would be next, but after four there are no more.
    EXPECT_EQ(days, (std::vector{1, 4, 7, 10}));
}

}  // namespace

}  // namespace game
