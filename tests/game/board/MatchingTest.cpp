/*
 * Checks how equal candies are grouped into a match, which special the group earns and which candy
 * receives it. A test starts a board drawn as text and calls CandyMatchingUtil on single cells;
 * matchAt() gives null where the cell belongs to no match. A plain search leaves the candies idle
 * and can be repeated, while a marking one changes their status and notes the coming special on
 * its receiver, so the same candies then match no second time.
 */
#include <optional>

#include "game/board/CandyMatchingUtil.h"
#include "game/data/level/elements/CandyData.h"
#include "tests/support/game/RunTest.h"

namespace game {

namespace {

class Matching : public RunTest {
protected:
    GroupMatchingElements* matchAt(Cell cell, bool mark = false, bool acceptMoving = false) const {
        return CandyMatchingUtil::checkNormalMatching(candies(), at(cell.row, cell.col), mark, acceptMoving);
    }
};

TEST_F(Matching, ShapeDecidesTheSpecialAndTheOrderOfTheGroup) {
    using enum EffectType;
    // The cells are compared in order. For "RRR/R../R.." tested at {0, 2}, the group starts with
    // {0, 0}, where row and column cross, then lists the rest of the row and then the column. In
    // "RRRR/RR.." the row of four wins over the square, and the two reds below are left out. In
    // "RR/RR/.R" the square takes along the red that touches it.
    const struct {
        const char* board;
        Cell tested;
        EffectType special;
        Cells cells;
    } cases[] = {
        {"RRR", {0, 1}, None, {{0, 1}, {0, 0}, {0, 2}}},
        {"RRRR", {0, 2}, ColumnStripe, {{0, 2}, {0, 1}, {0, 0}, {0, 3}}},
        {"R./R./R./R.", {0, 0}, RowStripe, {{0, 0}, {1, 0}, {2, 0}, {3, 0}}},
        {"RRRR/...R", {0, 0}, ColumnStripe, {{0, 3}, {0, 0}, {0, 1}, {0, 2}}},
        {"RRR/R..", {0, 0}, None, {{0, 0}, {0, 1}, {0, 2}}},
        {"RRR/R../R..", {0, 2}, Bomb, {{0, 0}, {0, 1}, {0, 2}, {1, 0}, {2, 0}}},
        {"RRR/.R./.R.", {2, 1}, Bomb, {{0, 1}, {0, 0}, {0, 2}, {1, 1}, {2, 1}}},
        {"RRRRR/R..../R....", {0, 0}, SameColor, {{0, 0}, {0, 1}, {0, 2}, {0, 3}, {0, 4}, {1, 0}, {2, 0}}},
        {"RR/RR", {1, 1}, Missile, {{1, 1}, {1, 0}, {0, 1}, {0, 0}}},
        {"RRR/RRR", {0, 0}, Missile, {{0, 0}, {0, 1}, {0, 2}, {1, 0}, {1, 1}, {1, 2}}},
        {"RR/RR/.R", {0, 0}, Missile, {{0, 0}, {0, 1}, {1, 0}, {1, 1}, {2, 1}}},
        {"RRRR/RR..", {0, 0}, ColumnStripe, {{0, 0}, {0, 1}, {0, 2}, {0, 3}}},
        {"R 114 l1101", {0, 0}, None, {{0, 0}, {0, 1}, {0, 2}}},
    };
    for (const auto& [board, tested, special, cells] : cases) {
        start(board);
        const GroupMatchingElements* group = matchAt(tested);
        ASSERT_NE(group, nullptr) << board;
        EXPECT_EQ(group->getWillSetCandyEffect(), special) << board;
        EXPECT_EQ(cellsOf(group->getAllNormalElementData()), cells) << board;
    }
}

TEST_F(Matching, NearMissesAreNoMatch) {
    // Three reds around a corner are neither a run nor a square, and a gap of one cell breaks a
    // run.
    for (const char* board : {"RR/R.", "RRYR", "R R w1101", "R R R+c123", "---", "RR/RY"}) {
        start(board);
        EXPECT_EQ(matchAt({0, 0}), nullptr) << board;
    }

    PageDrawing drawing = drawn("RRR/RRR");
    // The window shows just the two leftmost cells of the top row. The six reds would match if
    // those outside it counted.
    drawing.windowRows = 1;
    drawing.windowCols = 2;
    start(drawing);
    EXPECT_EQ(matchAt({0, 0}), nullptr) << "beyond the window";
}

TEST_F(Matching, TheSpecialGoesToTheFreestCandy) {
    const Legend legend{{"1", "l1101"}, {"2", "l2101"}, {"H", "114"}};
    // An empty receiver does not mean that there is no match: the group is still formed, but its
    // special is None. In "11RR" the first free candy is in column 2, so it is preferred to the
    // laced ones before it.
    const std::pair<const char*, std::optional<Cell>> cases[] = {
        {"RRRR", Cell{0, 0}},        {"rRRR", Cell{0, 0}}, {"11RR", Cell{0, 2}},
        {"HRRR", Cell{0, 1}},        {"1111", Cell{0, 0}}, {"2111", {}},
        {"H211", Cell{0, 2}},        {"HHHH", {}},         {"OOOO", Cell{0, 0}},
        {"RRR/..R/..R", Cell{0, 2}},
    };
    for (const auto& [board, receiver] : cases) {
        start(board, legend);
        const GroupMatchingElements* group = matchAt({0, 0});
        EXPECT_EQ(group->getWillSetCandyEffectData(), receiver ? at(receiver->row, receiver->col) : nullptr) << board;
        EXPECT_EQ(group->getWillSetCandyEffect() != EffectType::None, receiver.has_value()) << board;
    }

    start("HRRR", legend);
    // Without laces this board chooses column 1. With all three laced alike and H in the tested
    // cell, the choice moves to column 3.
    for (int col = 1; col < 4; ++col) at(0, col)->setLacingLevel(1);
    EXPECT_EQ(matchAt({0, 0})->getWillSetCandyEffectData(), at(0, 3)) << "the last of the laced ones";
}

TEST_F(Matching, AFallingCandyJoinsOnlyOnRequestAndMakesTheGroupWait) {
    start("RRRR");
    at(0, 3)->setElementStatus(ElementStatus::Moving);
    // A moving candy cannot be the one tested, even when moving ones are accepted; it can only
    // join a match found from an idle one.
    EXPECT_EQ(matchAt({0, 3}, false, true), nullptr);
    EXPECT_EQ(matchAt({0, 0})->count(), 3);
    EXPECT_FALSE(matchAt({0, 0})->getIsNeedWaiting());
    EXPECT_TRUE(at(0, 0)->isIdle());

    // Now the fourth red counts, and the group earns a stripe that three would not give. The
    // moving candy keeps its status while the idle ones are marked, so the group has to wait for
    // it.
    const GroupMatchingElements* group = matchAt({0, 0}, true, true);
    EXPECT_TRUE(group->getIsNeedWaiting());
    EXPECT_EQ(at(0, 2)->getElementStatus(), ElementStatus::WillClear);
    EXPECT_EQ(at(0, 3)->getElementStatus(), ElementStatus::Moving);
    EXPECT_EQ(candies()->getElement<CandyData>(0, 0)->getWillEffectType(), EffectType::ColumnStripe);
    EXPECT_EQ(matchAt({0, 1}), nullptr) << "a marked candy matches no second time";
}

TEST_F(Matching, RunsAreListedNearestFirst) {
    start("RRRRY/..R../..R..");
    ElementDataList run;
    // Each call appends to the same list and leaves out its own cell. Left of {0, 2} come columns
    // 1 and 0, to the right column 3, where the Y ends the run. From {1, 2} one red follows above
    // and one below.
    CandyMatchingUtil::checkLeftMatching(candies(), at(0, 2), run, false);
    CandyMatchingUtil::checkRightMatching(candies(), at(0, 2), run, false);
    CandyMatchingUtil::checkTopMatching(candies(), at(1, 2), run, false);
    CandyMatchingUtil::checkBottomMatching(candies(), at(1, 2), run, false);
    EXPECT_EQ(cellsOf(run), (Cells{{0, 1}, {0, 0}, {0, 3}, {0, 2}, {2, 2}}));
    // Unlike the four searches above, this one includes the tested cell, here at the end.
    EXPECT_EQ(cellsOf(CandyMatchingUtil::checkColMatching(candies(), at(2, 2), false)),
              (Cells{{1, 2}, {0, 2}, {2, 2}}));
}

TEST_F(Matching, GroupsHaveTheirOwnIdsAndAnswerNullOutOfRange) {
    start("RRRY");
    GroupMatchingElements* group = matchAt({0, 0});
    // Each search builds a new group and takes the next id, so no other may run between these two.
    EXPECT_EQ(matchAt({0, 0})->getUUID(), group->getUUID() + 1);
    group->addExplodeElements(at(0, 3));
    // The three reds hold places 0 to 2, so the added candy is at 3 and place 4 is already out of
    // range.
    EXPECT_EQ(group->getElementData(3), at(0, 3));
    EXPECT_EQ(group->getElementData(4), nullptr);
    EXPECT_EQ(group->getElementData(-1), nullptr);

    ElementMatchingQueue queue;
    // A null group is ignored and takes up no place, which is why the real one is found at 0.
    queue.addGroupElements(nullptr);
    queue.addGroupElements(group);
    EXPECT_EQ(queue.getGroup(0), group);
    EXPECT_EQ(queue.getGroup(1), nullptr);
}

}  // namespace

}  // namespace game
