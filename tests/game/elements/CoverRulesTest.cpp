/*
 * Plays small drawn boards to check what happens to things that cover cells or lie beneath pieces:
 * jam, ice, butter, maltose, louvres and carts. A test opens a drawing, makes one swap or some
 * hammer blows and reads the result as text with one character per cell. Some call the jam layer
 * directly, to reach moments that a move could not time exactly.
 */
#include <algorithm>

#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "game/board/PageLayers.h"
#include "game/data/level/elements/ElementDatas.h"
#include "game/elements/covers/JamLayer.h"
#include "game/elements/covers/JamSprite.h"
#include "tests/support/game/BoardTest.h"

namespace game {

namespace {

using Goods = TargetCollectType;

class CoverRules : public BoardTest {
protected:
    // Every test here also fails if it asked for a picture or other asset that does not exist.
    void TearDown() override { EXPECT_EQ(takeMissingAssets(), std::vector<std::string>{}); }

    JamLayer& covers() const { return *playingLayer<JamLayer>(ElementsLayerType::Jam); }

    /// `c` for each cell of a row that lies under a louvre or a cloth.
    std::string coveredIn(int row, int cols) const {
        std::string line;
        for (int col = 0; col < cols; ++col) line += rules().getTileData(row, col)->getIsCovered() ? 'c' : '.';
        return line;
    }
};

TEST_F(CoverRules, AMatchWorksOnWhatLiesUnderIt) {
    const struct {
        const char* what;
        const char* first;
        const char* second;
        Goods goods;
        const char* left;
        int counted;
    } cases[] = {
        {"jam spreads along the match", "R+~", "R", Goods::Jam, "~~~.", 2},
        {"but not onto ice, which is hit", "R+~", "R+205", Goods::Jam, "~=~.", 1},
        {"thin ice goes and thick ice stays", "R+105", "R+205", Goods::Nut, ".=..", 0},
        {"butter is collected and grows no more", "R+13", "R+13", Goods::Butter, "....", 2},
        {"the level's own maltose goes too", "R+133", "R+233", Goods::Maltose, ".m..", 1},
    };
    for (const auto& [what, first, second, goods, left, counted] : cases) {
        SCOPED_TRACE(what);
        open("12_R", {{"1", first}, {"2", second}}, {{goods, 9}});
        const int before = collected();
        // The swap lines up reds in columns 0 to 2. In the first case jam from column 0 reaches
        // columns 1 and 2, so 2 are counted; in the second the ice in column 1 stays, and only
        // column 2 counts.
        swap({0, 3}, {0, 2});
        EXPECT_EQ(spreads(), left);
        EXPECT_EQ(collected() - before, counted);
    }
}

TEST_F(CoverRules, JamHasABorderOnlyWhereItEnds) {
    open("JJJ_J/JJJ__/JJJJ_", {{"J", "_+~"}});
    const auto bordersAt = [this](Cell cell) {
        return std::ranges::count_if(covers().getSprite<JamSprite>(cell)->getBorders(),
                                     [](const Sprite* border) { return border->isVisible(); });
    };
    EXPECT_EQ(bordersAt({0, 4}), 8) << "four edges and four corners";
    EXPECT_EQ(bordersAt({1, 1}), 0);
    EXPECT_EQ(bordersAt({0, 1}), 3) << "an edge that runs on to both sides";
    // The cell has jam on its left, right and upper sides, so its lower edge gives 3 borders. The
    // bare cell diagonally above it adds the bend, which goes once jam lands there and leaves 3.
    EXPECT_EQ(bordersAt({2, 2}), 4) << "the same, and the bend round a bare cell";

    covers().addJam(1, 3, 0, false);
    EXPECT_EQ(bordersAt({1, 3}), 0) << "hidden until its splash has landed";
    session.wait(0.4);
    EXPECT_EQ(bordersAt({2, 2}), 3);
}

TEST_F(CoverRules, JamOnABeltTakesItsBorderAlong) {
    // The match in the top row only serves as the move that drives the belt. It carries the jam
    // from column 0 to column 1 of the last row.
    open("RR_R/####/JB##", {{"J", "t:vr02vc01ct13+_+~"}, {"B", "t:tr02tc00ct13+_"}});
    swap({0, 3}, {0, 2});
    const auto* jam = covers().getSprite<JamSprite>({2, 1});
    ASSERT_NE(jam, nullptr);
    for (const Sprite* border : jam->getBorders()) EXPECT_TRUE(jam->hitTest(border->getWorldPosition()));
}

TEST_F(CoverRules, ButterGrowsByOneCellAMoveAndOnlyUnderLoosePieces) {
    const struct {
        const char* neighbour;
        const char* after;
    } cases[] = {{"_", "bb"}, {"107", "bb"}, {"103", "b."}, {"_+~", "b~"}, {".", "b."}};
    for (const auto& [neighbour, after] : cases) {
        open("RR_R/####/bX##", {{"b", "_+13"}, {"X", neighbour}});
        swap({0, 3}, {0, 2});
        // Each row takes four characters and a separator, so the third starts at 2 * 5 = 10. The
        // two characters read are the butter and its neighbour.
        EXPECT_EQ(spreads().substr(10, 2), after) << neighbour;
    }
}

TEST_F(CoverRules, FreshMaltoseReplacesOnlyMaltose) {
    open("JIbm_", {{"J", "_+~"}, {"I", "_+="}, {"b", "_+13"}, {"m", "_+133"}});
    std::string oneMore;
    // The answer tells whether there is one more maltose than before. Replacing the one in column
    // 3 gives n although its level is then 2; only the empty last cell gives y.
    for (int col = 0; col < 5; ++col) oneMore += covers().addMaltose(0, col, 0) ? 'y' : 'n';
    EXPECT_EQ(oneMore, "nnnny");
    EXPECT_EQ(spreads(), "~=bmm");
    EXPECT_EQ(at<MaltoseData>({0, 3}, ElementsLayerType::Jam)->getMaltoseLevel(), 2);
}

TEST_F(CoverRules, MaltoseThatIsReplacedInMidHitIsNotWaitedFor) {
    open("m_", {{"m", "_+133"}});
    covers().clearIce(0, 0, 0);
    // The one just hit no longer counts as present, so this answer is true, unlike a plain
    // replacement. The layer must also stop waiting for the hit to finish.
    EXPECT_TRUE(covers().addMaltose(0, 0, 0));
    EXPECT_FALSE(covers().hasClearingElement());
}

TEST_F(CoverRules, ALollyIsCollectedWhenItsLastIceGoes) {
    // The lolly lies under both iced cells, so the first blow collects nothing.
    open("LI_", {{"L", "_+105+011204"}, {"I", "_+105"}}, {{Goods::IceStick, 9}});
    hammer({0, 0});
    EXPECT_EQ(collected(), 0);
    hammer({0, 1});
    EXPECT_EQ(collected(), 1);
    EXPECT_EQ(at({0, 0}, ElementsLayerType::IceSticks), nullptr);
}

TEST_F(CoverRules, ALouvreDrawsInFromItsFarEndUpperLayerFirst) {
    open("L__", {{"L", "_+L02l02c2t408"}});
    // Two cells with two layers each take four blows. The first and third remove an upper layer
    // and change nothing here, because the lower one still covers the cell.
    for (const char* covered : {"cc.", "c..", "c..", "..."}) {
        hammer({0, 0});
        EXPECT_EQ(coveredIn(0, 3), covered);
    }
    EXPECT_EQ(gone(), "...");
    EXPECT_EQ(at({0, 0}, ElementsLayerType::Louvers), nullptr);
}

TEST_F(CoverRules, APlaneTakesAwayOnlyALouvreThatRunsAlongItsWay) {
    open("FA__D/####_/R####", {{"F", "c00l01d4119"}, {"A", "_+L03l03c2t408"}, {"D", "_+L02l02c2t208"}});
    hammer({2, 0});
    // The louvre in the plane's row is gone, while the one starting in column 4 still covers its
    // cell.
    EXPECT_EQ(coveredIn(0, 5), "....c");
}

TEST_F(CoverRules, ACartTakesWhatItNeedsBeforeTheGuestDoesAndThenUncoversItsCells) {
    open("X__#/####/RR_R", {{"X", "_+n02w02h01t0115"}}, {{Goods::RedCandy, 9}});
    EXPECT_EQ(coveredIn(0, 3), "cc.");
    swap({2, 3}, {2, 2});
    EXPECT_EQ(coveredIn(0, 3), "...");
    // Three reds are matched but one is counted for the guest, so the cart has taken two.
    EXPECT_EQ(collected(), 1);
}

}  // namespace

}  // namespace game
