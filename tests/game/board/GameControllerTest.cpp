/*
 * Tests the rules of the running board, above all which walls a clear damages and how a covered
 * piece returns to play, and then the choice of targets for missiles. The first group clears
 * through triggerClear() or a hammer and reads back wall levels and pieces. The second asks the
 * shared MissileController for one target, then two and so on, because the order of preference
 * shows only in how the set of chosen cells grows.
 */
#include <set>

#include "game/board/GameController.h"
#include "game/board/MissileController.h"
#include "game/data/level/elements/ElementDatas.h"
#include "game/elements/ClearableSprite.h"
#include "tests/support/game/BoardTest.h"

namespace game {
namespace {

using Target = TargetCollectType;

class Rules : public BoardTest {
protected:
    // Gives 0 where there is no wall, so one that was destroyed reads the same as one that never
    // existed.
    int boardLevel(ElementsLayerType edge, Cell cell) const {
        const auto* wall = at<BoardData>(cell, edge);
        return wall ? wall->getBoardLevel() : 0;
    }
};

TEST_F(Rules, NothingHappensOnceTheLevelIsLeft) {
    open("J", {{"J", "R+~"}});
    EXPECT_TRUE(rules().isJamed(0, 0));
    // From here on, queries must give their neutral answer: false, null or 0. The last two calls
    // and the wait just have to go through, including whatever is still scheduled.
    rules().exitGame(false);

    EXPECT_FALSE(rules().isJamed(0, 0));
    EXPECT_EQ(rules().createNewElementDataIn(0, 0), nullptr);
    EXPECT_FALSE(rules().triggerClear(0, 0, 0, ClearCause::Bomb, 0, 0));
    EXPECT_EQ(rules().playLeftStepArrowAnimation({}, 1), 0);
    rules().oneElementSwapped();
    rules().repairAndClearFinished();
    session.wait(1);
}

TEST_F(Rules, AClearHitsTheBoardsThatFaceIt) {
    // The four walls around the middle cell start at 3. A row clear from {1, 0} arrives from the
    // left and lowers just that wall to 2; from {1, 2} it lowers the right one. A plane takes its
    // wall from 3 to 0 in one hit, and a match next to the cell harms none.
    const struct {
        ClearCause cause;
        Cell from;
        std::array<int, 4> topBottomLeftRight;
    } cases[] = {
        {ClearCause::Row, {1, 0}, {3, 3, 2, 3}},       {ClearCause::Row, {1, 2}, {3, 3, 3, 2}},
        {ClearCause::Column, {0, 1}, {2, 3, 3, 3}},    {ClearCause::Bomb, {1, 1}, {3, 2, 3, 2}},
        {ClearCause::FullBoard, {0, 0}, {3, 2, 3, 2}}, {ClearCause::PlaneRow, {1, 0}, {3, 3, 0, 3}},
        {ClearCause::NearMatch, {1, 0}, {3, 3, 3, 3}},
    };
    for (const auto& [cause, from, expected] : cases) {
        open("_T_/LM_/___", {{"T", "_+r1b320"}, {"L", "_+r0b320"}, {"M", "_+r0b320+r1b320"}});
        rules().triggerClear(1, 1, 0, cause, from.row, from.col);
        settle();
        // A wall belongs to the cell above it or to its left, so the top wall of {1, 1} is found
        // at {0, 1} and its left wall at {1, 0}.
        const std::array levels{
            boardLevel(ElementsLayerType::BoardBottom, {0, 1}), boardLevel(ElementsLayerType::BoardBottom, {1, 1}),
            boardLevel(ElementsLayerType::BoardRight, {1, 0}), boardLevel(ElementsLayerType::BoardRight, {1, 1})};
        EXPECT_EQ(levels, expected) << "cause " << static_cast<int>(cause);
    }
}

TEST_F(Rules, ACoverThatGoesGivesItsPieceBackToPlayWithinTheMove) {
    for (const char* cover : {"c123", "L00l01c1t408", "1226"}) {
        open("RRU", {{"U", std::string("R+") + cover}});
        // pieces() sees through the cover and shows three reds from the start, though they cannot
        // match yet. Once the hammer has removed the cover, all three must clear before the move
        // is over.
        EXPECT_EQ(pieces(), "RRR") << cover;
        EXPECT_TRUE(hammer({0, 2})) << cover;
        EXPECT_EQ(pieces(), "...") << cover;
    }
}

class Missiles : public BoardTest {
protected:
    /// The cells chosen for missiles from the first cell.
    std::set<Cell> targets(int count) {
        auto* source = board().getSprite<ClearableSprite>(0, 0);
        source->setIsLock(true);
        std::set<Cell> cells;
        for (const ClearableSprite* piece :
             MissileController::sharedInstance()->searchTargetForMissile(count, source)) {
            // The set would silently swallow a piece chosen twice, so each insertion has to
            // succeed.
            EXPECT_TRUE(cells.insert(piece->getCell()).second);
        }
        return cells;
    }
};

TEST_F(Missiles, GoWhereTheyDoMostForTheLevel) {
    const Legend legend{{"L", "l1301"},        {"K", "l1101"},  {"T", "o124"},
                        {"I", "G+105+011104"}, {"c", "G+c123"}, {"n", "N+c123"}};
    const struct {
        const char* board;
        Target wanted;
        std::vector<int> columnsInOrder;
    } cases[] = {
        {"^GCG", Target::Jelly, {2}},     {"^GCR", Target::RedCandy, {3, 2}}, {"^LRK", Target::RedCandy, {3, 2, 1}},
        {"^CGT", Target::ToyBox, {3, 1}}, {"^CGI", Target::IceStick, {3, 1}}, {"^Gcn", Target::Nut, {3, 2}},
    };
    for (const auto& [drawing, wanted, columns] : cases) {
        open(drawing, legend, {{wanted, 99}});
        std::set<Cell> expected;
        // For "^CGT" with toy boxes wanted, one missile must choose column 3 and two must choose
        // columns 3 and 1. A wrong preference shows at the first count where the sets differ.
        for (const int col : columns) {
            expected.insert({0, col});
            EXPECT_EQ(targets(static_cast<int>(expected.size())), expected) << drawing;
        }
        // Asking for more than there is gives the three pieces beside the missile, not nine.
        EXPECT_EQ(targets(9).size(), 3u) << drawing;
    }
}

TEST_F(Missiles, TakeWoolThenWhatAPicnicWantsThenObstaclesThenDynamite) {
    open("^BCRwuD.P/######..#", {{"w", "0004|0005|e011"}, {"u", "e111"}, {"D", "l137"}, {"P", ".+n10w01h01t0115"}},
         {{Target::Wool, 9}});
    std::set<Cell> expected;
    // The columns hold, in this order, the wool w, the R that the picnic wants, the obstacle C and
    // the dynamite D. The B in column 1 is passed over by all four.
    for (const int col : {4, 3, 2, 6}) {
        expected.insert({0, col});
        EXPECT_EQ(targets(static_cast<int>(expected.size())), expected);
    }
}

TEST_F(Missiles, ClearTheWayOfADrinkEvenIfItLeadsInACircle) {
    open("^#D/G#B/G#E", {{"D", "41+t:er02ec023"}, {"E", "Y+t:xr00xc023"}}, {{Target::Drink, 1}});
    // The two cells below the drink are chosen and the candies in column 0 are not. The search has
    // to end even though the drink's way leads back to where it began.
    EXPECT_EQ(targets(2), (std::set<Cell>{{1, 2}, {2, 2}}));
}

}  // namespace
}  // namespace game
