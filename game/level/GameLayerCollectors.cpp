// What flies into the collectors on the board, and the silver that flies to its counter.

#include <algorithm>

#include "engine/render/Sprite.h"
#include "game/data/level/GameData.h"
#include "game/elements/covers/PicnicSprite.h"
#include "game/elements/obstacles/LampsSprite.h"
#include "game/elements/obstacles/PuzzleSprite.h"
#include "game/elements/pieces/BlastCandySprite.h"
#include "game/elements/pieces/PlaneSprite.h"
#include "game/level/EffectStage.h"
#include "game/level/GameLayer.h"
#include "game/level/SilverInfoNode.h"
#include "game/ui/ShineSprite.h"
#include "game/ui/SpriteUtil.h"
#include "vantrel2d/service/VLResValues.h"

namespace game {
namespace {

// The sum of the steps in hop(): 0.17 + 0.16 + 0.33 + 0.17. Flight times are worked out from it,
// so change both together.
constexpr float kHopSeconds = 0.83f;
// The time reported to callers. The slice itself stays until 1.82 seconds after the wait: 0.33 +
// 0.43 + 1.06.
constexpr float kPuzzleSeconds = 1.73f;

/// Leaps up, hangs in the air and ducks, ready to dive.
Action* hop() {
    // The moves add up to px(20) above the starting point.
    return sequence(moveBy(0.17f, px(0, 150)), moveBy(0.16f, px(0, -50)), delay(0.33f), moveBy(0.17f, px(0, -80)));
}

Action* wiggle() {
    // The turns cancel out, so the item is upright again after 0.66 seconds, before the hop ends.
    return sequence(rotateBy(0.17f, 7), rotateBy(0.16f, -14), rotateBy(0.17f, 14), rotateBy(0.16f, -7));
}

/// Where the bulb that a string of lamps gives up hangs.
Vec2 collectedBulbOf(const LampsSprite& lamps) {
    const LampsData* data = lamps.getData();
    const int bulb = data->getCurrentBulb();
    // The index is used as it is when both flags agree, and counted from the other end when they
    // differ. With 5 bulbs and current bulb 1, a vertical string that is not reversed gives 5 - 1
    // - 1 = 3.
    return lamps.getBulbPosInWorld(data->getIsVertical() == data->getIsReverse() ? bulb
                                                                                 : data->getBulbCount() - 1 - bulb);
}

}  // namespace

float GameLayer::flyIntoCollector(const std::string& frame, Vec2 from, const Node& collector, float wait) {
    const EffectStage stage(effectLayer);
    Sprite* item = stage.add(frameSprite(frame), from, EffectZ::Flight);
    const Vec2 start = item->getPosition();
    // Taken once, at the call: a collector that moves during the wait is not followed.
    const Vec2 goal = stage.centerOf(collector);
    // The dive grows with the distance up to a limit: 100 units take 0.25 seconds, and from 240
    // units on it is 0.6.
    const float dive = std::min(start.distance(goal) * 0.0025f, 0.6f);

    item->setScale(0.001f);
    // The first three steps last 0.83 seconds, as long as the hop, so the last two fill exactly
    // the dive: the item swells as it sets off and shrinks back on arrival.
    Action* swell = sequence(scaleTo(0.17f, 1.2f), scaleTo(0.16f, 1), delay(0.5f), scaleTo(dive * 0.33f, 1.5f),
                             scaleTo(dive * 0.67f, 1));
    startCollectFlight(item, wait, together(wiggle(), swell, sequence(hop(), swoop(dive, start, goal))));
    return kHopSeconds + dive;
}

float GameLayer::playPlaneCollectAni(ElementSprite* sprite, PlaneSprite* plane, float wait) {
    if (!sprite || !plane) return 0;
    return flyIntoCollector(sprite->getElementData()->getFrameName(), sprite->getWorldCenter(), *plane, wait);
}

float GameLayer::playBlastCandyCollectAni(ElementSprite* sprite, BlastCandySprite* blastCandy, float wait) {
    if (!sprite || !blastCandy) return 0;
    return flyIntoCollector(sprite->getElementData()->getFrameName(), sprite->getWorldCenter(), *blastCandy, wait);
}

float GameLayer::playPicnicCollectAni(ElementSprite* sprite, PicnicSprite* picnic, float wait) {
    if (!sprite || !picnic || !picnic->getTargetSprite()) return 0;
    const Node& basket = *picnic->getTargetSprite();
    // A string of lamps gives up one bulb, so the bulb's picture flies from the bulb's place
    // instead of the whole string from its centre.
    if (const auto* lamps = spriteCast<LampsSprite>(sprite))
        return flyIntoCollector(lamps->getData()->getCollectFrameName(), collectedBulbOf(*lamps), basket, wait);
    return flyIntoCollector(sprite->getElementData()->getFrameName(), sprite->getWorldCenter(), basket, wait);
}

float GameLayer::playPuzzleCollectAni(ElementSprite* sprite, PuzzleSprite* puzzle, float wait) {
    if (!sprite || !puzzle) return 0;
    const int slot = puzzle->getCollectedPiece() + 1;
    // Counted at the launch, not on arrival, so a second piece sent off meanwhile gets the next
    // slot. It also counts when the skeleton below cannot be made, and the usual time is returned.
    puzzle->setCollectedPiece(slot);

    const EffectStage stage(effectLayer);
    SkeletonAnimation* slice = stage.skeleton(GameAnimation::PuzzlePiece, sprite->getWorldCenter(), EffectZ::Flight);
    if (!slice) return kPuzzleSeconds;
    const Vec2 goal = stage.centerOf(*puzzle) + (slot == 2 ? px(-1, -1) : px(0, -2));
    // The RefPtr keeps the piece alive through the wait, even if the board drops it. It is hidden
    // only when the slice takes its place.
    const auto takeOff = [slice, slot, sprite = RefPtr(sprite)] {
        sprite->setVisible(false);
        slice->setAnimation("Collect" + std::to_string(slot), false);
    };
    slice->setVisible(false);
    // The animation is set before the slice is shown, so the slice does not appear in an earlier
    // pose.
    slice->runAction(sequence(delay(wait), takeOff, showSelf(), delay(0.33f), easeSineOut(moveTo(0.43f, goal)),
                              delay(1.06f), removeSelf()));
    return kPuzzleSeconds;
}

void GameLayer::playCollectSilverAni(Vec2 from, float wait) {
    if (!silverInfoNode || !silverInfoNode->isVisible()) return;
    const EffectStage stage(effectLayer);
    const Vec2 start = stage.local(from);
    // Start and goal are both converted to the effect layer, which has its own scale, so that
    // their distance can be measured.
    const Vec2 goal = stage.local(silverInfoNode->getSilverIcon()->getWorldPosition());
    const float seconds = std::min(start.distance(goal) * 0.0016f, 0.7f);

    for (const char* plist : {"Build/BuildProgressEnergy/BuildProgressEnergy_Lizi1.plist",
                              "Build/BuildProgressEnergy/BuildProgressEnergy_Lizi2.plist"}) {
        ParticleSystem* silver = stage.particles(plist, from, EffectZ::Flight);
        if (!silver) continue;
        silver->setVisible(false);
        silver->runAction(
            sequence(delay(wait), showSelf(), hop(), swoop(seconds, start, goal, Approach::FromLeft), burnOut(silver)));
    }
    // Runs on this layer and not on the particles, so the counter is updated even if neither
    // effect could be made. The total is read on arrival, so it includes silver gained during the
    // flight.
    runAction(after(wait + kHopSeconds + seconds, [this] {
        if (silverInfoNode) silverInfoNode->setDisplayNum(gameData->getSilver());
    }));
}

}  // namespace game
