/*
 * Moves pieces across a drawn board by falls, portals, pushes, rebounds, swaps and a conveyor
 * belt, and checks that they come to rest where their cell is. For a fall, a test builds a path
 * with pathThrough, hands it to moveAlongPath and lets fall drive the piece step by step while it
 * records the trail. The other movements are started once and then run by session.wait, with
 * checks on the way and after the end.
 */
#include <algorithm>
#include <cmath>

#include "game/elements/ConveyorArrowSprite.h"
#include "game/level/TilesLayer.h"
#include "tests/game/elements/SpriteTest.h"

namespace game {
namespace {

constexpr float kStep = 1.0f / 60;

class SpriteMove : public SpriteTest {
protected:
    /// From cells in the order of travel.
    TilePosList pathThrough(std::initializer_list<Cell> cells) const {
        // Paths are kept backwards: each cell goes to the front, so the destination is at the
        // front and the start at the back. The cells (0,0), (1,0) give the list (1,0), (0,0).
        TilePosList path;
        for (Cell cell : cells) {
            path.insert(path.begin(), make<TilePos>(cell.row, cell.col));
            path.front()->setPosition(layer->getTilePos(cell));
        }
        return path;
    }

    /// Every place that the piece is shown at until its path runs out.
    std::vector<Vec2> fall(
        MoveableSprite* piece, const std::function<void()>& eachStep = [] {}) {
        std::vector<Vec2> trail;
        // The limit of 600 steps, 10 seconds of falling, ends the loop for a piece that never
        // arrives. The comparison with the target then fails instead of the test hanging.
        while (!piece->getRepairPath().empty() && trail.size() < 600) {
            session.step();
            piece->updateForMoving(kStep);
            trail.push_back(piece->getPosition());
            eachStep();
        }
        return trail;
    }
};

TEST_F(SpriteMove, AFallKeepsToItsLaneRoundACornerAndEndsOnItsCell) {
    show("R _");
    MoveableSprite* candy = at(0, 0);
    candy->moveAlongPath(pathThrough({{0, 0}, {1, 0}, {2, 0}, {2, 1}, {2, 2}}));
    // The piece belongs to its destination as soon as the path is accepted, long before the
    // picture gets there.
    EXPECT_EQ(candy->getCell(), (Cell{2, 2}));

    const Vec2 corner = layer->getTilePos(2, 0);
    const std::vector<Vec2> trail = fall(candy);
    // The first step already moves at the start velocity, and downwards, so y gets smaller.
    EXPECT_NEAR(layer->getTilePos(0, 0).y - trail[0].y, ConstantRes::getElementStartMoveVelocity() * kStep, 0.01);
    // One of the two distances has to be almost zero: a point is either in the column of the
    // corner or in its row. A piece that cut the corner would be off in both.
    for (Vec2 point : trail) EXPECT_LT(std::min(std::abs(point.x - corner.x), std::abs(point.y - corner.y)), 0.01);
    EXPECT_EQ(trail.back(), layer->getTilePos(2, 2));
}

TEST_F(SpriteMove, AFallInPartsIsAsQuickAsAFallInOne) {
    show("R R");
    at(0, 0)->moveAlongPath(pathThrough({{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}, {6, 0}}));
    const std::size_t inOne = fall(at(0, 0)).size();

    std::size_t inParts = 0;
    for (int row = 0; row < 6; ++row) {
        at(0, 1)->moveAlongPath(pathThrough({{row, 1}, {row + 1, 1}}));
        inParts += fall(at(0, 1)).size();
        // The speed reached so far has to survive this stop. If it were reset, each of the six
        // parts would begin slowly again and the sum of steps would exceed that of the single
        // fall.
        at(0, 1)->stopMoveWithoutResetData();
    }
    EXPECT_EQ(inParts, inOne);
}

TEST_F(SpriteMove, AFallingPieceTakesOnlyAPathThatContinuesItsOwn) {
    show("R _");
    MoveableSprite* candy = at(0, 0);
    candy->moveAlongPath(pathThrough({{0, 0}, {1, 0}}));
    // This path starts at the cell where the piece's own path ends, but with a TilePos object of
    // its own. It is refused, and the row stays 1.
    TilePosList further = pathThrough({{1, 0}, {2, 0}});
    candy->moveAlongPath(further);
    EXPECT_EQ(candy->getRow(), 1);

    // Sharing the very object at the joint is what makes the path a continuation, so now it is
    // accepted and the fall ends in row 2.
    further.back() = candy->getRepairPath().back();
    candy->moveAlongPath(further);
    EXPECT_EQ(fall(candy).back(), layer->getTilePos(2, 0));
}

TEST_F(SpriteMove, TheMirrorComesOutOfAPortalAsFarAsThePieceHasGoneIn) {
    show("R _");
    MoveableSprite* candy = at(0, 0);
    const TilePosList path = pathThrough({{0, 0}, {5, 4}});
    // The front is the destination, so (5,4) is the exit, and the mirror enters it moving right,
    // that is from (5,3).
    path.front()->setIsPortal(true);
    path.front()->setEnterDirection(Direction::Right);
    candy->beginPortalCallback = [&](MoveableSprite*, MoveableSprite* mirror) { layer->addChild(mirror); };
    int passages = 0;
    // An end that is reported without a mirror is not counted as a passage.
    candy->endPortalCallback = [&](MoveableSprite*, MoveableSprite* mirror) { passages += mirror != nullptr; };

    candy->moveAlongPath(path);
    const auto trail = fall(candy, [&] {
        if (passages > 0) return;
        // The piece sinks at the entrance while the mirror slides sideways. When the piece is 10
        // below its cell, the mirror has to be 10 to the right of (5,3).
        const float gone = layer->getTilePos(0, 0).y - candy->getPositionY();
        EXPECT_TRUE(isNear(candy->getMirrorSprite()->getPosition(), layer->getTilePos(5, 3) + Vec2(gone, 0)));
    });
    candy->stopMoveAndResetMoveData();
    EXPECT_GT(trail.size(), 3u);
    EXPECT_EQ(trail.back(), layer->getTilePos(5, 4));
    EXPECT_EQ(passages, 1);
    EXPECT_EQ(layer->getChildCount(), 2);
}

TEST_F(SpriteMove, APushedPieceThatFallsMeanwhileComesToRestOnItsCell) {
    for (const Vec2 push : {Vec2(0, 20), Vec2(0, -20), Vec2(20, 0), Vec2(-14, 14)}) {
        // The head start decides how far the push has got when the fall begins: not at all, a
        // little, or well on its way.
        for (const double headStart : {0.0, 0.1, 0.25}) {
            show("R _");
            MoveableSprite* candy = at(0, 0);
            candy->pushAndBack(0, push);
            session.wait(headStart);
            candy->moveAlongPath(pathThrough({{0, 0}, {1, 0}}));
            fall(candy);
            candy->stopMoveAndResetMoveData();
            // Gives a push that outlasts the fall time to end. An offset left over from it would
            // show in the position below.
            session.wait(1);
            EXPECT_TRUE(isNear(candy->getPosition(), layer->getTilePos(1, 0), 0.1f)) << push.x << " " << headStart;
        }
    }
}

TEST_F(SpriteMove, AHardLandingBouncesThePictureAndPutsItBack) {
    show("R _");
    MoveableSprite* candy = at(0, 0);
    candy->setMoveVelocity(ConstantRes::getElementMaxMoveVelocity());
    candy->stopMoveAndResetMoveData();
    candy->rebound({0, -1});
    session.wait(0.08);
    // The picture dips inside the piece, and the piece itself is not what is measured here. Half a
    // second later the picture must be back at the content centre.
    EXPECT_LT(candy->getMainSprite()->getPositionY(), tile() * 0.4f);
    EXPECT_TRUE(candy->getIsBoundingWithCheckAction());
    session.wait(0.5);
    EXPECT_TRUE(isNear(candy->getMainSprite()->getPosition(), candy->getContentCenter()));
    EXPECT_FALSE(candy->getIsBounding());
}

TEST_F(SpriteMove, ASwapEndsOnItsTargetWhateverHintOrPushWasRunning) {
    show("R R l1101");
    at(0, 0)->runHintActionWithMove(Direction::Right);
    at(0, 1)->pushAndBack(0, {0, 20});
    // Hint and push are both under way at this point, so the swap starts from displaced pieces.
    session.wait(0.15);
    std::vector<int> swapped;
    for (int col = 0; col < 3; ++col) {
        at(0, col)->exchangeDoneCallback = [&](MoveableSprite* piece) { swapped.push_back(piece->getCol()); };
        at(0, col)->runExchangeAction(layer->getTilePos(1, col), true);
        // Stopping the hint after the swap has begun must not stop or shift the swap.
        at(0, col)->stopHintAction();
    }
    session.wait(0.5);
    // The third piece is locked and does not swap, so its callback stays silent.
    EXPECT_EQ(swapped, (std::vector{0, 1}));
    for (int col : swapped) EXPECT_TRUE(isNear(at(0, col)->getPosition(), layer->getTilePos(1, col)));
}

/// Three cells that run to the right, and jump from the last back to the first.
constexpr const char* kLoopedBelt = "R+t:ct1vr00vc023 Y+t:ct13 B+t:ct1tr00tc003 G";

TEST_F(SpriteMove, ABeltCarriesEachPieceOneCellAndLosesNone) {
    show(kLoopedBelt);
    // Taken before the belt runs. The piece of column 2 jumps to column 0, those of columns 0 and
    // 1 go one to the right, and the one of column 3 is not on the belt.
    const std::vector<MoveableSprite*> expected{at(0, 2), at(0, 0), at(0, 1), at(0, 3)};
    at(0, 1)->runHintActionWithMove(Direction::Down);
    session.wait(0.2);

    ASSERT_TRUE(layer->conveyElements(page().getTilesLayerData()));
    session.wait(0.4);
    // The move takes between 0.4 and 0.5 seconds.
    EXPECT_TRUE(layer->isConveying());
    session.wait(0.1);
    EXPECT_FALSE(layer->isConveying());
    for (int col = 0; col < 4; ++col) {
        ASSERT_EQ(at(0, col), expected[col]);
        // Sprites and records have to be moved alike, or the layer would show one piece and the
        // data hold another.
        EXPECT_EQ(layer->getElementsLayerData()->getElementData(0, col), at(0, col)->getElementData());
        EXPECT_TRUE(isNear(at(0, col)->getPosition(), layer->getTilePos(0, col)));
        EXPECT_FLOAT_EQ(at(0, col)->getScale(), 1);
        EXPECT_TRUE(at(0, col)->canClearNow());
    }
    // One child for each piece: nothing that was added for the jump may remain.
    EXPECT_EQ(layer->getChildCount(), 4);
}

TEST_F(SpriteMove, ABeltExitToAMissingTileStillEnds) {
    show(kLoopedBelt);
    // The drawing has no tile in row 7. The belt must still finish, since a layer that stays in
    // the conveying state would never report its end.
    page().getTilesLayerData()->getTileData(0, 2)->setExitConveyTileRow(7);
    ASSERT_TRUE(layer->conveyElements(page().getTilesLayerData()));
    session.wait(0.5);
    EXPECT_FALSE(layer->isConveying());
}

TEST_F(SpriteMove, ABeltArrowIsBackAfterThreeSecondsACell) {
    show(kLoopedBelt);
    TilesLayerData* tiles = page().getTilesLayerData();
    // Held by a RefPtr because it is not added to the scene; the arrow only uses it to find its
    // way.
    const RefPtr floor = make<TilesLayer>(tiles, layer->getContentSize());
    auto* arrow = layer->addChildAt(make<ConveyorArrowSprite>(), floor->getTilePos(0, 1));
    arrow->moveAlongConveyor(0, 1, tiles->getAllConveyorData().front(), floor);

    // At 3 seconds a cell the arrow goes from column 1 to 2 first, and between 3 and 6 seconds it
    // jumps back to column 0. At 4 seconds it is in the jump, and at 9 it is at column 1 again.
    session.wait(4);
    EXPECT_TRUE(arrow->getIsTranfer());
    session.wait(5);
    EXPECT_TRUE(isNear(arrow->getPosition(), floor->getTilePos(0, 1), 1));
    EXPECT_FLOAT_EQ(arrow->getScale(), 1);
    EXPECT_EQ(layer->getChildren<ConveyorArrowSprite>().size(), 1u);
}

}  // namespace
}  // namespace game
