// The short effects that nothing waits for.

#include <algorithm>

#include "game/app/SoundManager.h"
#include "game/data/player/ConstantRes.h"
#include "game/elements/GameAnimationCache.h"
#include "game/elements/covers/IceStickSprite.h"
#include "game/elements/obstacles/BoardSprite.h"
#include "game/elements/obstacles/ChocolateSprite.h"
#include "game/elements/obstacles/DynamiteSprite.h"
#include "game/elements/obstacles/MaltoseSprite.h"
#include "game/elements/obstacles/ToasterSprite.h"
#include "game/elements/pieces/PlaneSprite.h"
#include "game/level/EffectStage.h"
#include "game/level/FloatingPoints.h"
#include "game/level/GameLayer.h"
#include "game/ui/DirectionToVec2.h"
#include "vantrel2d/service/VLResValues.h"

namespace game {
namespace {

// Plays the short effects over the board: points, armatures, skeletons and particles. A caller
// names an effect by its GameAnimation; playAnimation() leads to particles or an armature, while
// playSpineAnimation() takes the clip from kSkeletonEffects or, failing that, from clipByState().
// Both build an EffectStage over effectLayer for the call and let it create the nodes. Where a
// node is adjusted after its creation, it is tested for null first, so an effect that cannot be
// made is skipped.
constexpr char kWrapperShreds[] = "GameLayer/GameAnimations/Particle/WrapperClearEffect/WrapperClearEffect.plist";
constexpr char kCandyCrumbs[] = "GameLayer/GameAnimations/Particle/CandyClearEffect/CandyClearEffect_Lizi1.plist";
constexpr char kPlaneTrail[] = "GameLayer/GameAnimations/Particle/PlaneEffect_Lizi1.plist";

/// A skeleton whose clip does not depend on a sprite.
struct SkeletonEffect {
    GameAnimation id;
    const char* clip;
    // This default and the next let a row name just its id and clip; rows differ only where an
    // effect needs another layer or size.
    EffectZ z = EffectZ::Usual;
    float scale = 1;
};

// The search takes the first row with a matching id, so a second row for the same id would not be
// reached. An id whose clip depends on the sprite must stay out of the table, or clipByState() is
// not asked.
constexpr SkeletonEffect kSkeletonEffects[] = {
    {GameAnimation::CandyClear, "CandyClearEffect"},
    {GameAnimation::CreateSpecial, "CreateSpecialEffect"},
    {GameAnimation::Bomb, "Explode"},
    {GameAnimation::BigBomb, "Explode2", EffectZ::Usual, 1.3f},
    {GameAnimation::MissileLaunch, "Bomb"},
    {GameAnimation::BlastCandyExplode, "Explode"},
    {GameAnimation::BombMix1, "Mix1"},
    {GameAnimation::BombMix2, "Mix2"},
    {GameAnimation::BombMix3, "Mix3", EffectZ::Mix},
    {GameAnimation::BombMix4, "Mix4", EffectZ::Mix},
    {GameAnimation::BombMixLight, "Light", EffectZ::Mix},
    {GameAnimation::BombWave, "Wave"},
    {GameAnimation::LineHit, "Hit"},
    {GameAnimation::CrossExplode, "CrossExplode"},
    {GameAnimation::HABalloon, "HABalloonAni"},
    {GameAnimation::Cotton, "Clear"},
    {GameAnimation::MatchaBottle, "Spread"},
};

/// The clip of an obstacle's effect that goes by the obstacle's state; empty for other effects.
std::string clipByState(GameAnimation id, ElementSprite* sprite) {
    if (id == GameAnimation::Maltose) {
        const auto* maltose = spriteCast<MaltoseSprite>(sprite);
        // A missing sprite, or one of another kind, counts as a maltose that is clearing and gives
        // Clear2.
        return maltose && maltose->getData()->getElementStatus() != ElementStatus::Clearing ? "Clear1" : "Clear2";
    }
    if (id == GameAnimation::Dynamite) {
        const auto* dynamite = spriteCast<DynamiteSprite>(sprite);
        // Dynamite of level 3 plays SuperExplode_3; without a sprite, level 1 is assumed.
        return "SuperExplode_" + std::to_string(dynamite ? dynamite->getData()->getDynamiteLevel() : 1);
    }
    if (id == GameAnimation::Toaster) {
        const auto* toaster = spriteCast<ToasterSprite>(sprite);
        return toaster && toaster->getIsEmpty() ? "FinishEmpty" : "Finish";
    }
    // The empty result makes playSpineAnimation() create the skeleton without naming a clip.
    return {};
}

const char* candySkin(ElementColor color) {
    switch (color) {
        case ElementColor::Red: return "Red";
        case ElementColor::Yellow: return "Yellow";
        case ElementColor::Blue: return "Blue";
        case ElementColor::Green: return "Green";
        case ElementColor::Purple: return "Purple";
        default: return "";
    }
}

void crumbleChocolate(const EffectStage& stage, Vec2 position, ChocolateSprite* chocolate) {
    if (!chocolate) return;
    const std::string crumbs = chocolate->getData()->getClearParticleName();
    // A chocolate without a particle name gets neither crumbs nor sound, as this return comes
    // before both.
    if (crumbs.empty()) return;
    if (chocolate->getData()->getElementStatus() == ElementStatus::Peeling)
        SoundManager::playEffect(SoundEffect::WrapperClear);
    stage.particles(crumbs, position);
}

// The two hammers share a layer of their own, and the cleared candy goes on the lower one that its
// crumbs also use.
EffectZ armatureZ(GameAnimation id) {
    if (id == GameAnimation::CandyClear) return EffectZ::Under;
    return id == GameAnimation::Hammer || id == GameAnimation::CrossHammer ? EffectZ::Hammer : EffectZ::Usual;
}

/// The number by which an armature picks its movement.
int movementNumber(GameAnimation id, const ElementSprite* sprite) {
    // Effects without a sprite fall back to the first movement.
    if (!sprite) return 1;
    const ElementData* data = sprite->getElementData();
    // Locks count from 0 and movements from 1 here: a lock whose level now reads 0 plays movement
    // 1. Other effects use the number of the element's colour directly, so the order of that enum
    // decides which movement is shown.
    return id == GameAnimation::LockClear ? data->getLockLevel() + 1 : static_cast<int>(data->getElementColor());
}

void playArmature(const EffectStage& stage, GameAnimation id, Vec2 position, const ElementSprite* sprite) {
    Armature* armature = stage.armature(id, position, armatureZ(id));
    if (!armature) return;
    // The turned swap is the same kind of armature laid on its side, so only the rotation tells it
    // apart.
    if (id == GameAnimation::CandySwapTurned) armature->setRotation(90);
    // The crumbs come after the null test, so they are seen only together with the armature.
    if (id == GameAnimation::CandyClear) stage.particles(kCandyCrumbs, position, EffectZ::Under);
    GameAnimationCache::sharedInstance()->playAnimation(id, armature, true, movementNumber(id, sprite));
}

// Quarter and ThreeQuarters share one movement; the caller tells them apart by mirroring the
// armature.
const char* iceStickMovement(IceStickRotate rotate) {
    if (rotate == IceStickRotate::Quarter || rotate == IceStickRotate::ThreeQuarters) return "Collect_Row";
    return rotate == IceStickRotate::Half ? "Collect_Col180" : "Collect_Col";
}

}  // namespace

void GameLayer::showScore(int points, ElementColor color, Vec2 worldPosition, float delay) {
    if (!floatingPoints || points < 1) return;
    const auto show = [this, points, color, worldPosition] {
        // The conversion happens when the number appears, not when it was asked for, so a delayed
        // one fits the place the layer has by then.
        floatingPoints->show(points, color, floatingPoints->toLocal(worldPosition));
    };
    // Without a delay the number shows within this call and does not wait for an action to run.
    if (delay > 0) {
        floatingPoints->runAction(after(delay, show));
    } else {
        show();
    }
}

void GameLayer::playAnimation(GameAnimation id, Vec2 position, ElementSprite* sprite) {
    const EffectStage stage(effectLayer);
    if (id == GameAnimation::ChocolateClear)
        crumbleChocolate(stage, position, spriteCast<ChocolateSprite>(sprite));
    else if (id == GameAnimation::WrapperShreds)
        stage.particles(kWrapperShreds, position);
    else if (id == GameAnimation::CollectIceStick1 || id == GameAnimation::CollectIceStick2)
        playCollectIceStickShakeAnimation(id, position, spriteCast<IceStickSprite>(sprite));
    else
        playArmature(stage, id, position, sprite);
}

void GameLayer::playSpineAnimation(GameAnimation id, Vec2 position, ElementSprite* sprite) {
    const EffectStage stage(effectLayer);
    // The search compares only the id of each row, by means of the projection.
    const auto* known = std::ranges::find(kSkeletonEffects, id, &SkeletonEffect::id);
    if (known == std::end(kSkeletonEffects)) {
        const std::string clip = clipByState(id, sprite);
        if (clip.empty())
            stage.skeleton(id, position);
        else
            stage.playOnce(id, clip, position);
        return;
    }
    SkeletonAnimation* effect = stage.playOnce(id, known->clip, position, known->z);
    if (!effect) return;
    effect->setScale(known->scale);
    // The skin needs the element's colour, so without a sprite the skeleton keeps the skin it came
    // with.
    if (id == GameAnimation::CandyClear && sprite)
        effect->setSkin(candySkin(sprite->getElementData()->getElementColor()));
}

void GameLayer::playCollectIceStickShakeAnimation(GameAnimation id, Vec2 position, IceStickSprite* stick) {
    if (!stick) return;
    Armature* armature = EffectStage(effectLayer).armature(id, position, EffectZ::Reveal);
    if (!armature) return;
    const IceStickRotate rotate = stick->getData()->getRotate();
    const float scale = stick->getData()->getMultiples() * 0.5f;
    // The horizontal sign mirrors the Quarter turn. A stick of 3 multiples gives 1.5, so Quarter
    // is scaled by -1.5 across and 1.5 upwards.
    armature->setScale(rotate == IceStickRotate::Quarter ? -scale : scale, scale);
    armature->play(iceStickMovement(rotate), false);
    // The armature is removed by time, 1.43 seconds after this call, and not by the end of its
    // movement.
    armature->runAction(sequence(delay(1.43f), removeSelf()));
}

void GameLayer::playCollectToyShakeAnimation(Vec2 position, float wait) {
    EffectStage(effectLayer).reveal(GameAnimation::ToyBox, position, wait);
}

void GameLayer::playUmbrellaClearAni(Vec2 position) {
    EffectStage(effectLayer).playFor(1, GameAnimation::Umbrella, "ClearAll", position);
}

void GameLayer::playPlaneTakeOffAni(PlaneSprite* plane) {
    if (!plane) return;
    const EffectStage stage(effectLayer);
    const PlaneData* data = plane->getData();
    // Plane and trail are made independently, so if one is missing the other still plays.
    if (SkeletonAnimation* flier = stage.playOnce(GameAnimation::Plane, "Launch", plane->getWorldCenter())) {
        flier->setSkin(std::to_string(static_cast<int>(data->getElementColor())));
        flier->setRotation(data->getPlaneRotation());
    }
    if (ParticleSystem* trail = stage.particles(kPlaneTrail, plane->getWorldCenter())) {
        // The trail covers a fixed 1500 along the plane's direction, wherever the plane stood,
        // which takes it past the nearer cells without knowing the board's size.
        const Vec2 way = DirectionToVec2::getVec2WithDirection(data->getDirection()) * px(1500);
        trail->setVisible(false);
        trail->runAction(sequence(delay(0.1f), showSelf(), moveBy(0.73f, way), burnOut(trail)));
    }
}

void GameLayer::playBoardClearAni(BoardSprite* board) {
    if (!board) return;
    Armature* splinters = EffectStage(effectLayer).armature(GameAnimation::BoardClear, board->getWorldCenter());
    if (!splinters) return;
    const BoardData* data = board->getData();
    const float half = ConstantRes::getTileSize() / 2;
    // The board lies on an edge of its cell, not in the middle: the lower edge for a bottom board,
    // otherwise the right edge, where the splinters are also turned by 90 degrees.
    splinters->setPosition(splinters->getPosition() + (data->getIsBot() ? Vec2(0, -half) : Vec2(half, 0)));
    splinters->setRotation(data->getIsBot() ? 0 : 90);
    // The clip goes by the layer that broke, not by what is left. A board that still stands at
    // level 1 plays Clear2, and one that is clearing plays Clear1 whatever level it reports.
    const int brokenLevel = data->getElementStatus() == ElementStatus::Clearing ? 1 : data->getBoardLevel() + 1;
    splinters->play("Clear" + std::to_string(brokenLevel), false);
    splinters->removeOnComplete();
}

}  // namespace game
