/*
 * Checks the buttons, counters, room picture and story layer of the home screen, mostly by where
 * nodes stand and what they show after a tap or a change of data. Most tests open the screen
 * through the fixture, change the player or the language, let session time pass and look again.
 * The story tests need no home screen: they hang a story on the session's root and collect the
 * ends it reports. Waits matter throughout, because buttons slide and counters run over time.
 */
#include "game/config/DataConfig.h"
#include "game/data/player/DailyBonusData.h"
#include "game/data/player/PigData.h"
#include "game/home/room/RoomBgLayer.h"
#include "game/home/widgets/RoomButtonLayer.h"
#include "game/home/widgets/ScenarioLayer.h"
#include "game/home/widgets/TopInfoNode.h"
#include "game/ui/AutoLocalizeLabel.h"
#include "game/ui/Events.h"
#include "game/ui/Layout.h"
#include "tests/game/home/HomeFixture.h"
#include "vantrel2d/ui/VLLabelSpriteFrame.h"

namespace game {
namespace {

class HomeWidgets : public HomeScreenTest {
protected:
    // A button that has slid away can still be found in the scene, so its world position is
    // compared with the window as well. Only that one point counts, not the node's size, and a
    // node that is not found counts as off screen.
    bool isOnScreen(const std::string& selector) {
        const Node* node = session.find(selector);
        return node && Rect(Vec2{}, winSize()).contains(node->getWorldPosition());
    }
    // The cast is unchecked, so the selector must name a ReddotMenuItem.
    bool hasReddot(const std::string& button) {
        return static_cast<ReddotMenuItem*>(session.waitFor(button))->isReddotVisiable();
    }
    // The language is set before the event goes out, so that listeners already read the new one
    // when they lay themselves out again.
    void switchLanguage(Lang language) {
        VLLanguageManager::sharedInstance()->setCurrentGameLanguage(language);
        VLEventCenter::sharedInstance()->postEvent(kNotificationChangeLanguage);
        session.wait(0.1);
    }
    /// A story on its own, which notes each end that it reports.
    ScenarioLayer* tell(ScenarioID id) {
        auto* story = session.getRoot()->addChild(make<ScenarioLayer>(DataConfig::shareInstance()->getScenarioCfg(id)));
        // Set before headEntering() starts the story, so that no end can be missed.
        story->endCallback = [this](ScenarioID ended) { ends.push_back(ended); };
        story->headEntering();
        return story;
    }

    // Kept as a list in order of arrival, so that an end reported twice would show up as a second
    // entry.
    std::vector<ScenarioID> ends;
};

TEST_F(HomeWidgets, ThePreviewSwapsTheButtonsAndThoseThatLeftReportNothing) {
    open();
    RoomButtonLayer* buttons = home->getRoomButtonLayer();
    session.tap("preview");
    session.wait(0.5);
    for (const char* name : {"design", "exit-preview", "gift"}) EXPECT_TRUE(isOnScreen(name)) << name;
    for (const char* name : {"start", "rooms", "settings", "daily", "coins"}) EXPECT_FALSE(isOnScreen(name)) << name;

    // The button is out of reach of a tap, so it is enabled and activated directly. Even then it
    // must not open a dialog.
    buttons->getStartButton()->setEnabled(true);
    buttons->getStartButton()->activate();
    EXPECT_FALSE(home->isAlertDisplay());

    session.tap("exit-preview");
    session.wait(0.5);
    EXPECT_FALSE(isOnScreen("design"));
    EXPECT_EQ(buttons->getStartButton()->getWorldPosition(), buttons->getStartPosInWorld());
}

TEST_F(HomeWidgets, TheGiftTellsEveryBonusUntilTheLastIsTaken) {
    const int slotCount = static_cast<int>(room().getRoomCfg()->getAllSlots().size());
    career().setScenarioPlayed(3);
    // Each round furnishes one more slot, claims all that is due and builds the screen again. The
    // box then points to the next bonus, until the round with every slot built, when none is left
    // and both the tip and the gift are gone.
    for (int built = 1; built <= slotCount; ++built) {
        gametool::furnishSlots(room(), built);
        while (room().currentBonusSlotCanClaim()) room().claimCurrentBonus();
        open();
        home->onButtonPressed(RoomButtonTag::Preview);
        home->onButtonPressed(RoomButtonTag::BonusBox);
        session.wait(0.5);
        EXPECT_EQ(shows("bonus-tip"), built < slotCount) << built;
        EXPECT_EQ(shows("gift"), built < slotCount) << built;
        // The label joins the two numbers with a "g": with 3 slots built and the next bonus at
        // slot 5 it holds "3g5".
        EXPECT_EQ(static_cast<VLLabelSpriteFrame*>(session.waitFor("progress>VLLabelSpriteFrame"))->getString(),
                  std::to_string(built) + "g" + std::to_string(room().getCurrentBonusSlot()));
        session.tap(winCenter());
        EXPECT_FALSE(shows("bonus-tip"));
    }
}

TEST_F(HomeWidgets, TheArrowLeadsToTheOtherEndOfTheRoom) {
    open();
    RoomBgLayer* picture = view().getRoomBgLayer();
    // Scrolls by a share of the window's width. The offset is negative because the picture moves
    // left as the view moves right: half a screen of 640 is -320.
    const auto scrollTo = [&](float screens) {
        picture->setContentOffset({-screens * winSize().width, picture->getContentOffset().y});
        session.wait(0.1);
    };
    // Away from both ends there is no arrow.
    scrollTo(0.5f);
    EXPECT_FALSE(shows("arrow"));

    scrollTo(0);
    session.tap(session.waitFor("arrow")->getWorldPosition());
    session.wait(2);
    // The arrow now stands in the left half, pointing back, and a second tap must return the
    // picture to exactly 0.
    EXPECT_LT(session.waitFor("arrow")->getPositionX(), winCenter().x);
    session.tap(session.waitFor("arrow")->getWorldPosition());
    session.wait(2);
    EXPECT_EQ(picture->getContentOffset().x, 0);
}

TEST_F(HomeWidgets, ALanguageChosenWhileTheyAreAwayMirrorsButtonsAndCounters) {
    open();
    // Read before the switch, as the place to mirror. In a window 640 wide, an icon at 100 has to
    // end up at 540.
    const float silverX = home->getTopInfoNode()->getSilverIconPosInWorld().x;
    home->hideAllButton();
    switchLanguage(Lang::Arabic);
    // Laying out again for the new language must not bring hidden buttons back into view.
    session.wait(0.5);
    for (const char* name : {"start", "daily", "lives"}) EXPECT_FALSE(isOnScreen(name)) << name;

    home->showAllButton();
    session.wait(0.5);
    EXPECT_LT(session.waitFor("start")->getPositionX(), winCenter().x);
    EXPECT_GT(session.waitFor("daily")->getPositionX(), winCenter().x);
    EXPECT_NEAR(session.waitFor("silver>ShineSprite")->getWorldPosition().x, winSize().width - silverX, 0.01);
}

TEST_F(HomeWidgets, SilverCountsOnAcrossARebuildAndWaitsForRewardsInFlight) {
    open();
    TopInfoNode* bar = home->getTopInfoNode();
    // Looks the counter up on each call, because refresh() may replace the node between two
    // readings.
    const auto shown = [&] { return static_cast<MainSilverItem*>(session.waitFor("silver"))->getShownAmount(); };
    home->holdCounters();
    user().addSilver(200);
    session.wait(1);
    // The player already owns 10200, but while the counters are held the display keeps the 10000
    // given in SetUp.
    EXPECT_EQ(shown(), 10000);

    user().setIsShowTemp(false);
    session.wait(0.5);
    // Rebuilt halfway through the count: after 0.5 s about 100 of the 200 have been added. The
    // count must go on from there, neither starting over nor jumping to the end, and be done after
    // another 0.6 s.
    bar->refresh();
    EXPECT_NEAR(shown(), 10100, 10);
    session.wait(0.6);
    EXPECT_TRUE(shows("silver>10200"));
}

TEST_F(HomeWidgets, TheBonusButtonsShowWhatIsDue) {
    home = gametool::openHome(session);
    session.wait(3);
    EXPECT_TRUE(hasReddot("daily"));
    EXPECT_TRUE(hasReddot("roulette"));
    user().getDailyBonusData()->claimReward();
    session.wait(1);
    EXPECT_FALSE(hasReddot("daily"));
    EXPECT_FALSE(shows("daily>Daily"));

    // The amounts add up from row to row: 2999, then 3000, then 5000. The first shows its number
    // without a dot, the second is the first to get one, and the third shows a word in place of
    // the number.
    const struct {
        int added;
        const char* text;
        bool offersVideo;
    } cases[] = {{2999, "2999", false}, {1, "3000", true}, {2000, "Full", true}};
    for (const auto& [added, text, offersVideo] : cases) {
        user().getPigData()->addSavedCoins(added);
        home->getRoomButtonLayer()->refreshButton(nullptr, false);
        EXPECT_TRUE(shows(std::string("pig>") + text));
        EXPECT_EQ(hasReddot("pig"), offersVideo) << text;
    }

    EXPECT_FALSE(home->getTopInfoNode()->getLiveReddotVisible());
    while (user().getLives() > 0) user().useLife();
    // The loop above has used up the lives, and the dot on the counter must appear once the cool
    // time is reset too.
    user().resetLifeCoolTime();
    session.wait(0.1);
    EXPECT_TRUE(home->getTopInfoNode()->getLiveReddotVisible());
}

TEST_F(HomeWidgets, ATapFinishesALineOfTheStoryAndTheNextGoesOn) {
    ScenarioLayer* story = tell(2);
    session.tap(winCenter());
    session.wait(0.5);
    session.tap(winCenter());
    // The step still reads 1 after the second tap, and the third, which follows without a wait,
    // moves it to 2.
    EXPECT_EQ(story->getCurrentStep(), 1);
    session.tap(winCenter());
    EXPECT_EQ(story->getCurrentStep(), 2);
    EXPECT_TRUE(shows("Poppy"));

    // Three seconds are enough for the line to finish by itself, so a single tap now goes on to
    // the next step.
    session.wait(3);
    session.tap(winCenter());
    EXPECT_EQ(story->getCurrentStep(), 3);
    gametool::readStory(session);
    EXPECT_EQ(ends, std::vector<ScenarioID>{2});
}

TEST_F(HomeWidgets, AStoryStuckOnAMissingLineCanBeSkippedUnlessItIsLocked) {
    ScenarioLayer* story = tell(1);
    session.wait(3);
    // A step for which the story has no line. The tap that follows must not end the story.
    story->setCurrentStep(99);
    session.tap(winCenter());
    story->lock();
    session.tap("skip");
    // Covers both the tap on the missing line and the skip while locked. After unlock() the same
    // button ends the story, and reports it once.
    EXPECT_TRUE(ends.empty());
    story->unlock();
    session.tap("skip");
    EXPECT_EQ(ends, std::vector<ScenarioID>{1});
}

}  // namespace
}  // namespace game
