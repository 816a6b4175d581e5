/*
 * Follows a level from its start to the first move and checks what stands in between: consent and
 * purchase dialogs, the target banner, the preview across the pages and the boosters' entrance.
 * Most tests enter a level without waiting for it to settle, then watch its status change from
 * preparing to playing as time is stepped on. A hook passed when entering changes the level's data
 * before the opening begins. The later tests cover single pieces of the opening and the release of
 * picture sheets afterwards.
 */
#include "engine/action/Actions.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteFrame.h"
#include "engine/scene/Director.h"
#include "game/board/GameController.h"
#include "game/data/player/AppInfo.h"
#include "game/data/player/ConstantRes.h"
#include "game/dialogs/level/BeginTargetAlert.h"
#include "game/level/BoosterEffectLayer.h"
#include "game/platform/IAPManager.h"
#include "tests/game/level/LevelSceneTest.h"

namespace game {
namespace {

using gametool::cellPoint;
using LevelOpening = LevelSceneTest;

TEST_F(LevelOpening, TheBannerIgnoresAnEarlyTouchAndGoesAtALaterOne) {
    enter(levelWith());
    session.waitFor("TargetBanner");
    // The tap at 1.2 seconds comes too early and isn't remembered either, as the banner is still
    // there 0.6 seconds later. The second tap closes it within 0.55 seconds.
    session.wait(1.2);
    session.tap(winCenter());
    session.wait(0.6);
    EXPECT_EQ(count("TargetBanner>orders"), 1);
    EXPECT_EQ(status(), GameStatus::Preparing);

    session.tap(winCenter());
    session.wait(0.55);
    EXPECT_EQ(count("TargetBanner"), 0);
    EXPECT_EQ(status(), GameStatus::Playing);
    EXPECT_EQ(takeMissingAssets(), std::vector<std::string>{});
}

TEST_F(LevelOpening, ConsentAndEachUnseenPurchaseComeBeforeTheBanner) {
    session.getAnswers().purchase = host::Answers::Purchase::Confirm;
    IAPManager* store = IAPManager::sharedInstance();
    // Both purchases succeed before a level is entered, so their results are still unseen when it
    // opens.
    for (const int product : {100, 101}) {
        store->purchaseProduct(store->getProduct(IAPProductID(product)), nullptr);
        session.wait(1);
    }
    enter(levelWith(), [](GameData&) { DataManager::sharedAppInfo()->setIsGDPR(false); });

    for (const char* button : {"GDPRAlert>accept", "BuyResultAlert>ok", "BuyResultAlert>ok"}) {
        session.wait(3);
        // The dialogs come one after another: exactly one is up at a time, and the banner waits
        // until the last is closed.
        EXPECT_EQ(count("GDPRAlert") + count("BuyResultAlert"), 1);
        EXPECT_EQ(count("TargetBanner"), 0);
        session.tap(button);
    }
    session.waitFor("TargetBanner");
    // Showing a result also takes it off the list, or it would come up again at the next level.
    EXPECT_TRUE(user().getSuccessIAPTransactions().empty());
}

TEST_F(LevelOpening, ABannerWhoseClipEndsEarlyStillCloses) {
    enter(levelWith());
    // At ten times its speed the clip is over long before the banner is due to go. The banner
    // still holds at 1.4 seconds and has closed by 2.1.
    dynamic_cast<SkeletonAnimation&>(*session.waitFor("TargetBanner>SkeletonAnimation")).setTimeScale(10);
    session.wait(1.4);
    EXPECT_EQ(status(), GameStatus::Preparing);
    session.wait(0.7);
    EXPECT_EQ(status(), GameStatus::Playing);
}

/// A tall page with two checkpoints, then a page to its right; each is left when its guest has been served.
LevelDrawing journey() {
    // Eight rows seen through a window of four make two halves, one per checkpoint. The last
    // number of a checkpoint is the index of the guest who has to leave before the view moves on.
    const PageDrawing tall{
        .board = "RR_R_/_____/_____/_____/_____/_____/BB_B_/_____",
        .checkpoints = {{{0, 0}, ConditionType::GuestLeft, 0}, {{4, 0}, ConditionType::GuestLeft, 1}},
        .windowRows = 4,
        .windowCols = 5};
    const PageDrawing beside{.board = "GG_G_/_____/_____", .position = GamePagePos::Right};
    // With one guest at a time, and the second and third tied to checkpoints 1 and 2, each guest
    // arrives together with the part of the board that holds its candy.
    return {.pages = {tall, beside},
            .guests = {{TargetCollectType::RedCandy, 3},
                       {TargetCollectType::BlueCandy, 3, RoleType::Panda, 1},
                       {TargetCollectType::GreenCandy, 3, RoleType::Rabbit, 2}},
            .guestsAtOnce = 1};
}

TEST_F(LevelOpening, ThePreviewWalksBackOverPagesAndCheckpointsAndPlayWalksForward) {
    enter(journey());
    std::vector<std::pair<int, int>> visited;
    session.waitUntil([&] {
        const std::pair place{run().getCurrentPage(), page().getCurCheckpointIndex()};
        // Notes a place only when it differs from the last one, so the list is the route and not a
        // sample per step.
        if (visited.empty() || visited.back() != place) visited.push_back(place);
        return status() == GameStatus::Playing;
    });
    // The preview starts at the far end. Checkpoints are numbered across pages, so page 2 begins
    // with index 2.
    EXPECT_EQ(visited, (std::vector<std::pair<int, int>>{{2, 2}, {1, 1}, {1, 0}}));
    settle();
    EXPECT_EQ(count("GamePageLayer"), 1);
    EXPECT_EQ(count("PageMask"), 1);
    EXPECT_EQ(digitsOf("guestsToCome"), "2");

    // Kept as a point on the screen: after the first checkpoint, row 4 has to stand exactly where
    // row 0 stood.
    const Vec2 windowCorner = cellPoint({0, 0});
    EXPECT_NEAR(cellPoint({0, 2}).x, winCenter().x, 0.01f);
    // A shake that is under way must not leave the board askew.
    scene().getPlayingPage()->shake(3, 0);
    matchReds();
    EXPECT_EQ(page().getCurCheckpointIndex(), 1);
    EXPECT_NEAR(cellPoint({4, 0}).distance(windowCorner), 0, 0.01f);

    swap({6, 3}, {6, 2});
    ASSERT_EQ(run().getCurrentPage(), 2);
    EXPECT_NEAR(cellPoint({0, 2}).x, winCenter().x, 0.01f);
    EXPECT_EQ(count("GamePageLayer"), 1);
    matchReds();
    EXPECT_EQ(status(), GameStatus::Won);
    EXPECT_EQ(digitsOf("guestsToCome"), "0");
}

TEST_F(LevelOpening, TouchesHurryThePreviewUpToTwiceItsSpeed) {
    enter(journey());
    session.waitFor("TargetBanner");
    session.wait(1.6);
    const float speed = run().getCurrentGamePageMaxSpeed();
    session.tap(winCenter());
    EXPECT_FLOAT_EQ(run().getCurrentGamePageMaxSpeed(), 1.2f * speed);
    // Together with the first this makes seven taps at 1.2 each, which would give about 3.6 times
    // the speed. The limit of 2 is reached at the fourth.
    for (int tap = 0; tap < 6; ++tap) session.tap(winCenter());
    EXPECT_FLOAT_EQ(run().getCurrentGamePageMaxSpeed(), 2 * ConstantRes::getGamePageMoveSpeed());
    EXPECT_FLOAT_EQ(run().getCurrentGamePageAcc(), 2 * ConstantRes::getGamePageMoveAcceleration());
}

TEST_F(LevelOpening, PagesThatLeadInACircleStillOpen) {
    // Page 2 leads back to page 1, so a preview that simply followed the links would never arrive.
    enter(journey(), [](GameData& circular) { circular.getGamePageData(2)->setNextPage(1); });
    settle();
    EXPECT_EQ(run().getCurrentPage(), 1);
}

TEST_F(LevelOpening, TheChosenBoostersAndTheVideosSpecialStandOnTheBoard) {
    enter(levelWith(), [](GameData& chosen) {
        for (const int booster : {1, 2, 3}) chosen.selectBooster(BoostID{booster}, true);
        chosen.setEffectFromPreVideo(EffectType::RowStripe);
    });
    session.waitFor("BoosterEffectLayer");
    // The level becomes playable between 0.35 and 0.45 seconds after the effects appear.
    session.wait(0.35);
    EXPECT_EQ(status(), GameStatus::Preparing);
    session.wait(0.1);
    EXPECT_EQ(status(), GameStatus::Playing);
    session.wait(1);

    for (const char special : {'*', '@', '-'}) EXPECT_EQ(std::ranges::count(pieces(), special), 1) << pieces();
    // Four things were chosen but only three stand on the board. The remaining one acts through
    // the butterfly setting checked below.
    EXPECT_EQ(count("CandyLayer>EffectSprite"), 3);
    EXPECT_EQ(count("CandyLayer>CandySprite"), 22);
    EXPECT_TRUE(run().getDoubleButterfly());
}

TEST_F(LevelOpening, AnEffectThatIsHeldCanBeDismissedEarlyButOnlyOnce) {
    Node* effect = session.getRoot()->addChild(make<Node>());
    const RefPtr show = make<BoosterEffectAction>(effect, moveBy(0.2f, {1, 0}), 5.f, moveBy(0.1f, {0, 1}));
    show->start();
    // The moves are relative, so a second start that took effect would carry the node to (2, 0).
    // In the same way, a second dismissal would end at (1, 2).
    show->start();
    session.wait(1);
    EXPECT_EQ(effect->getPosition(), Vec2(1, 0));
    show->dismissImmediately();
    show->willDismiss();
    session.wait(0.2);
    EXPECT_EQ(effect->getPosition(), Vec2(1, 1));
    EXPECT_EQ(effect->getActionCount(), 0);
}

TEST_F(LevelOpening, TheTargetStripRemembersATapWhileItDrops) {
    make<BeginTargetAlert>(levelOf("___"))->showInNode(session.getRoot());
    // Comes before any time has passed. The tap is kept until the strip has dropped, and the strip
    // closes between 1 and 1.3 seconds later.
    session.tap(winCenter());
    session.wait(1);
    EXPECT_EQ(count("BeginTargetAlert"), 1);
    session.wait(0.3);
    EXPECT_EQ(count("BeginTargetAlert"), 0);
    EXPECT_EQ(takeMissingAssets(), std::vector<std::string>{});
}

TEST_F(LevelOpening, TheSheetsOfALevelGoWithItsScene) {
    open({.pages = {{.board = ">>>/___/RR_/__R", .legend = {{">", "_+t:ct11"}}}}, .guests = {kPatientGuest}});
    ASSERT_TRUE(spriteFrames().find("Conveyor/conveyor_1.png"));
    rules().exitGame(true);
    // An empty scene takes the level's place, and the step after it lets the change happen before
    // the sheets are looked up.
    session.show([] { return make<Scene>(); });
    session.step();
    EXPECT_FALSE(spriteFrames().find("Conveyor/conveyor_1.png"));
    EXPECT_FALSE(spriteFrames().find("TileBgLayer/1.png"));

    open(levelWith());
    // A level without a conveyor doesn't bring that sheet back, and nothing it draws is reported
    // missing.
    EXPECT_FALSE(spriteFrames().find("Conveyor/conveyor_1.png"));
    EXPECT_EQ(takeMissingAssets(), std::vector<std::string>{});
}

}  // namespace
}  // namespace game
