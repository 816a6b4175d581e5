#include <set>

#include "engine/core/Random.h"
#include "game/board/CandyMatchingUtil.h"
#include "tests/support/game/RunTest.h"

namespace game {

namespace {

class HintSearch : public RunTest {
protected:
    HintResult* bestHint() const { return CandyMatchingUtil::getHintElementDatas(run, candies(), tiles()); }

    /// The rows in which repeated searches begin their move.
    std::set<int> hintedRows() const {
        std::set<int> rows;
        for (int i = 0; i < 40; ++i) rows.insert(bestHint()->getStartPos()->getRow());
        return rows;
    }
};

TEST_F(HintSearch, BetterMovesAreShownFirst) {
    // Each offers one kind of move, and a worse one than those before it.
    const std::vector<std::string> offers{"RRYRR/##R##", "RRYR#/##R##", "RR###/RYR##", "@@###", "@O###",
                                          "@R###",       "-*###",       "RRYR#",       "^####"};
    for (std::size_t best = 0; best < offers.size(); ++best) {
        std::string board = offers[best];
        for (std::size_t worse = best + 1; worse < std::min(best + 3, offers.size()); ++worse)
            board += "/#####/" + offers[worse];
        start(board + "/....C");
        EXPECT_LE(*hintedRows().rbegin(), offers[best].size() > 5 ? 1 : 0) << board;
    }
}

TEST_F(HintSearch, AHintNamesThePieceToMoveAndAllThatItClears) {
    start("RRYR");
    const HintResult* swap = bestHint();
    EXPECT_EQ(swap->getStartPos()->getCell(), (Cell{0, 3}));
    EXPECT_EQ(swap->getEndPos()->getCell(), (Cell{0, 2}));
    EXPECT_EQ(swap->getAllHintElements().size(), 4u);
    EXPECT_FALSE(swap->getIsSpecial());

    start("RR.R");
    EXPECT_EQ(cellsOf(bestHint()->getAllHintElements()), (Cells{{0, 3}, {0, 2}, {0, 1}, {0, 0}}));

    start("C*");
    const HintResult* lone = bestHint();
    EXPECT_TRUE(lone->getIsSpecial() && lone->containPos(0, 1));
    EXPECT_EQ(lone->getEndPos(), nullptr);
}

TEST_F(HintSearch, OnlyMovesThatThePlayerCanMakeCount) {
    const std::pair<const char*, bool> cases[] = {
        {"R R . R", true},        {"R R # R", false},       {"R R .+c123 R", false},
        {"R R .+1126 R", false},  {"R R 0002|35 R", false}, {"R R Y+r0b120 R", false},
        {"R R+r0b120 Y R", true}, {"R R l1201 R", false},   {"R R N R", true},
        {"R R C R", false},       {"@ C", false},           {"@ R", true},
        {"@ w1101", false},       {"w1e316 R", false},      {"- C", true},
    };
    for (const auto& [board, hasMove] : cases) {
        start(board);
        EXPECT_EQ(!bestHint()->isEmpty(), hasMove) << board;
        EXPECT_EQ(!CandyMatchingUtil::isDead(candies(), tiles()), hasMove) << board;
    }

    start("RRYR");
    at(0, 2)->setElementStatus(ElementStatus::Moving);
    EXPECT_TRUE(bestHint()->isEmpty());
}

TEST_F(HintSearch, JellyAndWoolArePreferredOnlyWhileAGuestWantsThem) {
    const PageDrawing drawing = drawn("GGYG/####/rRYR/####/BBYB/L###", {{"L", "e011"}});
    start(drawing);
    EXPECT_EQ(hintedRows(), (std::set{0, 2, 4}));

    start(drawing, {{TargetCollectType::Jelly}, {TargetCollectType::Wool}});
    EXPECT_EQ(hintedRows(), std::set{2});
    run->getAllRoles()[0]->collect(at(2, 0));
    EXPECT_EQ(hintedRows(), std::set{4});
}

TEST_F(HintSearch, SearchingLeavesTheBoardAsItWasAndItsMovesWork) {
    for (std::uint32_t seed = 0; seed < 30; ++seed) {
        rng::seed(seed);
        start(R"(??????/?.??N?/??????/???.??/??????)");
        const CellMap<ElementData> before = candies()->getAllElementDataDic();
        const HintResult* hint = bestHint();
        ASSERT_EQ(candies()->getAllElementDataDic().size(), before.size());
        for (const auto [key, element] : before) {
            ASSERT_EQ(candies()->getAllElementDataDic().get(key), element);
            ASSERT_EQ(element->getCell(), GameKey::getRowCol(key));
        }

        const Cell from = hint->getStartPos()->getCell();
        const Cell to = hint->getEndPos()->getCell();
        candies()->getAllElementDataDic().exchange(GameKey::getKey(from), GameKey::getKey(to));
        at(to.row, to.col)->setCell(to);
        EXPECT_NE(CandyMatchingUtil::checkNormalMatching(candies(), at(to.row, to.col), false, false), nullptr) << seed;
    }
}

}  // namespace

}  // namespace game
