/*
 * Covers the dialog before a level: choosing boosters, its tutorial, the coin promise, the video
 * for a free effect and the life that starting costs. The fixture opens the dialog over a level
 * that is already running, so pressing play replaces one run with another. Tests set stock and
 * lives first, press play, wait for the new run and then compare what that run was given with what
 * the player still owns.
 */
#include "game/dialogs/level/BeginLevelAlert.h"
#include "game/dialogs/level/ExitGameAlert.h"
#include "game/dialogs/level/FailAlert.h"
#include "game/dialogs/level/OutOfMovesAlert.h"
#include "game/dialogs/level/PlayOnAlert.h"
#include "game/dialogs/level/WinAlert.h"
#include "game/platform/PlatformEvents.h"
#include "game/ui/PropMenuItem.h"
#include "tests/game/dialogs/level/LevelDialogsTest.h"

namespace game {
namespace {

using enum BoostID;

class BeginLevel : public LevelDialogsTest {
protected:
    /// The dialog for a level, over a running one that the player has reached.
    BeginLevelAlert* showBegin(int number = kLateLevel) {
        open(levelNumber(number));
        answerVideos(Video::Complete);
        auto* begin = make<BeginLevelAlert>(run().getLevelData());
        begin->showInNode(&scene());
        session.wait(0.5);
        return begin;
    }

    // Call this while the old run is still the current one, since whatever is current on entry
    // counts as old. Holding a reference keeps the old data alive, so new data cannot get the same
    // address and pass for it. The null check covers the time between two runs. A failed assertion
    // leaves only this helper, and the test goes on.
    void waitForNextRun() {
        const RefPtr<GameData> last = rules().getCurrentGameData();
        ASSERT_TRUE(session.waitUntil([&] { return rules().getCurrentGameData() && &run() != last.get(); }));
    }

    // Stock is changed by a difference, which may be negative: with 5 in stock and a count of 2,
    // it adds -3.
    static void setStock(BoostID booster, int count) {
        user().getPropData(booster)->addNumber(count - stockOf(booster));
    }
    using Taken = std::map<BoostID, bool>;
};

// Their callers leave them out, so a level whose package could not be read opens no dialog instead of crashing.
TEST(LevelDialogs, AreNotMadeWithoutTheirLevel) {
    const PoolScope scope;
    EXPECT_EQ(make<BeginLevelAlert>(nullptr), nullptr);
    EXPECT_EQ(make<FailAlert>(nullptr), nullptr);
    EXPECT_EQ(make<WinAlert>(nullptr), nullptr);
    EXPECT_EQ(make<PlayOnAlert>(nullptr), nullptr);
    EXPECT_EQ(make<OutOfMovesAlert>(nullptr), nullptr);
    EXPECT_EQ(make<ExitGameAlert>(nullptr), nullptr);
}

TEST_F(BeginLevel, OnlyABoosterThatLeftTheStockIsMarkedAsTakenFromIt) {
    BeginLevelAlert* begin = showBegin();
    setStock(RandomSpecials, 2);
    setStock(SuperCake, 0);
    setStock(DoubleMissile, 2);
    // Unlimited use beats the stock of 2: the booster goes into the run marked false and the stock
    // stays at 2.
    user().getPropData(DoubleMissile)->rewardUnlimit(600);
    session.tap("booster1");
    // As the end of a tutorial does, whatever the stock.
    begin->getAlertMenu()->getChildByTag<PropMenuItem>(SuperCake)->select();
    session.tap("play");
    waitForNextRun();

    EXPECT_EQ(run().getSelecterBoosters(), (Taken{{RandomSpecials, true}, {SuperCake, false}, {DoubleMissile, false}}));
    EXPECT_EQ(stockOf(RandomSpecials), 1);
    EXPECT_EQ(stockOf(DoubleMissile), 2);
    // Starting took one life, against the 5 that remain when lives are unlimited.
    EXPECT_EQ(user().getLives(), 4);
}

TEST_F(BeginLevel, UnlimitedLivesAreNotSpent) {
    showBegin();
    user().rewardUnlimitedLivesTime(600);
    session.tap("play");
    waitForNextRun();
    EXPECT_TRUE(run().getIsUnlimitedLife());
    EXPECT_EQ(user().getLives(), 5);
}

TEST_F(BeginLevel, ATutorialWithoutConfigurationIsNotShown) {
    showBegin()->showGuide(Hammer);
    EXPECT_EQ(count("GuideLayer"), 0);
    session.pressBack();
    session.waitForNo("BeginLevelAlert");
}

TEST_F(BeginLevel, TheTutorialHoldsTheDialogAndEndsWithAllThreeBoostersFree) {
    // The level that unlocks the booster is the one whose dialog brings up the tutorial.
    showBegin(user().getPropData(RandomSpecials)->getUnlockLevel());
    setStock(RandomSpecials, 3);
    session.wait(0.5);
    session.pressBack();
    session.wait(0.5);
    ASSERT_EQ(count("BeginLevelAlert>GuideLayer"), 1);
    EXPECT_EQ(count("watch"), 0);

    // The cap of ten taps ends the loop even if the guide never leaves. The button is looked up
    // anew each round and touched by its position.
    for (int taps = 0; taps < 10 && count("GuideLayer") > 0; ++taps) {
        session.tap(session.find("booster1")->getWorldPosition());
        session.wait(1);
    }
    // They cannot be put back.
    session.tap("booster2");
    session.tap("play");
    waitForNextRun();
    EXPECT_EQ(run().getSelecterBoosters(),
              (Taken{{RandomSpecials, false}, {SuperCake, false}, {DoubleMissile, false}}));
    EXPECT_EQ(stockOf(RandomSpecials), 3);
}

TEST_F(BeginLevel, ALockedBoosterTogglesItsTip) {
    showBegin(2);
    EXPECT_EQ(count("watch"), 0);
    // The number is the total of tips on screen. Tapping the second booster while the first one's
    // tip is up still gives 1, so the tips replace each other; tapping the second again gives 0.
    for (const auto& [button, tips] : {std::pair("booster1", 1), {"booster2", 1}, {"booster2", 0}}) {
        session.tap(button);
        session.wait(0.4);
        EXPECT_EQ(count("unlockTip"), tips) << button;
    }
}

TEST_F(BeginLevel, OnlyAHardLevelThatWasNeverWonPromisesCoins) {
    using enum LevelDifficulty;
    open(levelNumber(kLateLevel));
    for (const auto& [difficulty, stars, amount] :
         {std::tuple(Hard, 0, "50"), {Hell, 0, "100"}, {Hard, 1, ""}, {Normal, 0, ""}}) {
        // Difficulty and stars are set on data of its own for each case, before the dialog is made
        // from it. The level opened above merely supplies the scene.
        auto* level = make<LevelData>(drawLevel(levelNumber(kLateLevel)));
        level->getLevelCfg()->setLevelDifficulty(difficulty);
        level->setLevelStars(stars);
        make<BeginLevelAlert>(level)->showInNode(&scene());
        session.wait(0.5);
        // An empty amount means that no reward node may exist at all; otherwise exactly one must
        // hold that number.
        EXPECT_EQ(count(*amount ? std::string("coinReward>") + amount : "coinReward"), *amount ? 1 : 0) << amount;
        dialog()->removeFromParent();
    }
}

TEST_F(BeginLevel, NoEventDuringTheRevealWakesTheButtonsOrCountsAgain) {
    // The reference keeps the dialog alive, so its menu can still be asked after each event,
    // whatever the scene does with it.
    const RefPtr<BeginLevelAlert> begin = showBegin();
    // With a silent video the test itself posts the completion and the three late events, and so
    // controls their order.
    answerVideos(Video::Silent);
    session.tap("watch");
    post(kAdVideoCallbackEventCompleted);
    for (const char* event :
         {kAdVideoCallbackEventDidShowFailed, kAdVideoCallbackEventDidDismiss, kAdVideoCallbackEventCompleted}) {
        post(event);
        EXPECT_FALSE(begin->getAlertMenu()->isEnabled()) << event;
    }
    waitForNextRun();
    EXPECT_NE(run().getEffectFromPreVideo(), EffectType::None);
    EXPECT_EQ(user().getLives(), 4);
    EXPECT_EQ(user().getTodayWatchVideoForPreBoosterTimes(), 1);
}

TEST_F(BeginLevel, AVideoThatEndsAfterMidnightIsTheFirstOfTheNewDay) {
    showBegin();
    for (int i = 0; i < 3; ++i) user().recordWatchVideoForPreBooster();
    session.tap("watch");
    // The three views recorded before belong to the day on which the video began. Thirteen hours
    // take the clock into the next day, so the result is 1 and not 4.
    session.skipTime(13 * 3600);
    waitForNextRun();
    EXPECT_EQ(user().getTodayWatchVideoForPreBoosterTimes(), 1);
}

TEST_F(BeginLevel, ARetryOfTheTutorialLevelHasItsBoostersFree) {
    const int level = user().getPropData(SuperCake)->getUnlockLevel();
    open(levelNumber(level));
    setStock(SuperCake, 1);
    // Giving up leads to the dialog for another try at the same level. The booster chosen there is
    // marked false, and the stock of 1 is untouched.
    scene().giveUp();
    session.tap("booster2");
    session.tap("play");
    waitForNextRun();
    EXPECT_EQ(run().getSelecterBoosters(), (Taken{{SuperCake, false}}));
    EXPECT_EQ(stockOf(SuperCake), 1);
}

}  // namespace
}  // namespace game
