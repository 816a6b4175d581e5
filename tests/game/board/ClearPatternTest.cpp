/*
 * Pins down which cells are cleared by a special, a wave, a match or the bonus at the end of a
 * level, and with what delay hits arrive. A test opens a board drawn as text, with slashes between
 * rows and a legend that maps letters to element codes, then fires a special or calls a clear
 * method on the board. Results are read back as a drawing in which x marks a cell that was
 * emptied, or from the level, state or delay of single elements.
 */
#include "engine/anim/Armature.h"
#include "game/board/GameController.h"
#include "game/data/level/elements/ElementDatas.h"
#include "game/elements/EffectSprite.h"
#include "tests/support/game/BoardTest.h"

namespace game {
namespace {

class ClearPatterns : public BoardTest {
protected:
    float delayAt(Cell cell) const { return at<ClearableElementData>(cell)->getClearDelay(); }
};

const Legend kTough{{"n", "207"}, {"c", "203"}, {"h", "207+c223"}, {"L", "l1101"}};

TEST_F(ClearPatterns, EachSpecialClearsItsShape) {
    // The second case fires {1, 1}: column 1 goes in rows 0, 1 and 3, so the sweep crosses the #
    // in row 2 instead of ending there. The bomb covers five by five cells without the corners, 21
    // in all, of which 8 remain when it stands in a corner of the board.
    const struct {
        const char* board;
        Cell special;
        const char* gone;
    } cases[] = {
        {"_____/__-__/_____", {1, 2}, "...../xxxxx/....."},
        {"___/_|_/_#_/___", {1, 1}, ".x./.x./.../.x."},
        {"_______/_______/_______/___*___/_______/_______/_______",
         {3, 3},
         "......./..xxx../.xxxxx./.xxxxx./.xxxxx./..xxx../......."},
        {"*___/____/____/____", {0, 0}, "xxx./xxx./xx../...."},
        // A special that is hit fires in its turn.
        {"____/-__|/____", {1, 0}, "...x/xxxx/...x"},
        // A nut that survives the hit ends the sweep; one that cracks, or lies under a cloud, does not.
        {"_n_-_N_", {0, 3}, "..xxxxx"},
        {"-_h_", {0, 0}, "xx.x"},
        // Locks and layers take the hit and let the sweep pass.
        {"-Lc_", {0, 0}, "x..x"},
    };
    for (const auto& [board, special, expected] : cases) {
        open(board, kTough);
        fire(special);
        // In "_n_-_N_" the sweep starts at column 3. To the left it clears column 2 and ends at
        // the surviving nut in column 1, so column 0 stays. To the right the other nut cracks, and
        // column 6 goes as well.
        EXPECT_EQ(gone(), expected) << board;
    }
}

TEST_F(ClearPatterns, AMissileClearsItsFourNeighboursAndWhatIsWanted) {
    open("_____/_^___/_____/____C", {}, {{TargetCollectType::Chocolate, 5}});
    fire({1, 1});
    // The missile and its four neighbours go, and so does the chocolate at {3, 4}, far out of
    // their reach, because the level wants chocolate.
    EXPECT_EQ(gone(), ".x.../xxx../.x.../....x");
}

TEST_F(ClearPatterns, ANutBesideTheMiddleRowsShieldsItsColumnFromThreeColumns) {
    open("_____/_____/_____/_____/__n__/_____/_____", {{"n", "307"}});
    // The nut at {4, 2} is just below the middle cell. Column 2 is hit at the top but not beneath
    // the nut, while column 1 is hit down to row 6. {5, 0} is outside the three rows and the three
    // columns. The states are read without settling, so a cell that is not idle has been hit.
    board().clear3RowColElements(3, 2, 0, nullptr, true, false);
    EXPECT_FALSE(at({0, 2})->isIdle());
    EXPECT_FALSE(at({6, 1})->isIdle());
    EXPECT_TRUE(at({5, 2})->isIdle());
    EXPECT_TRUE(at({5, 0})->isIdle());
}

TEST_F(ClearPatterns, HitsTravelOutwardsFromTheirSource) {
    const char* const drawing = "_______/_______/_______/_______/_______/_______/_______";
    open(drawing);
    board().clearRowElements(0, 0, 0.2f, nullptr, true, false);
    EXPECT_FLOAT_EQ(delayAt({0, 0}), 0.2f);
    EXPECT_FLOAT_EQ(delayAt({0, 2}), 0.376f);
    board().clearNxNElements(4, 3, BoomLevel::Bomb, nullptr, true, false);
    // The neighbour at distance 1 gets 0.17. {2, 4} is two rows and one column off, about 2.24
    // away, and its 0.257 fits a growth of 0.07 for each unit of straight distance.
    EXPECT_FLOAT_EQ(delayAt({4, 4}), 0.17f);
    EXPECT_NEAR(delayAt({2, 4}), 0.257f, 0.001f);

    // Opened afresh, because the earlier hits have left delays and states on the pieces.
    open(drawing);
    // Here the centre itself is not hit. Three rows up, {0, 2} is still within the shape, but {0,
    // 1}, one column further out, is not.
    board().clearNxNElements(3, 3, BoomLevel::Double, nullptr, false, false);
    EXPECT_TRUE(at({3, 3})->isIdle());
    EXPECT_FLOAT_EQ(delayAt({2, 2}), 1.19f);
    EXPECT_FLOAT_EQ(delayAt({1, 1}), 1.21f);
    EXPECT_FLOAT_EQ(delayAt({0, 2}), 1.27f);
    EXPECT_TRUE(at({0, 1})->isIdle());
}

TEST_F(ClearPatterns, ASweepFromJamSpreadsItWhereThePieceGoesOrIsMissing) {
    open("J_.cL_", {{"J", "-+~"}, {"c", "203"}, {"L", "l1101"}});
    fire({0, 0});
    // The jam reaches column 1 and the empty column 2. The chocolate and the locked candy in
    // columns 3 and 4 stay in place and get none, yet the sweep carries jam past them to column 5.
    EXPECT_EQ(spreads(), "~~~..~");
}

TEST_F(ClearPatterns, TheSameColorPicksTheCommonestAndPrefersWantedJelly) {
    using enum ElementMatchType;
    // In "RRyRRB" red leads with four, but a wanted jelly makes the single y win, though not when
    // the color is to receive specials. In "LLYLL" the locked reds count for clearing but not for
    // specials, so yellow is left. A board without candies still answers Blue.
    const struct {
        const char* board;
        TargetCollectType wanted;
        ElementMatchType color;
        ElementMatchType colorForSpecials;
    } cases[] = {
        {"RBRB", TargetCollectType::Nut, Blue, Blue},   {"RPRP", TargetCollectType::Nut, Purple, Purple},
        {"RRyRRB", TargetCollectType::Nut, Red, Red},   {"RRyRRB", TargetCollectType::Jelly, Yellow, Red},
        {"LLYLL", TargetCollectType::Nut, Red, Yellow}, {"CN", TargetCollectType::Nut, Blue, Blue},
    };
    for (const auto& [drawing, wanted, color, colorForSpecials] : cases) {
        open(drawing, kTough, {{wanted, 9}});
        EXPECT_EQ(board().getClearSameMatchType(false), color) << drawing;
        EXPECT_EQ(board().getClearSameMatchType(true), colorForSpecials) << drawing;
    }
}

TEST_F(ClearPatterns, ASameColorThatIsHitClearsItsColorAndWhatIsBesideItButNutsAndHats) {
    open("@##RNRC#RH", {{"H", "c1h1114"}});
    ASSERT_TRUE(hammer({0, 0}));
    // The reds in columns 3, 5 and 8 go, and with them the C in column 6 beside a red. The nut in
    // column 4 stays although it has a red on both sides, as does the H in column 9.
    EXPECT_EQ(gone(), "x..x.xx.x.");
}

TEST_F(ClearPatterns, AMatchHitsEachNeighbourOnceUnlessABoardIsBetween) {
    open("C#c##/RR.R#/D#N##", {{"c", "303"}, {"C", "103+r1b220"}, {"D", "103"}});
    swap({1, 3}, {1, 2});
    EXPECT_EQ(at<ChocolateData>({0, 2})->getChocolateLevel(), 2);
    // The moved red leaves {1, 3} and matches in {1, 2}, which was drawn empty, so the x is at {1,
    // 3}. The C at {0, 0} touches the match too, but the board beneath it keeps the hit off.
    EXPECT_EQ(gone(), "...../xx.x./x.x..");
}

TEST_F(ClearPatterns, AWaveClearsTheRectangleUpToItsSourceAndEachPieceOnce) {
    open("_c__/____/__._/____", kTough);
    auto* source = make<EffectData>();
    // Keeps the source alive, since both waves must come from the same object: a piece that this
    // source has hit is not hit again, so the chocolate stays at level 1 after the second wave.
    const RefPtr held(source);
    source->setCell({2, 2});
    board().clearElementsFullScreen({0, 1}, source);
    settle();
    // The corners {0, 1} and {2, 2} span rows 0 to 2 and columns 1 to 2. The chocolate in that
    // rectangle survives its first hit, and the source's own cell was empty from the start.
    EXPECT_EQ(gone(), "..x./.xx./.x../....");
    board().clearElementsFullScreen({0, 1}, source);
    settle();
    EXPECT_EQ(at<ChocolateData>({0, 1})->getChocolateLevel(), 1);
}

TEST_F(ClearPatterns, AHintOutlinesTheMatchWithoutTheCellThatIsLeft) {
    open("RRBR");
    board().checkHint();
    board().addHintEffect();
    const auto outlines = board().getChildren<Armature>();
    // The match would fill columns 0 to 2, and three cells in a row have 3 + 3 + 2 outer edges.
    // The red that has to move, in column 3, is animated instead of outlined.
    ASSERT_EQ(outlines.size(), 8u);
    for (const Armature* edge : outlines) EXPECT_LT(edge->getPositionX(), board().getTilePos(0, 3).x);
    EXPECT_EQ(board().getElementSprite(0, 2)->getActionCount(), 0);
    EXPECT_GT(board().getElementSprite(0, 3)->getActionCount(), 0);
}

using LastBonus = BoardTest;

TEST_F(LastBonus, APassLeavesAFifthOfTheCandiesAndTheOtherMovesForTheNext) {
    open("_____/_____");
    ASSERT_TRUE(board().doLastBonus(&run()));
    // A fifth of the ten candies is 2, so 8 are turned into specials. Each uses up one move, which
    // takes the 20 down to 12.
    EXPECT_EQ(board().spritesInArea<EffectSprite>().size(), 8u);
    EXPECT_EQ(run().getMoves(), 12);
}

TEST_F(LastBonus, TheLevelEndsThoughMovesAreLeftAndNothingCanTakeThem) {
    // The second board keeps syrup under a cloud, which refuses to be cleared.
    for (const char* drawing : {"RR.R#*#C", "RR.R###S"}) {
        open(drawing, {{"S", "00106+c323"}}, {{TargetCollectType::RedCandy, 3}});
        swipe({0, 3}, {0, 2});
        // The three reds win the level and leave no candy that a remaining move could use, so the
        // win must come without waiting for the moves to run out.
        EXPECT_TRUE(session.waitUntil([&] { return run().getGameStatus() == GameStatus::Won; })) << drawing;
        EXPECT_TRUE(board().spritesInArea<EffectSprite>().empty());
    }
}

TEST_F(LastBonus, SyrupGoesFirstWhateverItsLevel) {
    open("S__", {{"S", "00206"}});
    ASSERT_TRUE(board().doLastBonus(&run()));
    settle();
    // The pass spends itself on the syrup: both candies stay, and no move is used.
    EXPECT_EQ(gone(), "x..");
    EXPECT_EQ(run().getMoves(), 20);
}

}  // namespace
}  // namespace game
