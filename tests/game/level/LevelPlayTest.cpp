/*
 * Plays the real level scene through taps, swipes and waits, and compares what is on screen with
 * the run's own numbers. Levels from levelWith() start with 20 moves and offer one red and one
 * blue swap, so a count of 19 or 18 tells how many swaps were taken. Waits end shortly before or
 * after an effect should be over, so their length is part of what is checked. The tutorial fixture
 * writes a guide plist of its own before it enters a level, because the steps come from the
 * config.
 */
#include "engine/io/Files.h"
#include "engine/io/TemporaryFolder.h"
#include "engine/scene/Director.h"
#include "game/config/DataConfig.h"
#include "game/data/player/AppSettings.h"
#include "game/data/player/LevelData.h"
#include "game/dialogs/level/PauseLayer.h"
#include "game/level/FloatingPoints.h"
#include "game/level/GuideLayer.h"
#include "game/level/ScoreArc.h"
#include "game/level/SilverInfoNode.h"
#include "game/platform/TAEvents.h"
#include "tests/game/level/LevelSceneTest.h"
#include "tools/gametool/bot/Bot.h"

namespace game {
namespace {

using LevelPlay = LevelSceneTest;

TEST_F(LevelPlay, TheArcFollowsTheScoreAndLightsTheStarsItPasses) {
    open(levelWith());
    const auto& arc = dynamic_cast<ScoreArc&>(*session.find("ScoreArc"));
    run().setScore(7500);
    // The arc runs after the score: for 7500 points it stands near 50 after one second and at
    // exactly 75 after two.
    session.wait(1);
    EXPECT_NEAR(arc.getShownPercent(), 50, 1);
    EXPECT_EQ(count("litStar"), 2);
    session.wait(1);
    EXPECT_EQ(arc.getShownPercent(), 75);

    matchReds();
    EXPECT_EQ(digitsOf("moves"), "19");
}

TEST_F(LevelPlay, PointsRiseBrieflyFromAMatchInItsColourAndTheirNumbersServeAgain) {
    open(levelWith());
    const Node& points = *session.find("FloatingPoints");
    // Finished numbers stay among the children but are hidden, so only the visible ones count as
    // shown.
    const auto shown = [&points] {
        std::vector<const VLLabelSpriteFrame*> numbers;
        for (const VLLabelSpriteFrame* number : points.getChildren<VLLabelSpriteFrame>())
            if (number->isVisible()) numbers.push_back(number);
        return numbers;
    };
    swipe({0, 3}, {0, 2});
    ASSERT_TRUE(session.waitUntil([this] { return run().getScore() > 0; }));
    ASSERT_EQ(shown().size(), 1u);
    const VLLabelSpriteFrame& number = *shown().front();
    EXPECT_EQ(number.getString(), std::to_string(run().getScore()));
    EXPECT_EQ(number.getFramePrefix(), FloatingPoints::glyphsOf(ElementColor::Red));
    // The swap brings the reds together within columns 0 to 3 of row 0, so the number must start
    // between those tiles and near their height.
    const Vec2 first = board().getTileWorldPos({0, 0}), last = board().getTileWorldPos({0, 3});
    const Vec2 at = number.getWorldPosition();
    EXPECT_TRUE(at.x >= first.x - 1 && at.x <= last.x + 1 && std::abs(at.y - first.y) < 10) << at.x << "," << at.y;
    session.wait(FloatingPoints::kSeconds + 0.1);
    settle();
    EXPECT_TRUE(shown().empty());

    // Later points wait for their delay, and a finished number of their colour carries them.
    const int made = points.getChildCount();
    scene().showScore(40, ElementColor::Red, first, 0.5f);
    // With a delay of 0.5 seconds, nothing may show at 0.4 and the number must be there at 0.6.
    session.wait(0.4);
    EXPECT_TRUE(shown().empty());
    session.wait(0.2);
    ASSERT_EQ(shown().size(), 1u);
    EXPECT_EQ(shown().front()->getString(), "40");
    // An unchanged child count proves that a hidden label was taken up again and no new one was
    // made.
    EXPECT_EQ(points.getChildCount(), made);
}

TEST_F(LevelPlay, StarsHaveAPlaceWithoutAThreeStarScore) {
    LevelDrawing level = levelWith();
    level.stars = {0, 0, 0};
    open(level);
    for (const int star : {1, 2, 3}) EXPECT_TRUE(Rect({}, winSize()).contains(scene().getStarPos(star))) << star;
}

TEST_F(LevelPlay, AServedGuestPaysSilverOnlyOnALevelNeverWon) {
    // The first guest wants three red candies, which one matchReds() supplies; the second is there
    // besides.
    const LevelDrawing level = levelWith({{TargetCollectType::RedCandy, 3}, kPatientGuest});
    open(level);
    matchReds();
    session.wait(6);
    EXPECT_EQ(run().getSilver(), 300);
    EXPECT_EQ(digitsOf("SilverInfoNode>VLLabelSpriteFrame"), "300");

    // One star in the level data makes this a level won before, so the same match pays nothing and
    // the silver display is not even created. The callback changes the data as the level is
    // opened, and enter() returns before the banner, hence the settle().
    enter(level, [](GameData& again) { again.getLevelData()->setLevelStars(1); });
    settle();
    matchReds();
    EXPECT_EQ(run().getSilver(), 0);
    EXPECT_EQ(count("SilverInfoNode"), 0);
}

TEST_F(LevelPlay, CombosArePraisedOneAtATime) {
    open(levelWith());
    // A combo of 3 earns no word, 4 earns "good" and 12 earns "genius". The request for "good"
    // made 0.2 seconds after "genius" is dropped, not queued; the one made 1.6 seconds after it is
    // shown.
    const auto praise = [&](int combo) {
        run().setCombo(combo);
        scene().showTextEffect(0);
        session.wait(0.2);
    };
    praise(3);
    EXPECT_EQ(count("good"), 0);
    praise(12);
    EXPECT_EQ(count("genius"), 1);
    praise(4);
    EXPECT_EQ(count("good"), 0);
    session.wait(1.2);
    praise(4);
    EXPECT_EQ(count("good"), 1);
}

TEST_F(LevelPlay, TheShuffleBannerResumesPlayButNotALostLevel) {
    open(levelWith());
    scene().showNomatches(true);
    EXPECT_EQ(status(), GameStatus::Shuffling);
    session.wait(2.1);
    EXPECT_EQ(status(), GameStatus::Playing);

    scene().showNomatches(false);
    // The level is lost while the banner is still up, so the banner's end must not set the status
    // back to Playing. Both banners count as shuffles, whichever argument they were given.
    run().levelFail();
    session.wait(2.1);
    EXPECT_EQ(status(), GameStatus::Failed);
    EXPECT_EQ(run().getEvent()->getShuffle(), 2);
}

TEST_F(LevelPlay, AHammerIsSpentOnlyWhenItStrikes) {
    open("N___/____");
    user().getPropData(BoostID::Hammer)->addNumber(2);
    const int stock = stockOf(BoostID::Hammer);

    session.tap("booster4");
    EXPECT_EQ(scene().getItemInUse(), BoostID::Hammer);
    // There are two ways to put the hammer back: a tap near the top of the window, or a second tap
    // on its button. Neither touches the stock.
    session.tap(winSize().at(0.5f, 0.95f));
    EXPECT_EQ(scene().getItemInUse(), BoostID::None);
    session.tap("booster4");
    session.tap("booster4");
    EXPECT_EQ(scene().getItemInUse(), BoostID::None);
    EXPECT_EQ(stockOf(BoostID::Hammer), stock);

    // A drag moves no piece, and strikes where it ends.
    session.tap("booster4");
    // The drag runs from row 1 to row 0 in column 2, and only the tile at its end is gone. A
    // strike costs one hammer but no move, so all 20 are left.
    swap({1, 2}, {0, 2});
    EXPECT_EQ(gone(), "..x./....");
    EXPECT_EQ(stockOf(BoostID::Hammer), stock - 1);
    EXPECT_EQ(run().getMoves(), 20);
}

TEST_F(LevelPlay, ALockedHammerTellsWhenItOpens) {
    LevelDrawing level = levelWith();
    level.id = 7;
    open(level);
    session.tap("booster5");
    session.wait(1.5);
    // The second tip comes 1.5 seconds after the first and must replace it: one tip is left, with
    // the text of booster4. It is still there 1.5 seconds after its own tap and gone after 2.6.
    session.tap("booster4");
    EXPECT_EQ(scene().getItemInUse(), BoostID::None);
    session.wait(1.5);
    EXPECT_EQ(count("unlockTip"), 1);
    EXPECT_EQ(count("unlockTip>Reach level 12 to unlock"), 1);
    session.wait(1.1);
    EXPECT_EQ(count("unlockTip"), 0);
}

TEST_F(LevelPlay, ThePausePanelSwitchesSoundsAndKeepsTouchesFromTheBoard) {
    open(levelWith());
    const auto& panel = dynamic_cast<PauseLayer&>(*session.find("PauseLayer"));
    session.tap("pause");
    session.tap(PauseLayer::getSettingItemLocation());
    session.wait(0.5);
    ASSERT_TRUE(panel.getIsShow());

    session.tap("music");
    // Two taps bring the effects back on, while the single tap on the music leaves it off.
    session.tap("sound");
    session.tap("sound");
    EXPECT_FALSE(DataManager::sharedAppSettings()->getIsBackgroundSoundOn());
    EXPECT_TRUE(DataManager::sharedAppSettings()->getIsEffectSoundOn());

    // The first swipe only closes the panel and costs no move; the same swipe then reaches the
    // board and costs one.
    matchReds();
    EXPECT_FALSE(panel.getIsShow());
    EXPECT_EQ(run().getMoves(), 20);
    matchReds();
    EXPECT_EQ(run().getMoves(), 19);
}

/// A level with tutorials of the test's own.
class LevelTutorial : public LevelSceneTest {
protected:
    // Writes a plist with a single guide, keyed by its number, and enters the level with it. The
    // file and the search path must be in place before decrypt() reads the config, and decrypt()
    // must run before the level starts. It returns void because ASSERT_TRUE can only be used in
    // such a function.
    void teach(GuideID guide, int levelID, const std::string& steps) {
        const std::string id = std::to_string(static_cast<int>(guide));
        files::createFolders(folder.path() + "/Config");
        ASSERT_TRUE(files::write(folder.path() + "/Config/Guide.plist",
                                 "<plist><dict><key>" + id + "</key><dict><key>ID</key><integer>" + id +
                                     "</integer><key>Steps</key><array>" + steps + "</array></dict></dict></plist>"));
        files::addSearchPath(folder.path(), true);
        DataConfig::shareInstance()->decrypt();
        LevelDrawing level = levelWith();
        level.id = levelID;
        enter(level);
        session.waitFor("GuideLayer");
        session.wait(1);
    }

    // The text in more goes into the step's dict as it is, so it must consist of whole key and
    // value pairs.
    static std::string step(GuideStepType type, const std::string& more) {
        return "<dict><key>t</key><integer>" + std::to_string(static_cast<int>(type)) +
               "</integer><key>tk</key><string>Skip</string>" + more + "</dict>";
    }
    // Cells are written as row, then column: "0,3" is the cell that swipe() takes as {0, 3}.
    static std::string swapStep(const std::string& from, const std::string& to) {
        return step(GuideStepType::Swap,
                    "<key>sc</key><array><string>" + from + "</string><string>" + to + "</string></array>");
    }

private:
    // A member, so that the folder on the search path lasts as long as the test that reads from
    // it.
    TemporaryFolder folder;
};

TEST_F(LevelTutorial, ATaughtSwapDoesNotSwallowTheNextGesture) {
    teach(GuideID::FirstLevel, 1, swapStep("0,3", "0,2"));
    // The blue swap would make a match, but it is not the one being taught, so it must cost
    // nothing.
    swipe({2, 3}, {2, 2});
    EXPECT_EQ(run().getMoves(), 20);

    swipe({0, 3}, {0, 2});
    EXPECT_TRUE(scene().getIsGuideLock());
    ASSERT_TRUE(session.waitUntil([&] { return !scene().getIsGuide(); }));
    // If the lock for a single exchange outlived the guide, the blue swap below would be swallowed
    // and 19 moves would be left, not 18.
    EXPECT_FALSE(board().getLockedAfterOneExchangesLock());
    matchBlues();
    EXPECT_EQ(run().getMoves(), 18);
}

TEST_F(LevelTutorial, TheBotFollowsEveryKindOfStepAndPlaysOn) {
    teach(GuideID::Hammer, 12,
          step(GuideStepType::Tap, "") + swapStep("0,3", "0,2") + step(GuideStepType::Tap, "") +
              step(GuideStepType::ChooseBooster, "<key>bid</key><integer>4</integer>") +
              step(GuideStepType::UseBooster, "<key>lps</key><array><array><string>4,4</string></array></array>"));
    // The taught swap is the first of the two moves and the hammer costs none, so the bot has to
    // make one swap by itself after the guide ends. Unfinished is the right outcome, as the limit
    // stops it before the level is decided.
    const gametool::PlayResult result = gametool::playOnScreen(session, {.stopAfterMoves = 2});
    EXPECT_EQ(result.outcome, gametool::Outcome::Unfinished) << gametool::describe(result);
    EXPECT_FALSE(scene().getIsGuide());
    EXPECT_EQ(run().getMoves(), 18);
}

TEST_F(LevelTutorial, TheTaughtHammerIsFree) {
    teach(GuideID::Hammer, 12,
          step(GuideStepType::ChooseBooster, "<key>bid</key><integer>4</integer>") +
              step(GuideStepType::UseBooster, "<key>lps</key><array><array><string>4,4</string></array></array>"));
    const int stock = stockOf(BoostID::Hammer);
    // Holding the struck piece keeps its address from being given to a new one. The cell may be
    // refilled after the strike, so the test asks for a different piece, not for an empty cell.
    const RefPtr<ElementData> struck = at({4, 4});
    session.tap("GameBottomLayer>booster4");
    tap({4, 4});
    ASSERT_TRUE(session.waitUntil([&] { return !scene().getIsGuide(); }));
    EXPECT_NE(at({4, 4}), struck.get());
    EXPECT_EQ(stockOf(BoostID::Hammer), stock);
    EXPECT_EQ(scene().getItemInUse(), BoostID::None);
}

}  // namespace
}  // namespace game
