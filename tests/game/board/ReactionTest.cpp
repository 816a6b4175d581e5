/*
 * Opens small drawn boards, hits or swaps something on them and compares what is left, to pin down
 * how the reaction of one piece sets off another. A drawing lists its rows from the top, parted by
 * slashes, and a Legend gives letters their codes. Results are read from gone(), which marks
 * cleared pieces with x, from pieces(), or from the model through at(). They are read right after
 * a hit, so the board has to be at rest when hammer returns.
 */
#include <algorithm>

#include "game/config/CellShapes.h"
#include "game/data/level/elements/ElementDatas.h"
#include "game/elements/obstacles/PuzzleSprite.h"
#include "game/elements/obstacles/WoolSprite.h"
#include "game/elements/pieces/GiftBoxSprite.h"
#include "tests/support/game/BoardTest.h"

namespace game {
namespace {

class Reactions : public BoardTest {
protected:
    template <class Sprite>
    int count() const {
        return static_cast<int>(board().getSprites<Sprite>().size());
    }
    // getIsEnd tells the two kinds of wool apart, and the first that is not an end is the ball.
    // Without one the result is (-1, -1), which equals no cell of a drawing.
    Cell ballCell() const {
        const auto wools = board().getSprites<WoolSprite>();
        const auto ball = std::ranges::find_if(wools, [](WoolSprite* wool) { return !wool->getData()->getIsEnd(); });
        return ball == wools.end() ? Cell{-1, -1} : (*ball)->getCell();
    }
};

// The four-digit groups of w are the line that the ball rolls along, row before column: 0000 to
// 0007 is the top row from column 0 to 7.
const Legend kWool{{"w", "0000|0001|0002|0003|0004|0005|0006|0007|e011"},
                   {"u", "e111"},
                   {"D", "41"},
                   {"Z", "d131"},
                   {"L", "l2101"},
                   {"S", "41|00106"},
                   {"H", "_+2126"}};

TEST_F(Reactions, AWoolBallCrushesWhatItCanAndNeverStopsOnWhatItCannot) {
    // A hammer sends the ball four cells.
    const struct {
        const char* board;
        int stopsAt;
        const char* gone;
    } cases[] = {
        {"w_LC___u", 4, ".xxxx..."},
        {"w_D____u", 4, ".x.xx..."},
        {"w___DZ_u", 6, ".xxx..x."},
        {"w___S__u", 5, ".xxxxx.."},
        // The way past the drink is shut, so the ball waits before it.
        {"w_DH___u", 1, ".x......"},
    };
    // In the third drawing four cells would end on the drink in column 4, and column 5 cannot be
    // crushed either, so the ball goes on to 6 and the cleared cells are 1, 2, 3 and 6.
    for (const auto& [drawing, stopsAt, expected] : cases) {
        open(drawing, kWool);
        ASSERT_TRUE(hammer({0, 0}));
        EXPECT_EQ(ballCell(), (Cell{0, stopsAt})) << drawing;
        EXPECT_EQ(gone(), expected) << drawing;
    }
}

TEST_F(Reactions, ABallCrushesWhatItStopsOnThoughThatRefusedItsLastHit) {
    open("w___K_u#V", {{"w", "0000|0001|0002|0003|0004|0005|0006|e011"}, {"u", "e111"}, {"K", "303"}, {"V", "d322"}});
    // As when one match has hit both, and the vacuum has then fired at the chocolate.
    for (const int col : {4, 8}) at<ClearableElementData>({0, col})->setClearByGroupID(1000);
    // Both pieces carry group 1000 and the chocolate names the vacuum as its last hitter. The ball
    // meets it in that state and must still clear column 4.
    at<ChocolateData>({0, 4})->setClearByElementData(at<VacuumsData>({0, 8}));
    hammer({0, 0});
    EXPECT_EQ(ballCell(), (Cell{0, 4}));
    EXPECT_EQ(gone(), ".xxxx....");
}

TEST_F(Reactions, ABallBlowsAwayACloudThatWasStillPeelingWhenItRolledIn) {
    // The bomb that the ball crushes peels the cloud next to it, and the ball rolls in before the cloud has done.
    open("w*K____u", {{"w", "0000|0001|0002|0003|0004|0005|0006|e011"}, {"u", "e111"}, {"K", "_+c223"}});
    hammer({0, 0});
    EXPECT_EQ(ballCell(), (Cell{0, 4}));
    EXPECT_FALSE(at({0, 2}, ElementsLayerType::Cloud));
    EXPECT_EQ(gone(), ".xxxx...");
}

TEST_F(Reactions, ABlockedBallRollsOnIntoItsCupWhenTheWayIsFree) {
    open("w_M._u/##..##", {{"w", "0000|0001|0002|0003|0004|0005|e011"}, {"u", "e111"}, {"M", "l132"}},
         {{TargetCollectType::Wool, 2}});
    hammer({0, 0});
    hammer({0, 1});
    EXPECT_EQ(ballCell(), (Cell{0, 1}));
    hammer({0, 2});
    EXPECT_EQ(count<WoolSprite>(), 0);
    EXPECT_EQ(collected(), 1);
}

TEST_F(Reactions, TwoBallsThatOneCellBlocksBothRollOn) {
    open("#v#/wHu/#u#", {{"v", "0001|0101|0201|e011"}, {"w", "0100|0101|0102|e011"}, {"u", "e111"}, {"H", "_+1226"}},
         {{TargetCollectType::Wool, 3}});
    hammer({0, 1});
    hammer({1, 0});
    EXPECT_EQ(collected(), 0);
    hammer({1, 1});
    EXPECT_EQ(collected(), 2);
}

TEST_F(Reactions, ABallThatIsOffItsLineStaysWhereItIs) {
    open("_#w#_u", {{"w", "0004|0005|e011"}, {"u", "e111"}});
    hammer({0, 2});
    EXPECT_EQ(ballCell(), (Cell{0, 2}));
    EXPECT_EQ(gone(), "......");
}

TEST_F(Reactions, AllToastersGoWithTheLastToastThoughOneIsCoveredOrInMidHit) {
    const Legend legend{{"T", "40"}, {"U", "40+2126"}};
    open("#####_/T-_T#U", legend, {{TargetCollectType::Toaster, 2}, kPatientGuest});
    fire({1, 1});
    EXPECT_EQ(gone(), "....../xxxx.x");
    EXPECT_FALSE(at({1, 5})) << "nothing falls in under the cover";
}

TEST_F(Reactions, PuzzlePiecesPassOverAGiftThatIsStillInTheAir) {
    open("G.#Q#___/..######", {{"G", "0005tal109"}, {"Q", "0005|0006|0007|38"}});
    // No wait follows, so the gift is still on its way to (0, 5). The assertion makes sure of
    // that, as a landed gift would leave nothing to test.
    board().flyBoxGift(board().getSprite<GiftBoxSprite>(0, 0), 0, 5, 1);
    ASSERT_EQ(at({0, 5})->getElementStatus(), ElementStatus::Clearing);
    EXPECT_FALSE(containsCell(board().getPuzzlePieceTargetSprites(board().getSprite<PuzzleSprite>(0, 3)), {0, 5}));
}

TEST_F(Reactions, APuzzlePieceWaitsForTheCandyThatIsClearingInItsCell) {
    open("Q#___", {{"Q", "0002|0003|0004|38"}});
    board().clearRowElements(0, 0, 0, nullptr, true, false);
    settle();
    for (const int col : {2, 3, 4}) EXPECT_TRUE(at<PuzzlePieceData>({0, col})) << col;
}

TEST_F(Reactions, WithoutFreeCandiesGiftsAndMissilesTakeTheirOwnCells) {
    open("G./..", {{"G", "e316|0000tal109"}});
    hammer({0, 0});
    EXPECT_EQ(count<ElementSprite>(), 4);
    EXPECT_EQ(std::ranges::count(pieces(), '*'), 1);

    open("U", {{"U", "17"}});
    using enum ElementColor;
    for (const ElementColor color : {Red, Yellow, Blue, Green}) at<UmbrellaData>({0, 0})->fillColor(color);
    hammer({0, 0});
    EXPECT_EQ(pieces(), "^");
}

TEST_F(Reactions, AVacuumClearsTheSideThatItFaces) {
    const std::pair<const char*, const char*> cases[] = {
        {"d122", "..x../.xxx./xx.xx/...../....."},
        {"d322", "..x../.xx../xx.../.xx../..x.."},
    };
    // A pattern holds the eight cells within two steps of (2, 2), a diagonal counting as two, on
    // the side faced and in line with the vacuum. Upward that is 1 in row 0, 3 in row 1 and 4 in
    // row 2.
    for (const auto& [vacuum, expected] : cases) {
        open("_____/_____/__V__/_____/_____", {{"V", vacuum}});
        hammer({2, 2});
        hammer({2, 2});
        EXPECT_EQ(gone(), expected) << vacuum;
        EXPECT_EQ(board().getElementSprite(2, 2)->getParent(), &board());
    }
}

TEST_F(Reactions, DynamiteHoldsTheMoveUntilItsBlastHasCrossedTheBoard) {
    open("D.######_/..#######", {{"D", "l137"}});
    auto* dynamite = at<DynamiteData>({0, 0});
    // One short of the need, so the single hit below sets it off. The filler in column 8 lies
    // beyond a gap, and the count of zero shows that the blast had reached it before hammer
    // returned.
    dynamite->setCurrentFlag(dynamite->getFlagNeed() - 1);
    hammer({0, 0});
    EXPECT_EQ(count<ElementSprite>(), 0);
}

TEST_F(Reactions, OnlyThePlaneOfTheHighestOrderIsChargedButEveryBlastCandy) {
    open("RR.R#AB", {{"A", "c00l09d1119"}, {"B", "c00l09d1119"}});
    // B now ranks above A, so the three matched reds charge B to 3 and leave A at 0.
    at<PlaneData>({0, 6})->setCollectOrder(2);
    swap({0, 3}, {0, 2});
    EXPECT_EQ(at<PlaneData>({0, 5})->getCurrentLevel(), 0);
    EXPECT_EQ(at<PlaneData>({0, 6})->getCurrentLevel(), 3);

    open("RR.R#AA", {{"A", "n09t0125"}});
    swap({0, 3}, {0, 2});
    for (const int col : {5, 6}) EXPECT_EQ(at<BlastCandyData>({0, col})->getTargetCollectNum(), 3);
}

TEST_F(Reactions, ACandyFromSyrupIsMatchedWithinTheSameMove) {
    open("RRS", {{"S", "101|00106"}});
    hammer({0, 2});
    EXPECT_EQ(count<ElementSprite>(), 0);
}

}  // namespace
}  // namespace game
