/*
 * Hits drawn pieces through their clear methods and checks the callbacks they send, the time they
 * take and the state their records end in. The hit helper carries a good part of this: it wires
 * the callbacks, calls the clear method and lets the session run on, so the assertions after it
 * see a settled piece. The remaining tests look at single animations and at the factory that makes
 * a sprite for a record.
 */
#include "engine/anim/Armature.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Clock.h"
#include "game/data/level/ElementDataCreator.h"
#include "game/data/level/elements/ElementDatas.h"
#include "game/elements/ElementSpriteCreator.h"
#include "tests/game/elements/SpriteTest.h"

namespace game {
namespace {

// Two frames of 1/60 s and a little slack for rounding, used as the tolerance for measured times.
constexpr double kTwoSteps = 2.01 / 60;

class SpriteClear : public SpriteTest {
protected:
    // The callbacks append to reports in the order they arrive. The seconds run from just before
    // the hit to the last callback, and stay 0 if that never comes.
    struct Hit {
        std::string reports;
        double seconds = 0;
    };

    /// Hits a piece, and waits for well beyond the end of that.
    Hit hit(ClearableSprite* sprite, void (ClearableSprite::*how)() = &ClearableSprite::clear) {
        Hit result;
        const double start = clocks::boot();
        sprite->beginClearCallback = [&](ClearableSprite*) { result.reports += "begin "; };
        sprite->willClearCallback = [&](ClearableSprite*) { result.reports += "will "; };
        sprite->didClearCallback = [&](ClearableSprite*) {
            result.reports += "did";
            result.seconds = clocks::boot() - start;
        };
        (sprite->*how)();
        (sprite->*how)();
        // The method was called twice in a row, so a report without repeats also shows that a hit
        // during a running clear adds nothing. Three seconds outlast the slowest case of the
        // table, which takes 0.5 + 0.72.
        session.wait(3);
        return result;
    }
};

TEST_F(SpriteClear, EachHitReportsItsThreeStepsOnceAndTakesItsTime) {
    const struct {
        const char* piece;
        // The time without the delay that the test sets. For "@" the measured time has to be near
        // 0.5 + 0.72 = 1.22 s.
        double seconds;
        ElementStatus after;
    } cases[] = {
        {"R", 0.2, ElementStatus::Gone},       {"l2101", 0.45, ElementStatus::Idle},
        {"w2101", 0.56, ElementStatus::Idle},  {"w1101", 0.46, ElementStatus::Idle},
        {"-", 0.25, ElementStatus::Gone},      {"@", 0.72, ElementStatus::Gone},
        {"l1e516", 0.45, ElementStatus::Idle},
    };
    for (const auto& [piece, seconds, after] : cases) {
        SCOPED_TRACE(piece);
        show(std::string(piece) + " _");
        at(0, 0)->getClearableElementData()->setClearDelay(0.5f);
        const Hit result = hit(at(0, 0));
        EXPECT_EQ(result.reports, "begin will did");
        EXPECT_NEAR(result.seconds, 0.5 + seconds, kTwoSteps);
        EXPECT_EQ(at(0, 0)->getStatus(), after);
        // A piece that is gone stays locked, while one that only lost a layer has to be free
        // again.
        EXPECT_EQ(at(0, 0)->getIsLock(), after == ElementStatus::Gone);
    }
}

TEST_F(SpriteClear, TheLaceGoesFirstThenTheLocksThenTheWrapper) {
    show("w1l2101 _");
    ElementData* candy = at(0, 0)->getElementData();
    candy->setLacingLevel(1);

    std::string left;
    for (int i = 0; i < 4; ++i) {
        // Checked before each hit: the picture stays hidden as long as the wrapper is there, and
        // shows only after the fourth hit.
        EXPECT_FALSE(at(0, 0)->getMainSprite()->isVisible());
        hit(at(0, 0));
        // The digits are lacing, lock and wrapper. From 1, 2, 1 the first hit takes the lace
        // (021), the next two take the lock down (011, 001), and the last takes the wrapper (000).
        left += format("%d%d%d ", candy->getLacingLevel(), candy->getLockLevel(), candy->getWrapperLevel());
    }
    EXPECT_EQ(left, "021 011 001 000 ");
    EXPECT_TRUE(candy->isIdle());
    EXPECT_TRUE(at(0, 0)->getMainSprite()->isVisible());
    EXPECT_EQ(at(0, 0)->getMainSprite()->getOpacity(), 255);
}

TEST_F(SpriteClear, ACompleteClearTakesEveryLayerAndThePieceInOneHit) {
    show("w2l2101 w1l1e316 l2e516");
    for (int col = 0; col < 3; ++col) {
        // One call must take all layers, yet send the three callbacks once and not once per layer.
        EXPECT_EQ(hit(at(0, col), &ClearableSprite::clearCompletely).reports, "begin will did") << col;
        EXPECT_EQ(at(0, col)->getStatus(), ElementStatus::Gone);
        EXPECT_FALSE(at(0, col)->getElementData()->isLock() || at(0, col)->getElementData()->isWrapped());
    }
}

TEST_F(SpriteClear, OneWaveHitsAPieceOnlyOnce) {
    show("l2101 -");
    ClearableElementData* stripe = at(0, 1)->getClearableElementData();
    ClearableElementData* candy = at(0, 0)->getClearableElementData();
    stripe->setClearByGroupID(7);
    // The second round comes from the same group 7, so it must send nothing, and the lock falls
    // from 2 to 1 instead of to 0.
    for (const char* reports : {"begin will did", ""}) {
        candy->setClearByElementData(stripe);
        EXPECT_EQ(hit(at(0, 0)).reports, reports);
    }
    EXPECT_EQ(candy->getLockLevel(), 1);
}

TEST_F(SpriteClear, AMatchDrawsItsCandiesIntoTheOneThatBecomesTheSpecial) {
    show("R _ R");
    CandyData* giver = at<CandySprite>(0, 0)->getData();
    giver->setClearToEffect(true);
    // The giver travels to the cell of the taker at column 2 and is gone there. The taker, hit
    // afterwards, stays on the board as a bomb.
    giver->setClearToPos(layer->getTilePos(0, 2));
    hit(at(0, 0));
    EXPECT_TRUE(isNear(at(0, 0)->getPosition(), layer->getTilePos(0, 2)));
    EXPECT_EQ(giver->getElementStatus(), ElementStatus::Gone);

    CandySprite* taker = at<CandySprite>(0, 2);
    taker->getData()->setWillEffectType(EffectType::Bomb);
    EXPECT_EQ(hit(taker).reports, "begin will did");
    EXPECT_EQ(taker->getStatus(), ElementStatus::Idle);
    EXPECT_EQ(taker->getData()->getChangingEffect(), EffectType::Bomb);
    // The cast gives null for any other kind of node, so this proves that the plain picture was
    // replaced by an animated one.
    EXPECT_NE(dynamic_cast<SkeletonAnimation*>(taker->getMainSprite()), nullptr);
    EXPECT_FLOAT_EQ(taker->getContainer()->getScale(), 1);
}

TEST_F(SpriteClear, AWrappedSpecialShowsItsWrapper) {
    show("w2e116 _");
    const auto wrappers = at(0, 0)->getContainer()->getChildren<SkeletonAnimation>();
    ASSERT_EQ(wrappers.size(), 1u);
    EXPECT_TRUE(wrappers[0]->isVisible());
    // The level of the wrapper picks the animation, here 2.
    EXPECT_EQ(wrappers[0]->getCurrentAnimation(), "Wait2");
}

TEST_F(SpriteClear, ARainbowsTargetStopsTremblingWhereItStood) {
    show("R _");
    // The second start comes while the first may still be shaking the piece. It must not take a
    // shaken position for the resting place, or the piece would stop beside its cell.
    for (int i = 0; i < 2; ++i) {
        at(0, 0)->playClearBySameLight(false);
        session.wait(0.2);
    }
    at(0, 0)->playClearBySameLightDis();
    session.wait(0.5);
    EXPECT_TRUE(isNear(at(0, 0)->getPosition(), layer->getTilePos(0, 0)));
    EXPECT_EQ(at(0, 0)->getChildCount(), 1);
}

TEST_F(SpriteClear, AMissileSplitsAndThenIdlesAsTwo) {
    show("^ _");
    auto* missile = dynamic_cast<Armature*>(at(0, 0)->getMainSprite());
    ASSERT_NE(missile, nullptr);
    at<EffectSprite>(0, 0)->changeToDoubleMissile(true);
    EXPECT_EQ(missile->getCurrentMovement(), "SplitNoFire");
    // The split has to hand over to the idle movement by itself within this time.
    session.wait(1.1);
    EXPECT_EQ(missile->getCurrentMovement(), "HideDouble");
}

TEST_F(SpriteClear, EveryKindHasASprite) {
    // The loop counts on Drink being the last kind and on the values running on from 1 without a
    // gap. A kind added after Drink is not covered until the bound moves.
    for (int kind = 1; kind <= static_cast<int>(ElementType::Drink); ++kind) {
        ElementData* record =
            static_cast<ElementType>(kind) == ElementType::PuzzlePiece
                ? make<PuzzlePieceData>(0, 0, make<PuzzleData>())
                : ElementDataCreator::sharedInstance()->createElementData(static_cast<ElementType>(kind));
        EXPECT_NE(ElementSpriteCreator::createElementSprite(record), nullptr) << kind;
    }
}

TEST_F(SpriteClear, TheFactoryRefusesARecordOfAnotherClassThanItsKind) {
    auto* candy = make<CandyData>();
    EXPECT_NE(spriteCast<CandySprite>(ElementSpriteCreator::createElementSprite(candy)), nullptr);
    for (ElementType type : {ElementType::Effect, ElementType::None, static_cast<ElementType>(42)}) {
        // The record remains a CandyData while its kind says something else. The factory has to
        // answer with null instead of a sprite that would read the wrong class.
        candy->setElementType(type);
        EXPECT_EQ(ElementSpriteCreator::createElementSprite(candy), nullptr);
    }
}

}  // namespace
}  // namespace game
