// The beams, missiles and arrows of the special candies and of the last bonus.

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "game/app/SoundManager.h"
#include "game/data/level/GameData.h"
#include "game/data/player/ConstantRes.h"
#include "game/level/EffectStage.h"
#include "game/level/GameLayer.h"
#include "game/level/RocketSprite.h"
#include "game/ui/MotionStreakEx.h"
#include "game/ui/MoveActions.h"
#include "game/ui/SpriteUtil.h"
#include "vantrel2d/service/VLResValues.h"
#include "vantrel2d/ui/VLLabelSpriteFrame.h"
#include "vantrel2d/value/VLRandom.h"

namespace game {
namespace {

// Flies the missiles and arrows and plays the beams, working out each duration from the distance
// or the number of cells. Methods that return a float give the time of impact with the wait
// included, so a caller can time the hit without a callback. Missiles and beams live in
// effectLayer, and their points are first turned into its coordinates; the bonus arrow is a child
// of the scene itself. getMissileFlyTrack() makes only the path, so other flying effects can use
// it too.
constexpr float kBeamSecondsPerCell = 0.038f;
constexpr float kMissileSpeed = 1800;
/// The rainbow's beam is drawn this many cells long.
constexpr float kSameArrowCells = 6.1f;
constexpr char kBonusArrow[] = "GameLayerUI/lastbonus_arrow.png";
constexpr float kBonusArrowSecondsPerPoint = 0.001f;

/// The rotation that makes a picture of something pointing up point this way.
float headingOf(Vec2 way) { return toDegrees(std::atan2(way.x, way.y)); }

// Five cells take 5 * 0.038 + 0.1 = 0.29 s. A side with no cells gets the fixed 1.17 s.
float beamSeconds(int cells) { return cells < 1 ? 1.17f : cells * kBeamSecondsPerCell + 0.1f; }

RocketSprite* addRocket(Node* layer, EffectType carried, Vec2 start) {
    return layer->addChildAt(make<RocketSprite>(carried), start, EffectZ::Usual);
}

// The tail hangs on the layer, not on the rocket, so what it has drawn stays behind. It follows an
// empty node below the rocket's middle, which turns along with the rocket. It removes itself after
// the given seconds, whatever becomes of the rocket.
void addTail(Node* layer, RocketSprite* rocket, float seconds) {
    auto* tail = make<MotionStreakEx>(0.36f, 1.f, px(120), kWhite, std::string("GameLayer/missile_tail.webp"));
    if (!tail) return;
    tail->setBlend(Blend::Additive);
    tail->setCascadeOpacity(true);
    layer->addChildAt(tail, rocket->getPosition(), EffectZ::Under);
    Node* stern = rocket->addChildAt(make<Node>(), rocket->getContentCenter() - px(0, 62));
    tail->runAction(make<FollowNode>(stern));
    tail->runAction(sequence(delay(seconds), removeSelf()));
}

/// One straight flight of the double-missile booster's show.
void flyStraight(Node* layer, Vec2 from, Vec2 to, float heading, float seconds, Action* atEnd = nullptr) {
    RocketSprite* rocket = addRocket(layer, EffectType::None, from);
    if (!rocket) return;
    rocket->setRotation(heading);
    rocket->setScale(1.5f);
    rocket->runAction(sequence(moveTo(seconds, to), atEnd, removeSelf()));
    addTail(layer, rocket, seconds);
}

/// A bonus arrow's way: it rushes to one point, and glides on to the other as it fades.
struct ArrowWay {
    // For a target 1000 points away and a picture 100 long, the rush ends at 850 after 0.85 s and
    // the glide at 950.
    ArrowWay(Vec2 from, Vec2 target, float length)
        : rushEnd(target - (target - from).normalized() * (1.5f * length)),
          glideEnd(target - (target - from).normalized() * (0.5f * length)),
          rushSeconds(from.distance(rushEnd) * kBonusArrowSecondsPerPoint) {}

    // Must stay declared before rushSeconds: members are initialised in the order of declaration,
    // and rushSeconds is worked out from this one.
    Vec2 rushEnd;
    Vec2 glideEnd;
    float rushSeconds;
};

}  // namespace

void GameLayer::playClearRowColAnimation(bool isRow, Vec2 position, int countBefore, int countAfter, float wait) {
    // With a real wait the method calls itself again later without one; otherwise it plays at
    // once, with no detour through an action.
    if (std::abs(wait) > std::numeric_limits<float>::epsilon()) {
        runAction(after(wait, [=, this] { playClearRowColAnimation(isRow, position, countBefore, countAfter); }));
        return;
    }
    const EffectStage stage(effectLayer);
    // Each arm lasts as long as its own count of cells needs. For a column all parts turn by 90
    // degrees clockwise, so the left arm points up. A part that could not be made is skipped.
    for (SkeletonAnimation* part :
         {stage.playFor(beamSeconds(countBefore), GameAnimation::LineBeam, "ExplodeLeft", position),
          stage.playFor(beamSeconds(countAfter), GameAnimation::LineBeam, "ExplodeRight", position),
          stage.playOnce(GameAnimation::LineBeam, "RowExplode", position)})
        if (part) part->setRotation(isRow ? 0 : 90);
}

// The path has three parts: a half circle out along a bent axis, a half circle back to a point on
// that axis, and a straight run to the target. The bend is random, so two flights between the same
// points differ. The result is an action whose duration callers read before they run it.
Action* GameLayer::getMissileFlyTrack(Vec2 from, Vec2 to) {
    const float tile = ConstantRes::getTileSize();
    const float distance = from.distance(to);
    // The nearer the target, the wider the choice of bends. With a tile of 100, the least is 10
    // degrees up to 150 points away, 40 up to 250, and 70 beyond.
    const float leastBend = distance <= 1.5f * tile ? 10 : distance <= 2.5f * tile ? 40 : 70;
    const float bend = toRadians(VLRandom::randomFloatBetween(leastBend, 80));
    // Mirrors the loop for targets on the left; one straight above or below counts as right.
    const float turn = to.x >= from.x ? 1 : -1;

    // The missile loops out along an axis that is bent away from its target, and leaves the axis at a right angle.
    const Vec2 axis = (distance > 0 ? (to - from) / distance : Vec2(1, 0)).rotated(turn * bend);
    // The distance along the axis to the point nearest the target. With 400 points and a bend of
    // 75 degrees it is about 104.
    const float exitAlong = distance * std::cos(bend);
    // The lower limit keeps the loop visible for near targets, and keeps the length above zero
    // when both points are the same.
    const float radius = std::max(exitAlong, 1.75f * tile);
    const Vec2 exit = from + axis * exitAlong;
    const Vec2 farthest = from + axis * (2 * radius);

    const float out = kPi * radius;
    // The way back is half a circle whose diameter runs from the farthest point to the exit.
    const float back = kPi * farthest.distance(exit) / 2;
    const float straight = exit.distance(to);
    const float length = out + back + straight;
    // Seconds per point, the same for all three parts, so the speed does not jump between them. A
    // path of px(900) would take 0.5 s and is slowed to 0.8 s; one of px(3600) would take 2 s and
    // is hurried to 1.5 s.
    const float pace = std::clamp(length / px(kMissileSpeed), 0.8f, 1.5f) / length;
    return sequence(make<ArcByAction>(out * pace, from + axis * radius, -turn * kPi),
                    make<ArcByAction>(back * pace, farthest.lerp(exit, 0.5f), -turn * kPi),
                    moveTo(straight * pace, to));
}

float GameLayer::playMissileAni(EffectType carried, Vec2 from, Vec2 to, float wait) {
    const EffectStage stage(effectLayer);
    RocketSprite* rocket = addRocket(effectLayer, carried, stage.local(from));
    // Without a rocket the impact counts as coming right after the wait.
    if (!rocket) return wait;
    Action* track = getMissileFlyTrack(stage.local(from), stage.local(to));
    const float seconds = track->getDuration();

    rocket->setScale(0.1f);
    rocket->beginRotate();
    rocket->runAction(sequence(
        delay(wait), together(track, sequence(scaleTo(seconds / 2, 1.5f), scaleTo(seconds / 2, 1))),
        [rocket] { rocket->explode(); }, delay(0.33f), removeSelf()));
    // The spin ends just before the impact, so the rocket is no longer turning when it explodes.
    rocket->runAction(after(wait + seconds - 0.05f, [rocket] { rocket->endRotate(); }));
    rocket->runAction(sequence(delay(wait), scaleTo(0.1f, 2), scaleTo(0.3f, 1)));
    // The tail is added now but the rocket sets off later, so its life has to include the wait.
    addTail(effectLayer, rocket, wait + seconds);
    return wait + seconds;
}

void GameLayer::playDoubleMissileAni() {
    const auto split = [this] {
        for (float heading : {35.f, 85.f}) {
            // A heading counts clockwise from straight up while rotated() turns the other way,
            // hence the minus. The heading of 85 flies almost level to the right.
            const Vec2 way = px(0, 1700).rotated(-toRadians(heading));
            flyStraight(effectLayer, winCenter(), winCenter() + way, heading, 1.18f);
        }
        playAnimation(GameAnimation::DoubleButterfly, winCenter());
    };
    // One rocket comes in from the lower left; on reaching the middle it is replaced by the two
    // that split() sends out.
    flyStraight(effectLayer, winCenter() + px(-1350, -850), winCenter(), 60, 0.87f, call(split));
}

void GameLayer::playSameArrowAni(Vec2 from, Vec2 to, ElementColor) {
    const EffectStage stage(effectLayer);
    const Vec2 way = stage.local(to) - stage.local(from);
    // Equal points give no direction, and a stretch of zero would be divided by below.
    if (way.isZero()) return;
    const float stretch = way.length() / (kSameArrowCells * ConstantRes::getTileSize());
    // A longer beam plays more slowly and lives longer. Over 12.2 tiles the stretch is 2 and the
    // speed 0.55, so it lasts 0.6 / 0.55 + 0.05, about 1.14 s.
    const float speed = 1.1f / stretch;
    SkeletonAnimation* beam = stage.playFor(0.6f / speed + 0.05f, GameAnimation::Rainbow, "Light", from);
    if (!beam) return;
    beam->setRotation(headingOf(way));
    beam->setScale(1, stretch);
    beam->setTimeScale(speed);
}

void GameLayer::playSameActiveAni(Vec2 position, float seconds) {
    SoundManager::playEffect(SoundEffect::ClearRainbow);
    SkeletonAnimation* rainbow = EffectStage(effectLayer).skeleton(GameAnimation::Rainbow, position, EffectZ::Rainbow);
    if (!rainbow) return;
    rainbow->setAnimation("Ready", false);
    // Queued behind "Ready" and looped, so it fills whatever is left of the given seconds.
    rainbow->addAnimation("Shoot", true);
    // The 0.4 s after the change to "Disappear" let it be seen before the node goes.
    rainbow->runAction(
        sequence(after(seconds, [rainbow] { rainbow->mixTo("Disappear", false); }), delay(0.4f), removeSelf()));
}

float GameLayer::playLeftStepArrowAnimation(Vec2 target, float wait) {
    // The count is taken now, not when the arrow flies. Arrows queued together thus each show the
    // number that was left when they were ordered, and never less than 0.
    runAction(after(wait, [this, target, movesLeft = std::max(gameData->getMoves(), 0)] {
        flyLeftStepArrow(target);
        if (!gameData->getIsLastBonusSkipped()) showMoves(movesLeft);
    }));
    // Works out the same way as flyLeftStepArrow(), with a picture made only for its height, so
    // the returned time matches the end of the rush. Both must use the same start, target and
    // length.
    return wait +
           ArrowWay(toLocal(worldCenterOf(*movesLabel)), target, frameSprite(kBonusArrow)->getHeight()).rushSeconds;
}

void GameLayer::flyLeftStepArrow(Vec2 target) {
    // Asked at take-off, so arrows still waiting when the bonus is skipped never appear.
    if (gameData->getIsLastBonusSkipped()) return;
    const Vec2 from = toLocal(worldCenterOf(*movesLabel));
    Sprite* arrow = addChildAt(frameSprite(kBonusArrow), from, LevelZ::BonusArrow);
    // Made before any scaling, since the way depends on the picture's own height.
    const ArrowWay way(from, target, arrow->getHeight());
    arrow->setBlend(Blend::Additive);
    arrow->setRotation(headingOf(target - from));
    SoundManager::playEffect(SoundEffect::BonusMoves);
    // The arrow stretches to three times its length as it rushes, then shrinks back while it
    // glides and fades for 0.3 s.
    arrow->runAction(sequence(together(moveTo(way.rushSeconds, way.rushEnd), scaleTo(way.rushSeconds, 1, 3)),
                              together(moveTo(0.3f, way.glideEnd), scaleTo(0.3f, 1), fadeOut(0.3f)), removeSelf()));
}

}  // namespace game
