/*
 * Follows what the game does once a move has played out: it wins or fails, pays for spare moves,
 * goes on to the next window or page, shuffles a dead board or shows a hint after idle time. The
 * last two tests cover specials that are placed on the board by items and boosters. After swap()
 * and hammer() the tests read the result at once, whereas after swipe() they wait themselves and
 * can watch the states in between. Status, score and moves come from run(), the current checkpoint
 * from page().
 */
#include <algorithm>

#include "game/board/CandyMatchingUtil.h"
#include "game/board/GameController.h"
#include "game/config/DataConfig.h"
#include "game/config/ScoreCfg.h"
#include "game/data/level/elements/ElementDatas.h"
#include "game/data/player/DataManager.h"
#include "game/data/player/PropData.h"
#include "game/data/player/UserData.h"
#include "game/elements/ElementActionTag.h"
#include "game/level/GameLayer.h"
#include "tests/support/game/BoardTest.h"

namespace game {
namespace {

using EndOfMove = BoardTest;
using Target = TargetCollectType;

TEST_F(EndOfMove, TheLastMoveWinsRatherThanFails) {
    // The swap uses the only move and collects three reds. With three wanted, the win must be
    // decided before the empty move count is; with four wanted, the same swap fails.
    open("RR_R", {}, {{Target::RedCandy, 3}}, 1);
    swap({0, 3}, {0, 2});
    EXPECT_EQ(run().getGameStatus(), GameStatus::Won);

    open("RR_R", {}, {{Target::RedCandy, 4}}, 1);
    swap({0, 3}, {0, 2});
    EXPECT_EQ(run().getGameStatus(), GameStatus::Failed);
    EXPECT_EQ(collected(), 3);
}

TEST_F(EndOfMove, AWinPaysForTheMovesLeftAndPlaysThemOut) {
    open({.pages = {{"RR_R__/______/______/______"}}, .guests = {{Target::RedCandy, 3}}, .moves = 8});
    swipe({0, 3}, {0, 2});
    int scoreBefore = 0;
    ASSERT_TRUE(session.waitUntil([&] {
        if (run().getGameStatus() == GameStatus::LastBonus) return true;
        // Overwritten on each poll until the bonus begins, so it ends up as the last score before
        // the payment.
        scoreBefore = run().getScore();
        return false;
    }));
    const ScoreCfg* scores = DataConfig::shareInstance()->getScoreCfg();
    // The swipe uses one of the 8 moves and leaves 7. The first three are paid at one rate and the
    // other four at the second.
    EXPECT_EQ(run().getScore() - scoreBefore, 3 * scores->getLeftMoveScore() + 4 * scores->getLeftMoveAfter3Score());

    settle();
    EXPECT_EQ(run().getGameStatus(), GameStatus::Won);
    EXPECT_EQ(run().getMoves(), 0);
}

TEST_F(EndOfMove, TheFirstGuestWhoWantsAPieceGetsIt) {
    open("RR_R", {}, {{Target::RedCandy, 2}, {Target::RedCandy, 5}});
    swap({0, 3}, {0, 2});
    // Three reds are cleared. The first guest takes two and is served, so the third goes to the
    // next guest, and no piece counts for both.
    EXPECT_EQ(collected(0), 2);
    EXPECT_EQ(collected(1), 1);
}

TEST_F(EndOfMove, ALeaveConditionWithNowhereToGoNeitherSwallowsTheFailNorStopsPlay) {
    // The page has a single checkpoint, so its leave condition leads nowhere. The second guest
    // remains unserved and keeps the level from being won: one move must end in a fail, and two
    // must leave the game running.
    const auto levelWith = [](Checkpoint last, int moves) {
        return LevelDrawing{
            .pages = {{.board = "RR_RD", .legend = {{"D", "41+t:o4i23"}}, .topEntries = false, .checkpoints = {last}}},
            .guests = {{Target::RedCandy, 3}, kPatientGuest},
            .moves = moves};
    };
    for (const ConditionType condition : {ConditionType::GuestLeft, ConditionType::DrinksAtEdge}) {
        for (const int moves : {1, 2}) {
            openCalm(levelWith({.leave = condition}, moves));
            swap({0, 3}, {0, 2});
            EXPECT_EQ(run().getGameStatus(), moves == 1 ? GameStatus::Failed : GameStatus::Playing);
        }
    }
}

TEST_F(EndOfMove, AMetLeaveConditionMovesOnToTheNextWindowAndThenTheNextPage) {
    const PageDrawing first{
        .board = "RR_R/____/BB_B/____",
        .checkpoints = {{{0, 0}, ConditionType::GuestLeft, 0}, {{2, 0}, ConditionType::GuestLeft, 1}},
        .windowRows = 2,
        .windowCols = 4};
    const PageDrawing second{.board = "GG_G/____", .position = GamePagePos::Right};
    // fromCheckpoint goes on counting across pages: 0 and 1 are the two windows of the first page,
    // and 2 is the second page.
    open({.pages = {first, second},
          .guests = {{Target::RedCandy, 3},
                     {.wants = Target::BlueCandy, .count = 3, .fromCheckpoint = 1},
                     {.wants = Target::GreenCandy, .count = 3, .fromCheckpoint = 2}}});

    swap({0, 3}, {0, 2});
    EXPECT_EQ(page().getCurCheckpointIndex(), 1);
    // Gives the board time to move to the new window before the next swap. Cells are counted
    // within the whole page, so this window begins at row 2.
    session.wait(4);
    swap({2, 3}, {2, 2});
    // Pages are counted from 1 and checkpoints from 0, so this is the second page.
    EXPECT_EQ(run().getCurrentPage(), 2);
    session.wait(4);
    swap({0, 3}, {0, 2});
    EXPECT_EQ(run().getGameStatus(), GameStatus::Won);
}

TEST_F(EndOfMove, SyrupUnderACloudHoldsUpNeitherTheNextWindowNorThePendingFail) {
    openCalm({.pages = {{.board = "RR_R#S/______",
                         .legend = {{"S", "01206+c323"}},
                         .topEntries = false,
                         .checkpoints = {{{0, 0}, ConditionType::GuestLeft, 0}, {{1, 0}}},
                         .windowRows = 2,
                         .windowCols = 6}},
              .guests = {{Target::RedCandy, 3}, kPatientGuest},
              .moves = 1});
    swap({0, 3}, {0, 2});
    // Both happen at the end of the one move: the served guest opens the next window, and the fail
    // for lack of moves must still follow. The clouded syrup, which stays on the board, may block
    // neither.
    EXPECT_EQ(page().getCurCheckpointIndex(), 1);
    EXPECT_EQ(run().getGameStatus(), GameStatus::Failed);
}

TEST_F(EndOfMove, TheWindowFollowsAWoolBallThatReachesItsEdge) {
    // The first window covers columns 0 to 2, while the cup Z is in column 4. When the ball gets
    // to the edge, the second checkpoint shifts the window to columns 2 to 4, and the ball can
    // roll on within the same move.
    open({.pages = {{.board = "A___Z/*___*",
                     .legend = {{"A", "0000|0001|0002|0003|0004|e011"}, {"Z", "e111"}},
                     .checkpoints = {{{0, 0}, ConditionType::WoolAtEdge}, {{0, 2}}},
                     .windowRows = 2,
                     .windowCols = 3}},
          .guests = {{Target::Wool, 1}}});
    hammer({0, 0});
    EXPECT_EQ(page().getCurCheckpointIndex(), 1);
    EXPECT_EQ(run().getGameStatus(), GameStatus::Won) << "the ball has rolls left, which take it into its cup";
}

TEST_F(EndOfMove, ABallOverADrinkThatItHasFreedWaitsThereUntilItCanRollOn) {
    open("ASU_Z", {{"A", "0000|0001|0002|0003|0004|e011"}, {"S", "41|00106"}, {"U", "_+1226"}, {"Z", "e111"}});
    // Holds on to the ball itself, so that its cell can be followed while it moves; a lookup by
    // cell would find whatever lies there, such as the drink below.
    const RefPtr ball = at<WoolData>({0, 0});
    hammer({0, 0});
    EXPECT_EQ(ball->getCell(), (Cell{0, 1}));
    EXPECT_NE(at<DrinkData>({0, 1}), nullptr);

    // U in column 2 is what stops the ball. Once it is opened, the waiting ball rolls on to column
    // 4 without a new hit of its own.
    hammer({0, 2});
    EXPECT_EQ(ball->getCell(), (Cell{0, 4}));
}

TEST_F(EndOfMove, ADeadBoardIsShuffledUntilItHasAMoveAndShowsItsNewColors) {
    open({.pages = {{"RYBG/BGRY/RYBG/BGRY"}}, .guests = {kPatientGuest}});
    EXPECT_EQ(run().getGameStatus(), GameStatus::Playing);
    std::string shuffled = pieces();
    EXPECT_FALSE(CandyMatchingUtil::isDead(board().getElementsLayerData(), page().getTilesLayerData())) << shuffled;
    // A shuffle only rearranges: no cell is emptied, and the 16 candies still count four of each
    // color.
    EXPECT_EQ(gone(), "..../..../..../....");
    for (const char color : {'R', 'Y', 'B', 'G'}) EXPECT_EQ(std::ranges::count(shuffled, color), 4);
    for (const ElementSprite* piece : board().getSprites<ElementSprite>()) EXPECT_TRUE(piece->isVisible());
}

TEST_F(EndOfMove, ABoardThatNoShuffleHelpsIsLost) {
    // The middle candy would match in either colour of the page, and all others are locked.
    const Legend locked{{"R", "l1101"}, {"G", "l1501"}};
    open({.pages = {{.board = "RRBGG", .legend = locked, .colors = "RG"}}, .guests = {kPatientGuest}});
    EXPECT_EQ(run().getGameStatus(), GameStatus::Failed);
    // Since no arrangement helps, the board keeps its drawn order, and the level ends without a
    // move having been made.
    EXPECT_EQ(pieces(), "RRBGG");
    EXPECT_TRUE(scene().hasEnded());
}

TEST_F(EndOfMove, TheHintComesAfterFiveIdleSecondsAndGoesWithTheNextSwap) {
    open("RR_R_");
    const ElementSprite* piece = board().getElementSprite(0, 3);
    session.wait(4.5);
    EXPECT_FALSE(piece->hasAction(ElementActionTag::Hint));
    // 4.5 and 0.8 make 5.3 seconds, so the hint has to start between the two checks.
    session.wait(0.8);
    EXPECT_TRUE(piece->hasAction(ElementActionTag::Hint));

    swap({0, 3}, {0, 4});
    EXPECT_FALSE(piece->hasAction(ElementActionTag::Hint));
    // The swap brings no match and the piece returns to column 3. It must stand exactly on its
    // tile, with no offset left over from the hint's motion.
    EXPECT_EQ(piece->getPosition(), board().getTilePos(0, 3));
}

using PlacedSpecials = BoardTest;

TEST_F(PlacedSpecials, PlayOnItemsTakePlainCandiesAsFarAsThereAreAny) {
    // The items may land on any plain candy, so the row is sorted before it is compared. In
    // character order * comes first, then -, _, r and |.
    const auto sorted = [&] {
        std::string row = pieces();
        std::ranges::sort(row);
        return row;
    };
    open("_____r");
    board().placePlayOnItem(ItemType::Stripes, 2);
    // A count of 2 gives two stripes in each direction, which uses four of the five plain candies.
    // The five bombs asked for next find a single one, so one is placed, and the r is left alone.
    EXPECT_EQ(sorted(), "--_r||");
    board().placeNewPlayOnItem(PlayOnItemType::Bomb, 5);
    EXPECT_EQ(sorted(), "*--r||");
}

TEST_F(PlacedSpecials, ABoosterThatFindsNoCandyIsGivenBack) {
    open("rC");
    // Both checks read the number through this pointer, so it must show the stock as it is after
    // the call. The board has no plain candy, and the booster that could not be placed raises the
    // stock by one.
    const PropData* stock = DataManager::currentUser()->getPropData(BoostID::SuperCake);
    const int before = stock->getNumber();
    EXPECT_EQ(board().boosterEffectLayerRandomSuperCake(), nullptr);
    EXPECT_EQ(stock->getNumber(), before + 1);
    EXPECT_TRUE(run().getStartSameCakeReturned());
}

}  // namespace
}  // namespace game
