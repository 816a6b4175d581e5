/*
 * Spins the wheel by reporting finished ad videos and checks that the slot drawn, the slot under
 * the pointer and the reward paid agree. A spin is started, its result slot is known before the
 * wheel stops, and collecting closes the dialog and lets the counters go. While a reward is on its
 * way the counters show temporary values kept in the user data, which several tests compare with
 * the real balance. WheelSpin is also stepped alone, without a dialog.
 */
#include <cmath>
#include <set>

#include <gtest/gtest.h>

#include "engine/scene/Director.h"
#include "game/config/DataConfig.h"
#include "game/config/PropCfg.h"
#include "game/data/player/DataManager.h"
#include "game/data/player/RouletteData.h"
#include "game/data/player/UserData.h"
#include "game/home/BuildMainLayer.h"
#include "game/platform/AdManager.h"
#include "game/platform/HostCalls.h"
#include "game/store/roulette/RouletteAlert.h"
#include "tools/gametool/session/BonusRun.h"
#include "tools/gametool/session/HomeRun.h"

namespace gametool {
namespace {

class Roulette : public testing::Test {
protected:
    Roulette() { openHome(session); }

    static UserData& user() { return *DataManager::currentUser(); }
    static RouletteData& record() { return *user().getRouletteData(); }

    // Writes through the const map that the record hands out, so the record itself changes. Call
    // it before the spin whose reward it should set.
    static void fillEverySlot(const RewardTable& rewards) {
        for (auto& [slot, content] : const_cast<std::map<int, RewardTable>&>(record().getTodaysRewards(true)))
            content = rewards;
    }

    /// The slot whose picture is highest on the screen.
    int slotUnderPointer() {
        // World positions are needed because the pictures turn with the wheel; each picture
        // carries its slot number as its tag.
        const auto height = [](const Node* picture) { return picture->getWorldPosition().y; };
        return std::ranges::max(session.waitFor("wheel")->getChildren(), {}, height)->getTag();
    }

    /// The slots won in many spins, none of which is waited for.
    std::set<int> slotsWonAtLevel(int level) {
        user().setUnlockLevel(level);
        std::set<int> slots;
        for (int spin = 0; spin < 60; ++spin) {
            const RefPtr roulette = make<RouletteAlert>();
            roulette->showInNode(findHome());
            hostcalls::adVideoCompleted(1);
            // The result slot is 0 until the spin has drawn one. The dialog is removed right
            // after, so the wheel need not come to rest.
            session.waitUntil([&] { return roulette->getResultSlot() != 0; });
            slots.insert(roulette->getResultSlot());
            roulette->removeFromParent();
        }
        return slots;
    }

    Session session;
};

TEST_F(Roulette, ThePointerRestsOnTheSlotThatPays) {
    std::set<int> seen;
    // Stops early once each slot has come up; if 100 spins are not enough, the check after the
    // loop fails.
    for (int spin = 0; spin < 100 && seen.size() < WheelSpin::kSlots; ++spin) {
        const int coins = user().getCoin();
        const int slot = startSpin(session)->getResultSlot();
        seen.insert(slot);
        session.waitFor("collect");
        EXPECT_EQ(slotUnderPointer(), slot);
        // A copy, so that looking up the coins cannot alter the record's own table.
        RewardTable won = record().getTodaysRewards(false).at(slot);
        EXPECT_EQ(user().getCoin() - coins, won[RewardType::Coins]) << slot;
        collectSpin(session);
    }
    EXPECT_EQ(seen.size(), WheelSpin::kSlots);
}

TEST_F(Roulette, TheWheelStopsOnItsSlotAtAnyFrameRate) {
    // The slowest rate, 0.1, makes a single step of ten seconds, so the wheel must not run past
    // its slot on a long frame.
    for (const float rate : {144.f, 60.f, 30.f, 7.f, 0.1f}) {
        for (int start = 0; start <= 360; start += 5) {
            const int slot = start % WheelSpin::kSlots + 1;
            WheelSpin spin;
            spin.start(static_cast<float>(start), slot);
            while (!spin.hasStopped()) spin.step(1 / rate);
            // The slot is under the pointer when the sum is a whole number of turns. The remainder
            // folds it to between -180 and 180: 725 gives 5 and 715 gives -5, so both sides are
            // measured alike.
            const float offCentre = std::remainder(spin.getRotation() + WheelSpin::angleOfSlot(slot), 360.f);
            ASSERT_LT(std::abs(offCentre), 18) << rate << " frames a second from " << start;
            // More than one full turn past the start, which is first brought below 360: a start of
            // 355 must end beyond 715, a start of 360 beyond 360.
            ASSERT_GT(spin.getRotation(), start % 360 + 360);
        }
    }
}

TEST_F(Roulette, LockedBoostersAreNotWon) {
    const auto unlockLevel = [](BoostID id) { return DataConfig::shareInstance()->getPropCfg(id)->getUnlockLevel(); };
    // One level too early, slots 3 and 6 and those above 8 must not come up.
    EXPECT_EQ(slotsWonAtLevel(unlockLevel(BoostID::RandomSpecials) - 1), std::set({1, 2, 4, 5, 7, 8}));
    EXPECT_EQ(slotsWonAtLevel(unlockLevel(BoostID::SuperCake)).size(), WheelSpin::kSlots);
}

TEST_F(Roulette, AnEmptySlotCanBeCollectedAndFreesTheCounters) {
    // Repeats until the last slot, the jackpot, and some other slot have both been drawn, since
    // the draw cannot be chosen.
    for (bool wasJackpot = false, wasOther = false; !wasJackpot || !wasOther;) {
        skipDays(session);
        // Emptied after the day has changed, because the table belongs to the current day.
        fillEverySlot({});
        (startSpin(session)->getResultSlot() == WheelSpin::kSlots ? wasJackpot : wasOther) = true;
        collectSpin(session);
        session.wait(1.1);
        ASSERT_FALSE(user().getIsShowTemp());
    }
}

TEST_F(Roulette, TheCountersDoNotFallBackForTheBigBonus) {
    // With the same 100 coins everywhere, the sums below hold whichever slot is drawn.
    fillEverySlot({{RewardType::Coins, 100}});
    // Counts from 1, so this leaves one spin to go before the big bonus.
    for (int spin = 1; spin < RouletteAlert::kSpinsForBigBonus; ++spin) {
        startSpin(session);
        collectSpin(session);
    }
    const int coins = user().getCoin();
    startSpin(session);
    session.waitFor("collect");
    EXPECT_TRUE(user().getIsShowTemp());
    EXPECT_EQ(user().getTempShowCoin(), coins);

    session.tap("collect");
    session.waitFor("big-bonus");
    EXPECT_TRUE(user().getIsShowTemp());
    // The counters take in the 100 coins from the wheel but stay frozen, because the big bonus has
    // still to be collected.
    EXPECT_EQ(user().getTempShowCoin(), coins + 100);
    // The shown end of unlimited lives lags the real one by the 1800 seconds that the big bonus
    // adds.
    EXPECT_NEAR(user().getTempLifeEndUnlimitedTime(), user().getLifeEndUnlimitedTime() - 1800, 1);

    collectSpin(session);
    session.wait(1.1);
    EXPECT_FALSE(user().getIsShowTemp());
}

TEST_F(Roulette, ASecondVideoDoesNotSpinAgain) {
    startSpin(session);
    hostcalls::adVideoCompleted(1);
    collectSpin(session);
    EXPECT_EQ(record().getFinishedCount(), 1);
}

TEST_F(Roulette, AVideoThatEndsAsTheDialogClosesPaysAndFreesTheCounters) {
    RouletteAlert* roulette = openRoulette(session);
    hostcalls::adVideoCompleted(1);
    // Long enough for the video to be taken in, but the wheel has not been waited for when the
    // dialog closes.
    session.wait(0.1);
    roulette->closeAction();
    session.waitForNo("RouletteAlert");
    EXPECT_EQ(record().getFinishedCount(), 1);
    EXPECT_FALSE(user().getIsShowTemp());
}

TEST(RouletteConsent, AcceptingInTheBubbleBringsTheVideos) {
    Session session;
    openHome(session);
    session.waitFor("roulette");
    // Set before the ad is prepared, so the dialog opens with no video at hand and has to show
    // that it is loading.
    session.getAnswers().video = host::Answers::Video::Unavailable;
    AdManager::prepareAdVideo();
    AdManager::showUMPConsentOptionsAlert();
    session.tap(host::hostText("consent-refuse"));

    openRoulette(session);
    EXPECT_TRUE(session.find("RouletteAlert>loading"));
    session.tap("RouletteAlert>consent");
    // The answer changes before consent is given, so that the request which follows it can
    // succeed.
    session.getAnswers().video = host::Answers::Video::Complete;
    session.tap(host::hostText("consent-accept"));
    session.waitFor("RouletteAlert>watch", 1);
    session.waitForNo("RouletteAlert>consent", 1);
}

TEST(RouletteAmounts, MinutesShowAsHoursAndMinutes) {
    // 117 minutes are rounded up to 2h while 116 keep their minutes; 59 are not rounded up to an
    // hour.
    const std::pair<int, const char*> cases[] = {{59, "59m"},    {60, "1h"},  {75, "1h15m"},
                                                 {116, "1h56m"}, {117, "2h"}, {180, "3h"}};
    for (const auto& [minutes, text] : cases)
        EXPECT_EQ(RouletteAlert::amountText(RewardType::UnlimitedLives, minutes), text);
    EXPECT_EQ(RouletteAlert::amountText(RewardType::Coins, 200), "x200");
}

}  // namespace
}  // namespace gametool
