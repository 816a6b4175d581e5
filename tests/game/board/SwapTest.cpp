/*
 * Plays single moves on small boards by swipe, tap, raw touch and hammer, and checks what they
 * leave, what they cost and whether the input is free for the next one. Levels start with 20
 * moves: a swap that takes effect leaves 19, while a swap that is undone and a hammer leave 20.
 */
#include "game/board/GameController.h"
#include "game/data/level/elements/ElementDatas.h"
#include "game/elements/CandySprite.h"
#include "tests/support/game/BoardTest.h"
#include "tools/gametool/session/LevelRun.h"

namespace game {
namespace {

using Swapping = BoardTest;

TEST_F(Swapping, TheShapeOfAMatchDecidesTheSpecialLeftInItsPlace) {
    const struct {
        const char* board;
        Cell from, to;
        const char* after;
    } cases[] = {
        {"__R/RR_", {0, 2}, {1, 2}, ".../___"},
        {"__R_/RR_R", {0, 2}, {1, 2}, ".._./__|_"},
        {"R_/R_/_R/R_", {2, 1}, {2, 0}, "../._/__/-_"},
        {"__R__/RR_RR", {0, 2}, {1, 2}, ".._../__@__"},
        {"RR#/R_R", {1, 2}, {1, 1}, "..#/.^_"},
        {"##R#/##R#/RR_R", {2, 3}, {2, 2}, "##.#/##.#/..*_"},
        {"#R#/#R#/R_R/#R#", {3, 1}, {2, 1}, "#.#/#.#/.*./#_#"},
    };
    // The special lies in the cell where the moved piece arrived. Four in a row leave |, four in a
    // column -, five @, a square ^, and a corner or a T leaves *.
    for (const auto& [drawing, from, to, after] : cases) {
        open(drawing);
        swap(from, to);
        EXPECT_EQ(pieces(), after) << drawing;
        EXPECT_EQ(run().getMoves(), 19) << drawing;
    }
}

TEST_F(Swapping, ASwapThatDoesNothingGoesBackAndCostsNoMove) {
    const struct {
        const char* board;
        Legend legend;
    } cases[] = {{"RB"}, {"R."}, {"@N"}, {"RB", {{"R", "R+r0b220"}}}, {"RB", {{"B", "l1301"}}}};
    for (const auto& [drawing, legend] : cases) {
        open(drawing, legend);
        swap({0, 0}, {0, 1});
        EXPECT_EQ(pieces(), drawing);
        // The drawing says nothing of positions, so the sprite is checked as well: a swap that
        // goes back must end exactly on the tile.
        EXPECT_EQ(board().getElementSprite(0, 0)->getPosition(), board().getTilePos(0, 0)) << drawing;
        EXPECT_EQ(run().getMoves(), 20) << drawing;
    }
}

TEST_F(Swapping, APieceMovesIntoAnEmptyCellWhenThatMakesAMatch) {
    open("RR.R");
    swap({0, 3}, {0, 2});
    EXPECT_EQ(pieces(), "....");
    EXPECT_EQ(run().getMoves(), 19);
}

TEST_F(Swapping, AMoveIntoAnEmptyCellAsTheFingerLiftsLeavesTheNextTouchFree) {
    open("RR.R#BB_B");
    session.getHost().touch(TouchPhase::Began, gametool::cellPoint({0, 3}));
    session.step();
    // The finger lifts one step later over the neighbour, with no moved phase in between, so the
    // lift itself has to complete the swap.
    session.getHost().touch(TouchPhase::Ended, gametool::cellPoint({0, 2}));
    session.wait(2);
    swap({0, 8}, {0, 7});
    EXPECT_EQ(pieces(), "....#..._");
}

TEST_F(Swapping, TwoMatchesOfOneSwapAreOneCombo) {
    open("RRBRBB");
    swipe({0, 2}, {0, 3});
    ASSERT_TRUE(session.waitUntil([&] { return run().getMoves() == 19; }));
    // The one swap completes RRR in columns 0 to 2 and BBB in 3 to 5 together. The combo is read
    // before the board settles, since it is back at 0 afterwards.
    EXPECT_EQ(run().getCombo(), 1);
    settle();
    EXPECT_EQ(pieces(), "......");
    EXPECT_EQ(run().getCombo(), 0);
}

TEST_F(Swapping, TwoTapsSwapNeighboursButNotFarPieces) {
    open("RR_R_");
    tap({0, 0});
    tap({0, 3});
    settle();
    EXPECT_EQ(pieces(), "RR_R_");
    // The far tap did not swap but left (0, 3) selected, so this one tap on its neighbour is
    // enough to make the match.
    tap({0, 2});
    settle();
    EXPECT_EQ(pieces(), "...__");
}

TEST_F(Swapping, ASecondTapFiresASpecialUnlessItComesLateOrElsewhere) {
    open("_-_L", {{"L", "l1301"}});
    tap({0, 1});
    session.wait(kEffectDoubleClickTime + 0.1);
    tap({0, 1});
    tap({0, 3});
    settle();
    EXPECT_EQ(gone(), "....");

    tap({0, 1});
    settle();
    EXPECT_EQ(gone(), "xxx.");
    EXPECT_EQ(run().getMoves(), 19);
}

TEST_F(Swapping, ASelectedPieceThatWasReplacedOrLockedIsNotSwapped) {
    open("RR_R");
    tap({0, 3});
    at({0, 3})->setLockLevel(1);
    tap({0, 2});
    settle();
    EXPECT_EQ(pieces(), "RR_R");

    open("RR_R");
    tap({0, 3});
    hammer({0, 3});
    tap({0, 2});
    settle();
    EXPECT_EQ(pieces(), "RR_.");
    EXPECT_EQ(run().getMoves(), 20);
}

TEST_F(Swapping, AMatchOfHatsAloneChargesThemOnceAMove) {
    open("HH_H", {{"H", "c1h1114"}});
    swap({0, 3}, {0, 2});
    EXPECT_EQ(pieces(), "HHH_");
    for (const int col : {0, 1, 2}) EXPECT_EQ(at<HatData>({0, col})->getHatLevel(), 2);
}

TEST_F(Swapping, JamSpreadsOverTheMatchThatTouchesIt) {
    open("JR_R", {{"J", "R+~"}});
    swap({0, 3}, {0, 2});
    EXPECT_EQ(spreads(), "~~~.");
}

using Hammers = BoardTest;

TEST_F(Hammers, HitWhatTheyAreAimedAtAndCostNoMove) {
    open("___/___/_.#");
    EXPECT_FALSE(hammer({2, 2}));
    EXPECT_TRUE(hammer({2, 0}));
    EXPECT_EQ(std::ranges::count(gone(), 'x'), 1);
    // Column 1 was drawn with a gap at the bottom, so its pieces dropped and left the top cell
    // free.
    EXPECT_FALSE(hammer({0, 1})) << "it is empty by now";

    open("_____/_____/_____");
    EXPECT_TRUE(hammer({1, 3}, BoostID::CrossHammer));
    EXPECT_EQ(gone(), "...x./xxxxx/...x.");
    EXPECT_EQ(run().getMoves(), 20);
}

TEST_F(Hammers, WinTheLevelByHittingOnlyACover) {
    open("_S_", {{"S", "_+1226"}}, {{TargetCollectType::Shrub, 1}});
    EXPECT_TRUE(hammer({0, 1}));
    EXPECT_EQ(run().getGameStatus(), GameStatus::Won);
}

}  // namespace
}  // namespace game
