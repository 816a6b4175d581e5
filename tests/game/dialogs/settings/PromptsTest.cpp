/*
 * Drives the dialogs that ask the player for something: rating, updating and quitting. The tests
 * press their way through and count callbacks, store calls and changes to the player's lives.
 * Several tap more often than needed, because a dialog on its way out must not pay or call back
 * twice.
 */
#include <vector>

#include "game/data/player/Calendar.h"
#include "game/dialogs/settings/ExitAlert.h"
#include "game/dialogs/settings/InviteRateAlert.h"
#include "game/dialogs/settings/RateAlert.h"
#include "game/dialogs/settings/UpdateAlert.h"
#include "game/home/widgets/BonusCollectAniDelegate.h"
#include "tests/game/dialogs/settings/ServiceDialogTest.h"

namespace game {
namespace {

using Prompts = ServiceDialogTest;

TEST_F(Prompts, EveryWayThroughARatingEndsOnceAtItsLastStep) {
    const struct {
        bool withStars;
        std::vector<std::string> taps;
        bool rated;
        int storeVisits;
    } cases[] = {
        {true, {"close"}, false, 0},
        {true, {"star5", "close"}, false, 0},
        {true, {"star5", "store"}, true, 1},
        {true, {"star5", "star4", "rate", "submit"}, true, 0},
        {true, {"star1", "rate", "close"}, true, 0},
        {false, {"dislike"}, true, 0},
        {false, {"like", "later"}, false, 0},
        {false, {"like", "close"}, false, 0},
        {false, {"like", "rate"}, true, 1},
    };
    for (const auto& [withStars, taps, rated, storeVisits] : cases) {
        SCOPED_TRACE(testing::PrintToString(taps));
        // An earlier case may have left the player marked as rated, so the mark is cleared each
        // time. Store calls add up over the whole session, which is why the visits are compared
        // with a number taken before.
        user().setUserRated(false);
        const int visitsBefore = callsOf("showStoreRate");
        AlertBase* first = withStars ? static_cast<AlertBase*>(open<InviteRateAlert>()) : open<RateAlert>(true, "");
        int ends = 0;
        // The callback hangs on the first dialog alone, yet it must stay silent until the last
        // button, even where the way leads through further dialogs.
        first->didDismissCallback = [&ends] { ++ends; };

        for (const std::string& button : taps) {
            EXPECT_EQ(ends, 0);
            press(button);
        }
        if (storeVisits) press("OK");
        EXPECT_EQ(ends, 1);
        EXPECT_EQ(shownDialog(), nullptr);
        EXPECT_EQ(user().getUserRated(), rated);
        EXPECT_EQ(callsOf("showStoreRate") - visitsBefore, storeVisits);
    }
}

TEST_F(Prompts, StarsLightUpInTheDirectionOfReading) {
    for (const Lang language : {Lang::English, Lang::Arabic}) {
        speak(language);
        open<InviteRateAlert>();
        EXPECT_EQ(count("rate") + count("store") + count("lit"), 0);
        press("star4");
        press("star2");
        // The second choice replaces the first: after the fourth star and then the second, two
        // stars are lit and not four. In Arabic the lit ones lie right of the centre.
        EXPECT_EQ(count("lit"), 2);
        EXPECT_EQ(xOf("lit") > winCenter().x, language == Lang::Arabic);
        EXPECT_EQ(count("starAni5"), 0);
        EXPECT_EQ(count(uiText("InviteRateAlert-text2")), 1);
        clearScene();
    }
}

TEST_F(Prompts, TheUpdateRewardAddsToARunningTimeAndHoldsNoCounterWhereNothingFlies) {
    user().rewardUnlimitedLivesTime(600);
    const double end = user().getLifeEndUnlimitedTime();
    open<UpdateAlert>(true);

    // Two taps outside must pay only once: the end of the unlimited time moves by 1800, not 3600.
    // The 600 already running are kept, as the difference is taken from their end.
    const Vec2 outside = px(810, 100);
    session.tap(outside);
    session.tap(outside);
    session.waitForNo("UpdateAlert");
    EXPECT_NEAR(user().getLifeEndUnlimitedTime() - end, 1800, 1);
    EXPECT_FALSE(user().getIsShowTemp());
}

TEST_F(Prompts, TheCountersWaitForTheUpdateRewardsFlight) {
    // A parent that can receive flying rewards. In the test before, the dialog hung on the plain
    // root, and no counter was held.
    struct Screen : BonusCollectAniDelegate {
        Vec2 getDesPos(CollectAniType) override { return {}; }
        Node* getDesNode(CollectAniType) override { return nullptr; }
    };
    // During the flight the shown number stays at the lives from before the reward; two seconds
    // later the hold is released.
    user().useLife();
    const int lives = user().getLives();
    make<UpdateAlert>(true)->showInNode(session.getRoot()->addChild(make<Screen>()));

    session.tap("claim");
    EXPECT_TRUE(user().getIsShowTemp());
    EXPECT_EQ(user().getTempShowLives(), lives);
    session.wait(2);
    EXPECT_FALSE(user().getIsShowTemp());
}

TEST_F(Prompts, AfterQuitTheExitDialogAnswersNothing) {
    int quits = 0;
    open<ExitAlert>()->confirmCallback = [&quits] { ++quits; };
    // The position is read before the first tap, so the later taps need not find the button again.
    // They hit the same spot and then a point outside, and the dialog must remain with one quit
    // counted.
    const Vec2 quit = session.find("quit")->getWorldPosition();
    for (const Vec2 point : {quit, quit, px(810, 100)}) session.tap(point);
    session.wait(1);
    EXPECT_EQ(quits, 1);
    EXPECT_NE(shownDialog(), nullptr);
}

}  // namespace
}  // namespace game
