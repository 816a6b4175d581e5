/*
 * Plays a late level until its moves are gone and checks both offers to go on: the older one with
 * a price for each purchase, the newer one with a ladder of videos. The fixture picks the offer
 * through remote config, spends the only move and returns once the dialog is up. Tests then tap
 * buttons or post video events by hand and read the outcome from the dialog's nodes, the player's
 * totals and the run.
 */
#include "game/config/DataConfig.h"
#include "game/config/PlayOnCfg.h"
#include "game/data/player/VideoData.h"
#include "game/dialogs/level/OutOfMovesAlert.h"
#include "game/dialogs/level/PlayOnAlert.h"
#include "game/platform/HostCalls.h"
#include "game/platform/PlatformEvents.h"
#include "tests/game/dialogs/level/LevelDialogsTest.h"

namespace game {
namespace {

class MoreMoves : public LevelDialogsTest {
protected:
    enum class Offer { Older, Newer };

    // The order matters: the config value and its update event come before the level opens, and
    // the silver goes in afterwards because it belongs to the run that opening creates. One move
    // is all the level has, so a single match of reds uses it up.
    void runOutOfMoves(Offer offer, int silver = 0) {
        session.getAnswers().remoteConfig["levelplayon_new"] = offer == Offer::Newer ? "true" : "false";
        hostcalls::firebaseConfigUpdateCompleted(true);
        open(levelNumber(kLateLevel, 1));
        answerVideos(Video::Complete);
        run().setSilver(silver);
        matchReds();
        session.waitFor(offer == Offer::Newer ? "PlayOnAlert" : "OutOfMovesAlert");
        session.wait(0.7);
    }
};

TEST(OlderOffer, GrowsWithEachPlayOnUpToTheFifth) {
    using enum ItemType;
    using Items = std::map<ItemType, int>;
    const Items all{{Stripes, 1}, {Bomb, 1}, {Missile, 1}, {SameColor, 1}};
    // The count starts at 0, so 4 is the fifth purchase. Counts 4 and 9 give the same offer, and
    // -1 costs nothing and adds nothing.
    const std::tuple<int, int, int, Items> offers[] = {{-1, 0, 0, {}},
                                                       {0, 900, 5, {}},
                                                       {2, 2000, 5, {{Bomb, 1}, {Missile, 1}}},
                                                       {4, 3500, 20, all},
                                                       {9, 3500, 20, all}};
    for (const auto& [count, price, moves, items] : offers) {
        EXPECT_EQ(OutOfMovesAlert::getCostCoin(count), price) << count;
        EXPECT_EQ(OutOfMovesAlert::getAddMoves(count), moves) << count;
        EXPECT_EQ(OutOfMovesAlert::getAddItems(count), items) << count;
    }
}

TEST_F(MoreMoves, TheOlderOfferWarnsOnceOfSilverThatWouldBeLost) {
    runOutOfMoves(Offer::Older, 40);
    session.pressBack();
    session.wait(1);
    EXPECT_EQ(count("silverWarning>40"), 1);
    EXPECT_FALSE(scene().hasEnded());
    session.tap("close");
    session.waitFor("FailAlert");
}

TEST_F(MoreMoves, AVideoThatAnswersAfterCoinsWerePaidTakesNothingAway) {
    runOutOfMoves(Offer::Older);
    // Adding the difference leaves exactly 900 coins, the price at count 0. The purchase takes
    // them to 0 and gives 5 moves, and the late video must change neither number.
    user().addCoin(900 - user().getCoin());
    session.tap("buy");
    post(kAdVideoCallbackEventCompleted);
    session.waitForNo("OutOfMovesAlert");
    EXPECT_EQ(user().getCoin(), 0);
    EXPECT_EQ(run().getMoves(), 5);
}

TEST_F(MoreMoves, TheNewerOfferIgnoresTheBackKey) {
    runOutOfMoves(Offer::Newer);
    session.pressBack();
    session.wait(1);
    EXPECT_EQ(count("PlayOnAlert"), 1);
}

TEST_F(MoreMoves, TheLadderWaitsForAVideoThatIsNotReady) {
    runOutOfMoves(Offer::Newer);
    session.tap("watch");
    session.waitFor("play");
    // The answer changes before the event is posted, so that the dialog finds no video when it
    // reacts and shows loading in place of the button.
    answerVideos(Video::Unavailable);
    post(kAdVideoCallbackEventDidShowFailed);
    EXPECT_EQ(count("watch"), 0);
    EXPECT_EQ(count("loading"), 1);

    answerVideos(Video::Complete);
    post(kAdVideoCallbackEventDidCache);
    EXPECT_EQ(count("loading"), 0);
    session.tap("watch");
    VideoData& videos = *user().getVideoData();
    // The first video counts for step 1 and the one after the failure for step 2. Step 3 stays at
    // 0, so one view never moves two steps.
    ASSERT_TRUE(session.waitUntil([&] { return videos.newPlayOnVideos(2).today() == 1; }));
    EXPECT_EQ(videos.newPlayOnVideos(1).today(), 1);
    EXPECT_EQ(videos.newPlayOnVideos(3).today(), 0);
}

TEST_F(MoreMoves, EveryConfiguredRewardHasItsPicture) {
    runOutOfMoves(Offer::Newer);
    const PlayOnCfg* offers = DataConfig::shareInstance()->getPlayOnCfg();
    // The last index is an offer too, hence the inclusive bound.
    for (int index = 0; index <= PlayOnAlert::kLastCoinOffer; ++index) {
        for (const PlayOnRewards& rewards : {offers->getCoinRewards(index), offers->getVideoRewards(index)}) {
            for (const auto& [type, number] : rewards) {
                const std::string frame = PlayOnAlert::getItemName(type, number);
                EXPECT_GT(frameSprite(frame)->getWidth(), 0) << frame;
            }
        }
    }
}

}  // namespace
}  // namespace game
