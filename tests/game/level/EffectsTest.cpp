/*
 * Runs the visual effects of a level and checks that they start, move, end and clean up after
 * themselves. Effects are played through the scene and appear as children of its effect layer, so
 * the tests watch that layer's children, their clips and their positions as session time passes.
 * The last two tests damage an asset first and then play a real move, to show that the board gets
 * its result even when the picture for it cannot be made.
 */
#include <cmath>

#include "engine/action/Actions.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/io/TemporaryFolder.h"
#include "game/data/level/elements/ElementDatas.h"
#include "game/data/player/ConstantRes.h"
#include "game/elements/GameAnimationCache.h"
#include "game/level/GameLayer.h"
#include "game/level/RocketSprite.h"
#include "tests/support/game/BoardTest.h"
#include "vantrel2d/ui/VLLabelSpriteFrame.h"

namespace game {
namespace {

constexpr Vec2 kMiddle{240, 400};

class Effects : public BoardTest {
protected:
    // Tests that need certain pieces call open() again with a board of their own.
    void SetUp() override { open("____/____"); }

    Node& stage() const { return *scene().getEffectLayer(); }
    // Nothing here removes the children, so the layer empties only if each effect takes itself
    // away in time.
    bool stageClearsWithin(double seconds) {
        return session.waitUntil([this] { return stage().getChildCount() == 0; }, seconds);
    }
    /// From now on the game finds a damaged file under this name.
    void damage(const std::string& file) {
        // The temporary folder has none of the game's subfolders, so the part of the path before
        // the last slash is created first: for "a/b/c.json" that is a/b. A failed assertion leaves
        // only this helper, and the test itself goes on.
        const std::string path = overrides.path() + file;
        ASSERT_TRUE(files::createFolders(path.substr(0, path.rfind('/'))) && files::write(path, "damaged"));
        // Searched ahead of the usual folders, so that the damaged copy hides the real file.
        files::addSearchPath(overrides.path(), true);
    }

    TemporaryFolder overrides;
};

TEST_F(Effects, EveryOneHasItsArtAndRemovesItself) {
    // The first call empties the list of missing assets, so that the one at the end reports only
    // what these effects asked for.
    takeMissingAssets();
    for (int id : {1, 5, 11, 15, 16, 21, 27, 28, 30, 31, 33, 37, 38, 41, 42, 43, 45, 48, 49})
        scene().playAnimation(static_cast<GameAnimation>(id), kMiddle);
    for (int id : {1, 2, 3, 4, 48, 52, 68, 69, 70, 71, 72, 73, 75, 76, 78, 79, 80, 81, 82, 84})
        scene().playSpineAnimation(static_cast<GameAnimation>(id), kMiddle);
    for (EffectType carried : {EffectType::None, EffectType::RowStripe, EffectType::Bomb})
        scene().playMissileAni(carried, kMiddle, {50, 100}, 0.2f);
    scene().playDoubleMissileAni();
    scene().playClearRowColAnimation(false, kMiddle, -1, 3, 0.3f);
    scene().playSameActiveAni(kMiddle, 1.2f);
    scene().playSameArrowAni(kMiddle, {50, 100}, ElementColor::Red);
    scene().playUmbrellaClearAni(kMiddle);
    scene().playCollectToyShakeAnimation(kMiddle, 0.1f);
    scene().playCollectSilverAni(kMiddle, 0.1f);
    // Shows that the effects really started, without which an empty stage later would prove
    // nothing.
    EXPECT_GT(stage().getChildCount(), 50);
    EXPECT_TRUE(stageClearsWithin(4));
    EXPECT_EQ(takeMissingAssets(), std::vector<std::string>{});
}

TEST_F(Effects, ABeamEndsWhereItIsStopped) {
    scene().playClearRowColAnimation(true, kMiddle, 5, -1);
    // Joins the clips in child order, with a space after each, so the expected texts depend on
    // that order and end in a space.
    const auto clips = [this] {
        std::string names;
        for (const auto* part : stage().getChildren<SkeletonAnimation>()) names += part->getCurrentAnimation() + " ";
        return names;
    };
    session.wait(0.25);
    EXPECT_EQ(clips(), "ExplodeLeft ExplodeRight RowExplode ");
    session.wait(0.1);
    // Only the side that was given a stop has ended by 0.35 s, while the other plays on.
    EXPECT_EQ(clips(), "ExplodeRight RowExplode ");
}

TEST_F(Effects, AMissileFliesSmoothlyToItsTargetHoweverNearOrFar) {
    const float tile = ConstantRes::getTileSize();
    // Distances in tiles, from none at all to far off the diagonal. A missile whose target is its
    // own start still has to fly for the shortest time.
    for (Vec2 cells : {Vec2(0, 0), Vec2(1, 0), Vec2(-2, 0), Vec2(0, -4), Vec2(8, 8), Vec2(-8, 3)}) {
        const Vec2 goal = kMiddle + cells * tile;
        Node* flier = stage().addChildAt(make<Node>(), kMiddle);
        const float seconds = flier->runAction(GameLayer::getMissileFlyTrack(kMiddle, goal))->getDuration();
        // The bounds lie just outside 0.8 and 1.5 seconds, to leave room for rounding.
        EXPECT_TRUE(seconds > 0.799f && seconds < 1.501f) << seconds;
        while (flier->getActionCount() > 0) {
            const Vec2 before = flier->getPosition();
            session.step();
            // Checked after every single step: a jump of half a tile or more between two frames
            // would be seen as a jerk.
            ASSERT_LT(before.distance(flier->getPosition()), tile / 2) << cells.x << "," << cells.y;
        }
        EXPECT_LT(flier->getPosition().distance(goal), 0.1f);
    }
}

TEST_F(Effects, AMissileLandsNoseFirstWhenItSaysItWill) {
    const Vec2 goal{400, 200};
    const float landing = scene().playMissileAni(EffectType::None, kMiddle, goal, 0.5f);
    RocketSprite* rocket = stage().getChildren<RocketSprite>().front();
    session.wait(landing - 0.1);
    // An unturned rocket points up, and node rotation runs clockwise, hence the minus: at 90
    // degrees the nose points right. A dot product above 0.99 allows about 8 degrees of error.
    const Vec2 nose = Vec2(0, 1).rotated(-toRadians(rocket->getRotation()));
    EXPECT_GT(nose.dot((goal - rocket->getWorldPosition()).normalized()), 0.99f);
    EXPECT_TRUE(rocket->getChildren<SkeletonAnimation>().empty());
    // From 0.1 s before the landing to 0.05 s after it. The rocket's skeleton animation must
    // appear only in between.
    session.wait(0.15);
    EXPECT_LT(rocket->getWorldPosition().distance(goal), 0.1f);
    EXPECT_FALSE(rocket->getChildren<SkeletonAnimation>().empty());
}

TEST_F(Effects, ARainbowBeamOfNoLengthIsNotDrawn) {
    scene().playSameArrowAni(kMiddle, kMiddle, ElementColor::Red);
    EXPECT_EQ(stage().getChildCount(), 0);
}

TEST_F(Effects, BonusArrowsCountTheMovesDownUntilTheBonusIsSkipped) {
    const auto* moves = dynamic_cast<VLLabelSpriteFrame*>(session.find("moves"));
    ASSERT_TRUE(moves);
    session.wait(1);  // until the target banner has gone
    // The arrows are due after 1, 2 and 3 seconds, for 2, 1 and 0 moves. The run already stands at
    // 0 when the loop ends, so a label reading "2" at 1.1 s shows that each arrow keeps the count
    // from when it was ordered.
    for (int left : {2, 1, 0}) {
        run().setMoves(left);
        scene().playLeftStepArrowAnimation(kMiddle, 3.f - left);
    }
    const int children = scene().getChildCount();
    session.wait(1.1);
    EXPECT_EQ(moves->getString(), "2");
    EXPECT_EQ(scene().getChildCount(), children + 1);
    // The second arrow would be due during the next second. The label must stay at "2", and the
    // first arrow must still be removed.
    run().setIsLastBonusSkipped(true);
    session.wait(1);
    EXPECT_EQ(moves->getString(), "2");
    EXPECT_EQ(scene().getChildCount(), children);
}

TEST_F(Effects, ACrystalsColourArrivesEvenIfItsSparkCannotBeMade) {
    open("K___/___R", {{"K", "0103ta318"}});
    damage("GameLayer/GameAnimations/UmbrellaAni/MissileEffect_Lizi2.plist");
    takeMissingAssets();
    // Strikes until the crystal is gone, five times at most, so that a crystal that never breaks
    // cannot hang the test.
    for (int blow = 0; blow < 5 && at<CrystalData>({0, 0}); ++blow) ASSERT_TRUE(hammer({0, 0}));
    // Proves that the damaged file was really asked for. The candy must turn blue all the same.
    EXPECT_FALSE(takeMissingAssets().empty());
    EXPECT_EQ(at({1, 3})->getElementColor(), ElementColor::Blue);
    EXPECT_TRUE(hammer({1, 3})) << "the candy is in play again";
}

TEST_F(Effects, APuzzlesPieceArrivesEvenIfItsFlightCannotBeMade) {
    open("____/____/Z___", {{"Z", "0201|0202|0203|38"}});
    damage("GameLayer/GameAnimations/PizzaPieceAni/PizzaPieceAni.json");
    // An animation loaded earlier would still work from the cache, so it is dropped, and the next
    // line makes sure that creating it now fails.
    GameAnimationCache::sharedInstance()->unloadResources();
    ASSERT_FALSE(GameAnimationCache::sharedInstance()->createSpineAnimationWithType(GameAnimation::PuzzlePiece));
    ASSERT_TRUE(hammer({2, 0}));
    ASSERT_TRUE(at<PuzzlePieceData>({2, 3}));
    // The piece must not be left waiting for a flight that never took place.
    EXPECT_TRUE(at({2, 3})->isIdle());
}

}  // namespace
}  // namespace game
