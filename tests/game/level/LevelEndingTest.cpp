/*
 * Plays levels to their end and checks what follows: the bonus for moves left over, the piggy
 * bank, paid or video continuations, leaving, and the counter that leads to an ad. Two helpers
 * bring a level to its turning point, one to the banner after a win and one to the failed state
 * after the last move. From there the tests act and read the results from the run, the user's data
 * and the calls recorded at the platform. Several of them keep time running after the end, to show
 * that a level reports its end just once.
 */
#include "engine/anim/AnimationCache.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonData.h"
#include "engine/scene/Director.h"
#include "game/board/GameController.h"
#include "game/config/DataConfig.h"
#include "game/config/PlayOnCfg.h"
#include "game/data/player/LevelData.h"
#include "game/data/player/PigData.h"
#include "game/level/InterstitialPacing.h"
#include "game/platform/TAEvents.h"
#include "tests/game/level/LevelSceneTest.h"

namespace game {
namespace {

class LevelEnding : public LevelSceneTest {
protected:
    // One swipe fills the order of 3 reds on its own, so the win comes with moves to spare and the
    // last bonus has something to use up.
    void winWithMovesLeft() {
        open(levelWith({{TargetCollectType::RedCandy, 3}}));
        swipe({0, 3}, {0, 2});
        session.waitFor("levelcomplete");
    }
    // The single move is spent on a match that doesn't satisfy the guest, which leaves the level
    // failed but not yet ended.
    void runOutOfMoves() {
        open(levelWith({kPatientGuest}, 1));
        matchReds();
        ASSERT_TRUE(session.waitUntil([&] { return status() == GameStatus::Failed; }));
    }
    bool waitForEnd() {
        return session.waitUntil([&] { return scene().hasEnded(); }, 60);
    }
};

TEST_F(LevelEnding, TheLastBonusCanBeSkippedOnceItsHintIsThereAndWinsOnce) {
    winWithMovesLeft();
    // A tap 2.2 seconds after the banner appears is still ignored. The next one, at 2.8 seconds,
    // finds the hint there and is accepted.
    session.wait(2.2);
    session.tap(winCenter());
    EXPECT_EQ(status(), GameStatus::LastBonus);

    session.wait(0.6);
    const int score = run().getScore();
    session.tap(winCenter());
    EXPECT_EQ(status(), GameStatus::Won);
    // Skipping adds the rest of the bonus to the score at once, with no time passing in between.
    EXPECT_GT(run().getScore(), score);
    EXPECT_TRUE(scene().hasEnded());

    // Time enough for anything left of the bonus or the banner to run on and report a second end.
    session.wait(10);
    EXPECT_EQ(digitsOf("moves"), "0");
    EXPECT_EQ(callsOf("levelEnd"), 1);
    EXPECT_EQ(run().getEvent()->getEndStatus(), TALevelEndStatus::Win);
}

TEST_F(LevelEnding, TheWordsOfTheCompleteBannerGoAsItsSashGoes) {
    winWithMovesLeft();
    Node* words = session.find("levelcomplete");
    ASSERT_NE(words, nullptr);
    SkeletonAnimation* flourish = nullptr;
    for (Node* node : gametool::select(session.getRoot(), "SkeletonAnimation")) {
        auto* skeleton = dynamic_cast<SkeletonAnimation*>(node);
        // Several skeletons can be on screen, so the right one is told by the file its data came
        // from.
        if (skeleton->getSkeletonData()->getFile().find("LevelCompleteAni") != std::string::npos) flourish = skeleton;
    }
    ASSERT_NE(flourish, nullptr);
    const AnimationDocument& document = flourish->getSkeletonData()->getDocument();
    const auto isSash = [](const auto& part) { return part.name.starts_with("sash"); };
    // find_if gives the end when nothing matches, and the index then equals the size. The two
    // assertions below catch that before the indices are used.
    const auto bone = std::ranges::find_if(document.bones, isSash) - document.bones.begin();
    const auto slot = std::ranges::find_if(document.slots, isSash) - document.slots.begin();
    ASSERT_LT(bone, std::ssize(document.bones));
    ASSERT_LT(slot, std::ssize(document.slots));

    // Width, height, opacity and height above the sash's joint of the words, against their rest, and of the sash.
    using Look = std::array<float, 4>;
    // The banner has only just appeared, and these values serve as the words' rest. Everything
    // measured later is divided by them, so it compares directly with the sash's own factors.
    const float rest = words->getScaleY();
    const float jointY =
        flourish->getPositionY() + document.bones[bone].setup.y * flourish->getSkeletonData()->getScale();
    const float above = words->getPositionY() - jointY;
    std::vector<Look> wordLooks, sashLooks;
    // Looks the words up again before each step, so the node is never read after the banner has
    // removed it.
    while (session.find("levelcomplete")) {
        const Pose& pose = flourish->currentPose();
        wordLooks.push_back({words->getScaleX() / rest, words->getScaleY() / rest, words->getOpacity() / 255.0f,
                             (words->getPositionY() - jointY) / above});
        const Placement& sash = pose.bones[bone];
        // The sash's vertical scale stands in twice: the words must shrink with it and also sink
        // towards its joint, as if they were fixed to it.
        sashLooks.push_back({sash.scaleX, sash.scaleY, pose.slots[slot].tint[3], sash.scaleY});
        session.step();
    }
    // Makes sure that the recording reaches into the part compared below. With too few steps that
    // loop would check nothing and pass.
    ASSERT_GT(wordLooks.size(), 100u);
    const auto near = [](const Look& a, const Look& b) {
        for (std::size_t i = 0; i < a.size(); ++i) {
            if (std::abs(a[i] - b[i]) >= 0.02f) return false;
        }
        return true;
    };
    // Turns 1.6 seconds into a number of steps. Only the looks from there on are compared.
    const auto leaving = static_cast<std::size_t>(1.6f / kStepSeconds);
    // The words may be a step behind.
    for (std::size_t step = leaving; step < wordLooks.size(); ++step) {
        const Look& look = wordLooks[step];
        EXPECT_TRUE(near(look, sashLooks[step]) || near(look, sashLooks[step - 1]))
            << step << ": the words at " << testing::PrintToString(look) << ", the sash at "
            << testing::PrintToString(sashLooks[step]);
    }
}

TEST_F(LevelEnding, ThePiggyBankIsShownBeforeTheWinDialog) {
    user().getPigData()->setPigOpened(true);
    winWithMovesLeft();
    session.step();
    // The effect has to be in the cache one step after the banner appears, well before the layer
    // that follows it.
    EXPECT_NE(animationCache().findArmature("PigExplodeEffect"), nullptr) << "it is read as the banner shows";
    session.waitFor("PigCoinLayer", 60);
    EXPECT_EQ(count("PigCoinLayer>" + std::to_string(run().getPigCoin())), 1);
    // A tap in the middle doesn't close the layer. The back button does, and the scene then ends
    // between 0.9 and 1.1 seconds later.
    session.tap(winCenter());
    session.wait(1.2);
    EXPECT_FALSE(scene().hasEnded());

    session.pressBack();
    session.wait(0.9);
    EXPECT_FALSE(scene().hasEnded());
    session.wait(0.2);
    EXPECT_TRUE(scene().hasEnded());
    EXPECT_EQ(count("PigCoinLayer"), 0);
    session.wait(5);
    EXPECT_EQ(callsOf("levelEnd"), 1);
}

TEST_F(LevelEnding, EveryPaidPlayOnGivesMovesAlsoPastTheLastOffer) {
    runOutOfMoves();
    // A count of 5 lies beyond the offers, so the moves come from entry 4 while the count itself
    // still rises to 6.
    run().setPlayOnCount(5);
    scene().playOnNew(0);
    const int moves = DataConfig::shareInstance()->getPlayOnCfg()->getAddMoves(4);
    EXPECT_EQ(run().getMoves(), moves);
    EXPECT_EQ(run().getPlayOnCount(), 6);
    session.wait(0.3);
    // The run has its moves at once, but the display counts up to them: after 0.3 seconds it is
    // still behind, and 1.5 seconds later it agrees.
    EXPECT_LT(std::stoi(digitsOf("moves")), moves);
    session.wait(1.5);
    EXPECT_EQ(digitsOf("moves"), std::to_string(moves));
    EXPECT_TRUE(board().isAtRestAndTakingInput());
    EXPECT_EQ(std::ranges::count(pieces(), '@'), 1);
}

TEST_F(LevelEnding, VideosGiveTheirStepsTogether) {
    runOutOfMoves();
    // The argument is the number of videos watched, and their steps arrive in one go, 3 in all.
    // The count of paid continuations stays at 0.
    scene().playOnNew(3);
    settle();
    EXPECT_EQ(run().getMoves(), 3);
    EXPECT_EQ(std::ranges::count(pieces(), '@'), 1);
    EXPECT_TRUE(run().getVideoPlayedOn());
    EXPECT_EQ(run().getPlayOnCount(), 0);

    runOutOfMoves();
    scene().playOn(true);
    settle();
    EXPECT_EQ(run().getMoves(), 3);
    EXPECT_EQ(status(), GameStatus::Playing);
}

TEST_F(LevelEnding, DecliningCountsTowardsAnAdAndGivingUpDoesNot) {
    open(levelWith());
    matchReds();
    // Giving up with moves left ends the level as a quit and adds nothing to the ad counter.
    scene().giveUp();
    EXPECT_EQ(status(), GameStatus::Failed);
    EXPECT_EQ(run().getEvent()->getEndStatus(), TALevelEndStatus::Quit);
    EXPECT_EQ(user().getInterstitialADValue(), 0);

    runOutOfMoves();
    // Out of moves, the same call leaves the level open, because the offer to play on must be
    // declined first. That refusal is what counts as a failure and adds 20.
    scene().giveUp();
    EXPECT_FALSE(scene().hasEnded());
    scene().declinePlayOn();
    EXPECT_TRUE(scene().hasEnded());
    EXPECT_EQ(run().getEvent()->getEndStatus(), TALevelEndStatus::Fail);
    EXPECT_EQ(user().getInterstitialADValue(), 20);
    EXPECT_EQ(callsOf("levelEnd"), 2);
}

TEST_F(LevelEnding, TheLeaveDialogWarnsOfALifeOnlyWhenOneIsLost) {
    open(levelWith());
    matchReds();
    const auto askToLeave = [&] {
        session.pressBack();
        return session.waitFor("ExitGameAlert") != nullptr;
    };
    ASSERT_TRUE(askToLeave());
    EXPECT_TRUE(session.find("ExitGameAlert>You will lose a life!"));
    session.tap("stay");
    session.waitForNo("ExitGameAlert");

    // The level is the same and a move has been made, so unlimited lives are the one thing that
    // changes the dialog's text.
    user().rewardUnlimitedLivesTime(3600);
    ASSERT_TRUE(askToLeave());
    EXPECT_FALSE(session.find("ExitGameAlert>You will lose a life!"));
    EXPECT_TRUE(session.find("ExitGameAlert>Do you really want to leave?"));
    session.tap("quit");
    session.waitFor("FailAlert", 60);
    EXPECT_TRUE(user().checkIfUnlimitedLife());
    EXPECT_EQ(user().getLives(), kMaxLives);
}

TEST_F(LevelEnding, LeavingBeforeTheFirstMoveGivesBackWhatTheStartTook) {
    // Takes the life that a start costs, so that there is one to give back.
    user().useLife();
    enter(levelWith(), [](GameData& started) {
        // The two boosters differ in the second argument, and just the one selected with true
        // comes back into stock.
        started.selectBooster(BoostID::SuperCake, false);
        started.selectBooster(BoostID::DoubleMissile, true);
    });
    settle();
    const int cakes = stockOf(BoostID::SuperCake);
    const int missiles = stockOf(BoostID::DoubleMissile);
    session.tap("pause");
    session.wait(0.5);
    session.tap("leave");
    EXPECT_EQ(rules().getCurrentGameData(), nullptr);
    session.waitForNo("GameLayer");

    // Restarting the game shows that the returned life and booster were saved and not merely held
    // in memory.
    session.kill();
    session.start();
    EXPECT_EQ(user().getLives(), kMaxLives);
    EXPECT_EQ(stockOf(BoostID::SuperCake), cakes);
    EXPECT_EQ(stockOf(BoostID::DoubleMissile), missiles + 1);
}

TEST_F(LevelEnding, ALevelThatAHammerWinsBehindTheLeaveDialogStaysWon) {
    // Two uses leave kMaxLives - 2. Ending at kMaxLives - 1 shows that the win gave one back,
    // although "quit" was tapped.
    user().useLife();
    user().useLife();
    LevelDrawing level = levelWith({{TargetCollectType::RedCandy, 3}});
    // The hammer hits the B at {1, 2}. The R above it falls into the gap beside the two others,
    // which makes the three reds that win the level.
    level.pages = {{.board = "__R__/RRB__/_____/BB_B_"}};
    open(level);
    user().getPropData(BoostID::Hammer)->addNumber(1);
    session.tap("booster4");
    session.tap(gametool::cellPoint({1, 2}));
    // The dialog opens while the hammer is still at work, so the win happens behind it.
    session.pressBack();
    session.waitFor("ExitGameAlert");
    session.waitFor("levelcomplete");
    session.tap("quit");
    session.waitFor("WinAlert", 60);
    EXPECT_EQ(user().getLives(), kMaxLives - 1);
}

TEST_F(LevelEnding, ResultsFillTheAdCounterByTheLevelsTier) {
    const struct {
        int level;
        LevelResult result;
        int counter;
    } cases[] = {{40, LevelResult::Win, 0},    {41, LevelResult::Win, 35},  {144, LevelResult::Fail, 20},
                 {145, LevelResult::Fail, 25}, {250, LevelResult::Win, 40}, {251, LevelResult::Win, 50}};
    for (const auto& [level, result, counter] : cases) {
        user().setInterstitialADValue(0);
        paceInterstitials(level, result);
        EXPECT_EQ(user().getInterstitialADValue(), counter) << level;
    }
}

TEST_F(LevelEnding, AnAdIsLoadedForTheWinThatFillsTheCounter) {
    // One point decides. With the 35 that the table above gives for a win at level 41, 64 would
    // come to 99 and 65 to 100.
    user().setInterstitialADValue(64);
    open(levelWith());
    EXPECT_FALSE(user().getInterstitialPrepared());

    user().setInterstitialADValue(65);
    winWithMovesLeft();
    EXPECT_TRUE(user().getInterstitialPrepared());
    ASSERT_TRUE(waitForEnd());
    EXPECT_EQ(callsOf("staticShowInterstitial"), 1);
    // Showing the ad starts the counter again from zero.
    EXPECT_EQ(user().getInterstitialADValue(), 0);
    EXPECT_TRUE(user().getInterstitialJustShowed());
}

}  // namespace
}  // namespace game
