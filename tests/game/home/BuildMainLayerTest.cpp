/*
 * Drives the home screen and checks what opens by itself, in which order, and how taps, the back
 * key and a restart act on it. A test first brings the player's saved state into shape, since the
 * screen looks at it when open() builds it, and then either taps its way on or lets closeAll()
 * dismiss what comes up and compares the class names. The last tests cover the flights of rewards
 * and the text for minutes of lives.
 */
#include "engine/core/Clock.h"
#include "game/config/ConfigConstants.h"
#include "game/data/player/AppInfo.h"
#include "game/data/player/Calendar.h"
#include "game/data/player/LevelData.h"
#include "game/data/player/PigData.h"
#include "game/home/Stories.h"
#include "game/home/room/ShowBoxBonusLayer.h"
#include "game/platform/AdManager.h"
#include "game/platform/HostCalls.h"
#include "game/platform/IAPManager.h"
#include "game/platform/IAPProduct.h"
#include "game/ui/AlertBase.h"
#include "tests/game/home/HomeFixture.h"
#include "tools/gametool/session/Selector.h"

namespace game {
namespace {

class Home : public HomeScreenTest {
protected:
    /// Closes whatever opens, and returns the classes in their order.
    std::vector<std::string> closeAll() {
        std::vector<std::string> opened;
        // A dialog that is still animating counts as nothing in front, so the wait below goes on
        // until it can be closed. The bonus box is considered only when there is no dialog.
        const auto front = [this]() -> Node* {
            if (AlertBase* dialog = AlertBase::shownIn(home)) return dialog->isAnimating() ? nullptr : dialog;
            return home->getShowBoxBonusLayer();
        };
        // Ends when the home is idle with nothing in front, or when the wait gives up. The limit
        // of 20 stops a dialog that keeps coming back.
        while (session.waitUntil([&] { return front() || home->isIdle(); }) && front() && opened.size() < 20) {
            opened.push_back(gametool::className(*front()));
            // The buttons of the room must not react while something lies over them.
            EXPECT_FALSE(view().getRoomMenu()->isEnabled()) << opened.back();
            if (AlertBase* dialog = AlertBase::shownIn(home))
                dialog->dismiss();
            else
                session.pressBack();
        }
        return opened;
    }
    static void replaceFirstBonus(RewardType type) {
        // Writes into the loaded configuration itself, at the bonus with the lowest key, so it has
        // to run before the box is opened.
        auto& rewards = const_cast<std::map<int, CfgList<RewardCfg>>&>(room().getRoomCfg()->getAllRewards());
        rewards.begin()->second = {make<RewardCfg>(type, 30)};
    }
};

TEST_F(Home, TheNextStartOpensTheRoomWhereItWasLeftForALevel) {
    open();
    ASSERT_TRUE(becomesIdle());
    view().getRoomBgLayer()->scrollToX(-200, false);
    session.tap("start");
    session.tap("BeginLevelAlert>play");
    session.waitFor("GameLayer");

    session.launch();
    // The launch builds a new home screen, so the fixture's pointer has to be renewed before
    // view() is used.
    home = gametool::waitForHome(session);
    EXPECT_FLOAT_EQ(view().getRoomBgLayer()->getContentOffset().x, -200);
}

TEST_F(Home, EverythingThatIsDueOpensInItsOrder) {
    gametool::settlePlayer(35);
    DataManager::sharedAppInfo()->setIsGDPR(false);
    const std::string product = IAPManager::sharedInstance()->getProduct(IAPProductID{100})->getProductIdentifier();
    // Two orders for one product are completed before the home exists. Each has to get its own
    // result dialog later.
    for (const char* order : {"first", "second"}) hostcalls::purchaseCompleted(product, order, false);
    session.wait(0.1);
    DataManager::sharedAppInfo()->getAppUpdate()->checkVersionUpdate(make<VLVersion>("1.0"), make<VLVersion>("2.0"));
    user().setLatestAutoPopDailyBonusTime(0);
    gametool::furnishSlots(room(), 4);
    // The steps before and after this prepare one dialog or box each, some with several values: a
    // long time since the first start and a level unlocked just now bring the rating invitation,
    // and the last three lines bring both dialogs of the pig.
    user().setFirstEnterGameTime(1);
    user().setLastUnlockNewLevelTime(currentTime());
    user().getPigData()->setShowUnlock(true);
    user().getPigData()->setLastAutoPopFullTime(0);
    user().getPigData()->addSavedCoins(100000);

    open();
    EXPECT_EQ(closeAll(), (std::vector<std::string>{"GDPRAlert", "BuyResultAlert", "BuyResultAlert", "UpdateAlert",
                                                    "DailyBonusAlert", "ShowBoxBonusLayer", "InviteRateAlert",
                                                    "PigUnlockAlert", "PigAlert"}));
    EXPECT_TRUE(home->isIdle());
    // Leaving the box with the back key must still hand out the bonus.
    EXPECT_TRUE(room().isRewardClaimed(4));
}

TEST_F(Home, ARefusedAdsConsentAndTheLastLevelAreEachBroughtUpOnce) {
    open();
    AdManager::showUMPConsentOptionsAlert();
    session.tap("Refuse");
    session.wait(1);
    // Two days later the refusal is no longer fresh, so the question may come up again.
    clocks::advance(2 * kSecondsPerDay);
    gametool::settlePlayer(kGameTotalLevelNum);
    user().getLevelData(kGameTotalLevelNum)->setLevelStars(1);

    open();
    EXPECT_EQ(closeAll(), (std::vector<std::string>{"PersonalizedAdsAlert", "NotEnoughSilverAlert"}));
    // Nothing has changed since the last visit, so both dialogs must stay away.
    open();
    EXPECT_EQ(closeAll(), std::vector<std::string>{});
}

TEST_F(Home, ARoomThatCameWithAnUpdateIsAnnouncedAfterTheUpdatesGift) {
    gametool::furnishRoom(room());
    career().setScenarioPlayed(story::kCat);
    career().nextRoom();
    open();
    EXPECT_EQ(closeAll(), std::vector<std::string>{}) << "without an update";

    DataManager::sharedAppInfo()->getAppUpdate()->checkVersionUpdate(make<VLVersion>("1.0"), make<VLVersion>("2.0"));
    open();
    session.tap("UpdateAlert>claim");
    session.tap("UnlockNewRoomAlert>enter");
    session.waitForNo("UnlockNewRoomAlert");
    EXPECT_EQ(gametool::waitForHome(session)->getRoomData()->getRoomID(), 2);
    // Entering the new room also clears its red dot.
    EXPECT_EQ(career().getShowRoomReddot(), 0);
}

TEST_F(Home, TheBackKeyClosesTheBonusBoxOrTheHelpAndAsksNothing) {
    gametool::furnishSlots(room(), 3);
    open();
    // The fourth slot completes a bonus, so confirming its item opens the box.
    buy(4);
    session.tap("confirm");
    session.waitFor("ShowBoxBonusLayer");
    session.tap(winCenter());
    // The tap does not hand out the coins yet; the back key does, and 50 arrive.
    EXPECT_EQ(user().getCoin(), 0) << "a tap is too early";
    session.pressBack();
    session.wait(2);
    EXPECT_EQ(user().getCoin(), 50);
    EXPECT_FALSE(shows("ExitAlert"));

    session.tap("silver");
    session.wait(2);
    // The first press closes the help only. It takes another one, with nothing left open, to ask
    // about leaving.
    session.pressBack();
    session.wait(2);
    EXPECT_FALSE(shows("BuildHelpLayer") || shows("ExitAlert"));
    session.pressBack();
    session.wait(1);
    EXPECT_TRUE(shows("ExitAlert"));
}

TEST_F(Home, TheCountersGoOnAfterABonusOfWhichNothingFlies) {
    replaceFirstBonus(RewardType::UnlimitedBooster1);
    gametool::furnishSlots(room(), 4);
    open();
    session.pressBack();
    // The bonus holds the counters at their old values until its rewards have landed. Nothing
    // flies for this kind of reward, so the hold has to end by itself, or the counters would stand
    // still from then on.
    EXPECT_TRUE(user().getIsShowTemp());
    session.wait(1.1);
    EXPECT_FALSE(user().getIsShowTemp());
}

TEST_F(Home, AStoryOrTutorialWithoutConfigurationLeavesTheButtonsWorking) {
    open();
    home->showScenario(story::kCat);
    // Neither the unknown story nor the unknown tutorial may leave the input blocked, which the
    // tap on the start button proves.
    home->showScenario(999);
    home->showGuide(GuideID{999});
    EXPECT_FALSE(shows("ScenarioLayer"));
    session.tap("start");
    EXPECT_TRUE(shows("BeginLevelAlert"));
}

TEST_F(Home, AKillBetweenTheTutorialsTwoSavesDoesNotStartItAgain) {
    // Empties the record of played stories and leaves the rest of the progress as it is, as a kill
    // between the two saves would.
    const_cast<std::map<ScenarioID, bool>&>(career().getScenarioPlayedDic()).clear();
    open();
    EXPECT_TRUE(home->isIdle());
}

// Needs a player at the very beginning, so it runs a session of its own instead of the prepared
// home of the fixture.
TEST(FirstMinutes, TheTutorialPointsAtTheSlotEvenIfTheStoryIsSkippedWhileTheRoomGlides) {
    gametool::Session session;
    session.start();
    DataManager::sharedAppInfo()->setIsGDPR(true);
    session.launch();
    // Ends the story right after the launch, before any time is given to the room to finish its
    // glide.
    gametool::findHome()->endScenario(story::kWelcome);
    session.wait(2);
    session.tap("slot1");
    EXPECT_TRUE(session.find("SlotDetail"));
}

TEST_F(Home, RewardsFlyToTheirPlacesAndLeaveNothingBehind) {
    open();
    // The baseline for all eight flights, two methods with four types each. A helper node left
    // behind by one of them would show in the count.
    const int childCount = home->getChildCount();
    using enum CollectAniType;
    for (const auto fly : {&BuildMainLayer::playCollectAni, &BuildMainLayer::playNewCollectAni}) {
        for (const CollectAniType type : {Coins, Lives, Boosters, Room}) {
            const RefPtr<Node> icon = view().addChildAt(make<Node>(), winCenter());
            // The flight that follows has to release this hold, as the last check in the loop
            // confirms.
            BuildMainLayer::holdCounters();
            (home->*fly)(icon, type, true);
            session.wait(5);
            // For coins the icon itself stays where it is; for the other types it travels to the
            // place of its counter.
            const Vec2 end = type == Coins ? winCenter() : home->getDesPos(type);
            EXPECT_LT(icon->getPosition().distance(end), 0.01f) << static_cast<int>(type);
            EXPECT_EQ(home->getChildCount(), childCount);
            EXPECT_FALSE(user().getIsShowTemp());
        }
    }
}

TEST(BonusBox, MinutesOfLivesReadAsATime) {
    // Beyond one hour, a time just short of the next hour is rounded up: 116 still reads as 1h56m,
    // but 117 as 2h. Below one hour there is no rounding, so 59 stays 59m.
    const std::pair<int, const char*> cases[] = {{59, "59m"}, {60, "1h"}, {90, "1h30m"}, {116, "1h56m"}, {117, "2h"}};
    for (const auto& [minutes, text] : cases)
        EXPECT_EQ(ShowBoxBonusLayer::amountText(RewardType::UnlimitedLives, minutes), text);
}

}  // namespace
}  // namespace game
