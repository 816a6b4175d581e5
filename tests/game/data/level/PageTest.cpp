#include <limits>

#include "engine/core/Random.h"
#include "game/board/CandyMatchingUtil.h"
#include "game/config/GamePageCfg.h"
#include "game/data/level/elements/ElementDatas.h"
#include "tests/support/game/RunTest.h"

namespace game {

namespace {

using Layer = ElementsLayerType;
using enum ElementColor;

class Page : public RunTest {
protected:
    static std::string openBoard(int rows, int cols) {
        std::string board(cols, '?');
        for (int row = 1; row < rows; ++row) board += "/" + std::string(cols, '?');
        return board;
    }

    int matchedCandies() const {
        int count = 0;
        candies()->forEachCurCell([&](int row, int col) {
            if (CandyMatchingUtil::checkNormalMatching(candies(), at(row, col), false, false)) ++count;
        });
        return count;
    }
};

TEST_F(Page, ColoursComeFromTheConfigurationAndThenFromTheUsualFive) {
    GamePageCfg cfg;
    EXPECT_EQ(GamePageData(&cfg).getCandyColors(),
              (ColorWeights{{Red, 20}, {Yellow, 20}, {Blue, 20}, {Green, 20}, {Purple, 20}}));

    cfg.setCandyColorNum(3);
    cfg.addInitCandyColor(Yellow, 30);
    cfg.addInitCandyColor(White, 10);
    ColorWeights colors = GamePageData(&cfg).getCandyColors();
    EXPECT_EQ(colors.extract(Yellow).mapped(), 30);
    EXPECT_EQ(colors.extract(White).mapped(), 10);
    ASSERT_EQ(colors.size(), 1u);
    EXPECT_EQ(colors.begin()->second, 30);
}

TEST_F(Page, AColourIsDrawnByItsWeight) {
    std::map<ElementColor, int> drawnCount;
    for (int i = 0; i < 2000; ++i) ++drawnCount[drawColor({{Red, 0}, {Yellow, 1}, {Purple, 3}})];
    EXPECT_EQ(drawnCount.size(), 2u);
    EXPECT_NEAR(drawnCount[Purple], 1500, 80);
    EXPECT_EQ(drawColor({{Blue, 0}}), Red);

    constexpr int kHeaviest = std::numeric_limits<int>::max();
    drawnCount.clear();
    for (int i = 0; i < 2000; ++i) ++drawnCount[drawColor({{Red, kHeaviest}, {Blue, kHeaviest}, {Green, kHeaviest}})];
    EXPECT_NEAR(drawnCount[Green], 667, 80);
    EXPECT_NEAR(drawnCount[Red], 667, 80);
}

TEST_F(Page, AnOpenBoardStartsWithAMoveAndWithoutAMatch) {
    for (std::uint32_t seed = 0; seed < 60; ++seed) {
        rng::seed(seed);
        const int size = seed % 2 ? 9 : 3;
        start(openBoard(size, size));
        EXPECT_EQ(matchedCandies(), 0) << seed;
        EXPECT_FALSE(CandyMatchingUtil::isDead(candies(), tiles())) << seed;
    }
}

TEST_F(Page, RecolouringSparesGivenColoursAndGivesUpOnAHopelessBoard) {
    start("R R R # l1027 / # # # # ?");
    EXPECT_EQ(matchedCandies(), 3);
    EXPECT_EQ(at(0, 4)->getElementColor(), Unset);

    start("??");
    EXPECT_TRUE(CandyMatchingUtil::isDead(candies(), tiles()));
}

TEST_F(Page, NoMatchWaitsUnderACover) {
    for (std::uint32_t seed = 0; seed < 20; ++seed) {
        rng::seed(seed);
        start(R"(M????????/)" + openBoard(8, 9), {{"M", "?+n05w09h05t0115"}});
        ASSERT_TRUE(at(4, 8)->getIsCovered());
        for (const auto [key, candy] : candies()->getAllElementDataDic()) candy->setIsCovered(false);
        EXPECT_EQ(matchedCandies(), 0) << seed;
    }
}

TEST_F(Page, CoversCloudsAndShrubsMarkWhatLiesUnderThem) {
    start("R+n05w02h01t0115 R+1126 R+c123 R+c123+1126 / R+L00l02c1t408 R R+0102|35 R");
    const auto marks = [this](int row, int col) {
        const ElementData* candy = at(row, col);
        const TileData* tile = tiles()->getTileData(row, col);
        EXPECT_EQ(tile->getIsCovered(), candy->getIsCovered());
        EXPECT_EQ(tile->getIsShrubed(), candy->getIsShrubed());
        return std::string(candy->getIsCovered() ? "cover" : "") + (candy->getIsShrubed() ? "shrub" : "") +
               (candy->getIsClouded() ? "cloud" : "") + ",";
    };
    std::string all;
    candies()->forEachCurCell([&](int row, int col) { all += marks(row, col); });
    EXPECT_EQ(all, "cover,covershrub,cloud,shrubcloud,cover,cover,cover,,");
    EXPECT_TRUE(page().getElement(Layer::Shrub, 0, 1)->getIsCovered());
    EXPECT_TRUE(page().getElement(Layer::Shrub, 0, 3)->getIsClouded());
}

TEST_F(Page, LargeElementsStandUnderEachOfTheirCells) {
    start("l209 . c0r0v1b521 / . . . / R . .");
    EXPECT_EQ(candies()->getAllElementDataDic().size(), 8u);
    EXPECT_EQ(at(1, 1), at(0, 0));
    EXPECT_EQ(at(2, 2), at(0, 2));
    EXPECT_NE(candies()->getElement<LampsData>(0, 2)->getCurrentNeedMatchColor(), Unset);

    candies()->removeElementData(1, 1);
    EXPECT_EQ(at(1, 0), at(0, 0));
    candies()->setElementData(3, 0, at(2, 0));
    EXPECT_EQ(candies()->getAllElementDataDic().size(), 7u);
}

TEST_F(Page, BalloonsLaceTheirCellsAndSyrupColoursItsCandy) {
    start("0001|0002|34 R . 001|01106");
    EXPECT_EQ(cellsOf(candies()->getElement<HABalloonData>(0, 0)->getAllLineElements()), (Cells{{0, 1}}));
    EXPECT_TRUE(at(0, 1)->isLaced());
    EXPECT_NE(candies()->getElement<SryupData>(0, 3)->getElementInside()->getElementColor(), Unset);

    // Laced to themselves or to each other, balloons would hold each other for ever.
    start("0000|0001|0002|34 0000|0001|34 R");
    EXPECT_EQ(cellsOf(candies()->getElement<HABalloonData>(0, 0)->getAllLineElements()), (Cells{{0, 2}}));
    EXPECT_TRUE(candies()->getElement<HABalloonData>(0, 1)->getAllLineElements().empty());
}

TEST_F(Page, BoardsAndTiesBlockSteps) {
    start("R+r0b120 R R / R+r1b920 R R / R R R");
    EXPECT_TRUE(page().isBoarded(0, 1, 0, 0));
    EXPECT_TRUE(page().isBoarded(1, 0, 2, 0));
    EXPECT_FALSE(page().isBoarded(0, 0, 1, 0));
    EXPECT_FALSE(page().isBoarded(0, 0, 1, 1));

    start("R+r0b120+r1b120 R 0101|l110 / R 0002|l110 R");
    EXPECT_TRUE(page().isBoarded(1, 1, 0, 0));
    EXPECT_TRUE(page().isBoarded(0, 1, 1, 2));
    EXPECT_FALSE(page().isBoarded(0, 1, 1, 0));
}

TEST_F(Page, ANewWindowQueuesTheLoosePiecesUpstreamOfIt) {
    PageDrawing drawing = drawn("R R C / Y l1201 . / B B G / _ _ _ / _ _ _");
    drawing.windowRows = 3;
    drawing.checkpoints = {{{0, 0}}, {{3, 0}}};
    start(drawing);
    page().setToCheckpoint(1);

    EXPECT_EQ(candies()->getCurEndRow(), 5);
    const auto savedAt = [this](int col) { return cellsOf(tiles()->getTileData(3, col)->getSavedNewElementDatas()); };
    EXPECT_EQ(savedAt(0), (Cells{{2, 0}, {1, 0}, {0, 0}}));
    EXPECT_EQ(savedAt(1), (Cells{{2, 1}}));
    EXPECT_EQ(savedAt(2), (Cells{{2, 2}}));
}

TEST_F(Page, QueueingStopsWhereTheFlowUpstreamRunsInACircle) {
    PageDrawing drawing = drawn("R+t:i13 _ / Y _ / B _");
    drawing.windowRows = 1;
    drawing.checkpoints = {{{0, 0}}, {{2, 0}}};
    start(drawing);
    page().setToCheckpoint(1);
    EXPECT_EQ(cellsOf(tiles()->getTileData(2, 0)->getSavedNewElementDatas()), (Cells{{1, 0}, {0, 0}}));
}

TEST_F(Page, NeighbouringPagesAreSeenFromItsOwnPlace) {
    const char* const expected[] = {"447812344", "445604423", "684430414", "574424041", "012345678",
                                    "341484444", "244174444", "430464444", "424054444"};
    GamePageData placed;
    for (int own = 0; own < 9; ++own) {
        placed.setInitPos(static_cast<GamePagePos>(own));
        std::string seen;
        for (int other = 0; other < 9; ++other) {
            seen += std::to_string(static_cast<int>(placed.getReleativeInitPos(static_cast<GamePagePos>(other))));
        }
        EXPECT_EQ(seen, expected[own]);
    }
}

}  // namespace

}  // namespace game
