/*
 * Plays the daily bonus calendar through a session that taps, waits and moves the clock, and
 * compares what the dialog shows with the player's record. The usual path is to claim some days,
 * open the dialog, read the calendar as a string from week(), then claim or let the day change and
 * read it again. The amount texts and reward places at the end are plain functions, checked
 * without a session.
 */
#include <gtest/gtest.h>

#include "engine/core/Text.h"
#include "engine/render/ProgressTimer.h"
#include "engine/scene/Director.h"
#include "game/data/player/DailyBonusData.h"
#include "game/data/player/DataManager.h"
#include "game/data/player/UserData.h"
#include "game/home/BuildMainLayer.h"
#include "game/store/daily/DailyBonusAlert.h"
#include "game/store/daily/DailyRewards.h"
#include "tools/gametool/session/BonusRun.h"
#include "tools/gametool/session/HomeRun.h"
#include "vantrel2d/service/VLDateOnline.h"

namespace gametool {
namespace {

class DailyBonus : public testing::Test {
protected:
    // Takes the options so that a derived fixture can set them before home opens.
    explicit DailyBonus(const SessionOptions& options = {}) : session(options) { openHome(session); }

    static UserData& user() { return *DataManager::currentUser(); }
    static DailyBonusData& record() { return *user().getDailyBonusData(); }

    /// A letter for each day: x collected, T today, X both, m tomorrow, M tomorrow with its stamp.
    std::string week() {
        std::string letters;
        for (int day = 1; day <= 7; ++day) {
            const auto has = [&](const char* what) { return session.find(format("day%d>%s", day, what)) != nullptr; };
            // The first match decides. A stamp is looked for only in tomorrow's cell, so one
            // elsewhere would not show in the letters.
            if (has("Today"))
                letters += has("collected") ? 'X' : 'T';
            else if (has("Tomorrow"))
                letters += has("stamp") ? 'M' : 'm';
            else
                letters += has("collected") ? 'x' : '.';
        }
        return letters;
    }

    // Claiming takes the dialog away, so the calendar after a claim has to be read from a newly
    // opened one.
    void claimAndReopen() {
        session.tap("claim");
        session.waitForNo("DailyBonusAlert");
        openDailyBonus(session);
        session.wait(1);
    }

    void passMidnight() {
        // Skips just what the record says is left of the day; the claim button must then come back
        // in the dialog that is still open.
        session.skipTime(record().getDailyBonusRemainSeconds());
        session.waitFor("claim");
    }

    Session session;
};

TEST_F(DailyBonus, TheOpenCalendarTurnsAtMidnight) {
    claimDays(session, 2);
    openDailyBonus(session);
    EXPECT_EQ(week(), "xxTm...");
    claimAndReopen();
    // Claiming day 3 turns its T into X and puts the stamp on day 4, so m becomes M.
    EXPECT_EQ(week(), "xxXM...");
    passMidnight();
    EXPECT_EQ(week(), "xxxTm..");
    EXPECT_FALSE(session.find("countdown"));
    EXPECT_FALSE(session.find("stamp"));

    session.tap("day4");
    // The index names the next day to claim: tapping the cell of day 4 claimed it, which leaves 5.
    EXPECT_EQ(record().getDailyBonusIndex(), 5);
}

TEST_F(DailyBonus, MidnightAfterTheLastDayStartsANewWeek) {
    claimDays(session, 6);
    openDailyBonus(session);
    claimAndReopen();
    EXPECT_EQ(week(), "xxxxxxX");
    passMidnight();
    EXPECT_EQ(week(), "Tm.....");
    session.tap("day1");
    EXPECT_EQ(record().getDailyBonusIndex(), 2);
}

TEST_F(DailyBonus, AMissedDayRestartsTheWeekButNotTheMonth) {
    claimDays(session, 3);
    skipDays(session);
    openDailyBonus(session);
    EXPECT_EQ(week(), "Tm.....");
    session.tap("box1");
    // The tip counts the claims left to the first box, which comes with the eighth: 8 - 3 = 5. The
    // missed day does not set this count back.
    EXPECT_TRUE(session.find("tip>" + replaceAll(uiText("DailyBonusAlert-MonthlyBonus"), "{0}", "5")));
    EXPECT_EQ(record().getMonthlyBonusDay(), 3);
}

TEST_F(DailyBonus, ImpatientTapsAndALateTimeAnswerClaimOnce) {
    claimDays(session, 7);
    openDailyBonus(session);
    session.tap(winCenter());
    VLDateOnline::updateServerTime(20);
    session.waitFor("present");
    // The limit of 100 rounds turns a dialog that refuses to close into a failed check below
    // instead of an endless loop.
    for (int taps = 0; taps < 100 && session.find("DailyBonusAlert"); ++taps) {
        session.tap(winCenter());
        session.pressBack();
    }
    EXPECT_FALSE(session.find("DailyBonusAlert"));
    EXPECT_EQ(record().getMonthlyBonusDay(), 8);
}

TEST_F(DailyBonus, TheCountersWaitUntilTheBoxIsCollected) {
    claimDays(session, 7);
    const int coins = user().getCoin();
    openDailyBonus(session);
    session.tap("claim");
    session.wait(10);
    // The balance already holds the reward while the counters still show the amount from before
    // the claim.
    EXPECT_GT(user().getCoin(), coins);
    EXPECT_TRUE(user().getIsShowTemp());
    EXPECT_EQ(user().getTempShowCoin(), coins);

    session.tap("claim");
    session.wait(1.5);
    EXPECT_FALSE(user().getIsShowTemp());
}

TEST_F(DailyBonus, TheCountersGoOnWhereNothingCanFly) {
    claimDays(session, 0);
    // A bare scene takes the place of home, so there are no counters for a reward to fly to; the
    // claim must still finish and release them.
    session.show([] { return make<Scene>(); });
    make<DailyBonusAlert>()->showInNode(session.getRoot());
    session.tap("claim");
    session.waitForNo("DailyBonusAlert");
    EXPECT_EQ(record().getMonthlyBonusDay(), 1);
    EXPECT_FALSE(user().getIsShowTemp());
}

TEST_F(DailyBonus, EveryClaimLengthensTheBar) {
    // Below zero, so that an empty bar passes the first comparison.
    float filled = -1;
    for (int claims = 0; claims < 30; ++claims, claimDays(session, 1)) {
        DailyBonusAlert* dialog = make<DailyBonusAlert>();
        dialog->showInNode(findHome());
        const float percent =
            static_cast<ProgressTimer*>(session.find("DailyBonusAlert>ProgressTimer"))->getPercentage();
        EXPECT_GT(percent, filled) << claims;
        EXPECT_LT(percent, 100) << claims;
        filled = percent;
        dialog->removeFromParent();
    }
}

class DailyBonusInArabic : public DailyBonus {
protected:
    DailyBonusInArabic() : DailyBonus({.language = Lang::Arabic}) {}
};

TEST_F(DailyBonusInArabic, EachTipLiesUnderItsBox) {
    openDailyBonus(session);
    for (const char* box : {"box1", "box2", "box3", "box4"}) {
        session.tap(box);
        session.wait(0.5);
        const Rect tip = session.waitFor("tip")->getWorldBoundingBox();
        // Takes the height from the tip itself, so only the sideways position is tested against
        // the box.
        EXPECT_TRUE(tip.contains({session.find(box)->getWorldPosition().x, tip.center().y})) << box;
    }
}

TEST(DailyAmounts, MinutesShowAsHoursOnlyWhenWhole) {
    // The flag marks an amount as minutes: 120 divides evenly into 2h, 90 leaves a rest and stays
    // in minutes, and without the flag 120 is a plain count.
    EXPECT_EQ(dailyAmountText(120, true), "2h");
    EXPECT_EQ(dailyAmountText(90, true), "90m");
    EXPECT_EQ(dailyAmountText(120, false), "x120");
}

TEST(DailyAmounts, TheRewardsOfABoxLandInRowsByTheirNumber) {
    // Four rewards make rows of 2 and 2, five make 2 and 3. Counts 3 and 6 have no rows: each
    // reward gets the place of a single one.
    const std::vector<std::pair<int, std::vector<Vec2>>> cases = {
        {1, {{0, -250}}},
        {2, {{-225, 0}, {225, 0}}},
        {3, {{0, -250}, {0, -250}, {0, -250}}},
        {4, {{-225, 300}, {225, 300}, {-225, -250}, {225, -250}}},
        {5, {{-225, 300}, {225, 300}, {-400, -250}, {0, -250}, {400, -250}}},
        {6, std::vector<Vec2>(6, {0, -250})},
    };
    for (const auto& [count, places] : cases) {
        for (int index = 0; index < count; ++index) {
            EXPECT_EQ(boxRewardOffset(index, count), places[index]) << index << " of " << count;
        }
    }
}

}  // namespace
}  // namespace gametool
