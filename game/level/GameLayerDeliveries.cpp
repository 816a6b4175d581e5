// What flies from the board into the guests' bubbles.

#include <algorithm>

#include "engine/render/Sprite.h"
#include "game/config/RoleCfg.h"
#include "game/data/level/RoleData.h"
#include "game/data/level/elements/ElementDatas.h"
#include "game/data/player/ConstantRes.h"
#include "game/level/EffectStage.h"
#include "game/level/GameLayer.h"
#include "game/level/RoleSprite.h"
#include "game/level/RolesLayer.h"
#include "game/level/TargetSprite.h"
#include "game/ui/SpriteUtil.h"
#include "vantrel2d/service/VLResValues.h"

namespace game {
namespace {

// Sends collected items from the board to the guests who ordered them and hands them over on
// arrival. The play methods find the guest with spriteOf(), let receiverOf() decide whether a
// flight is due, and build a path in the effect layer's coordinates. startCollectFlight() keeps
// the flier in collectFlights until its path is done, and waitLevelComplete() holds the end of the
// level back while that list has entries. Jam has no flier, so its delivery is just delayed.
constexpr float kCollectedScale = 1.2f;

/// The guest gets one item of its order.
Action* deliverTo(RoleSprite* guest) {
    // The reference held by the callback keeps the guest alive until the item lands, even if its
    // layer has let go of it by then.
    return call([guest = RefPtr(guest)] {
        guest->getTargetSprite()->collect();
        guest->achieve();
        guest->doTargetBGCollectAni();
    });
}

}  // namespace

RoleSprite* GameLayer::spriteOf(const RoleData* role) const {
    return role ? roleLayer->getRoleSprite(role->getRoleCfg()->getIndex()) : nullptr;
}

// More than a lookup: a walking guest is credited with the item right here and null is returned,
// so the caller must not deliver it again. Call it once for each item, and only when the item is
// really due.
RoleSprite* GameLayer::receiverOf(RoleSprite* guest) {
    if (!guest || !guest->getTargetSprite()) return nullptr;
    if (guest->getRoleStatus() != RoleStatus::Walking) return guest;
    guest->getTargetSprite()->collect();
    return nullptr;
}

void GameLayer::startCollectFlight(Node* flier, float wait, Action* way) {
    collectFlights.emplace_back(flier);
    flier->setVisible(wait <= 0);
    // The entry leaves collectFlights before the flier removes itself, so the list holds no flier
    // that is already gone. The path runs first, which means a delivery at its end is done by the
    // time the list is empty.
    flier->runAction(sequence(
        delay(wait), showSelf(), way, [this, flier] { std::erase(collectFlights, flier); }, removeSelf()));
}

void GameLayer::flyIntoBubble(const std::string& frame, Vec2 from, RoleSprite* guest, float wait, float scale) {
    const EffectStage stage(effectLayer);
    Sprite* item = stage.add(frameSprite(frame), from, EffectZ::Flight);
    const Vec2 start = item->getPosition();
    const Vec2 goal = stage.centerOf(*guest->getTargetSprite()) + px(10, 0);
    // The peak lies 110 above the goal and 30 towards the side the item comes from, so the last
    // stretch drops into the bubble.
    const Vec2 peak = goal + px(goal.x > start.x ? -30 : 30, 110);
    // A distance of 400 takes 0.8 seconds. Below 350 the time stays at 0.7, and above 550 at 1.1.
    const float seconds = std::clamp(start.distance(goal) * 0.002f, 0.7f, 1.1f);

    item->setScale(scale);
    // The shrinking covers the second half of the flight and ends with it, as the two moves below
    // share out the same seconds as 0.82 and 0.18.
    item->runAction(sequence(delay(wait + seconds / 2), scaleTo(seconds / 2, 0.6f)));
    startCollectFlight(item, wait,
                       sequence(easeSineOut(moveTo(seconds * 0.82f, peak)), easeSineIn(moveTo(seconds * 0.18f, goal)),
                                deliverTo(guest)));
}

void GameLayer::playCollectAni(const std::string& frame, Vec2 from, RoleData* role, float wait) {
    if (RoleSprite* guest = receiverOf(spriteOf(role))) flyIntoBubble(frame, from, guest, wait, kCollectedScale);
}

void GameLayer::playCollectShrubAnimation(const std::string& frame, Vec2 from, RoleData* role, float wait) {
    const EffectStage stage(effectLayer);
    // The shrub opens before the guest is looked up, so it is seen even when no item flies.
    stage.reveal(GameAnimation::Shrub, from, wait);
    RoleSprite* guest = receiverOf(spriteOf(role));
    if (!guest) return;

    Sprite* item = stage.add(frameSprite(frame), from + px(0, 186), EffectZ::Flight);
    const Vec2 start = item->getPosition();
    const Vec2 goal = stage.centerOf(*guest->getTargetSprite());
    item->setScale(kCollectedScale);
    // The item waits until the reveal is over. Its swoop takes 0.0016 seconds per unit of
    // distance, capped at 0.7, which is reached at about 438.
    startCollectFlight(item, wait + EffectStage::kRevealSeconds,
                       sequence(swoop(std::min(start.distance(goal) * 0.0016f, 0.7f), start, goal), deliverTo(guest)));
}

void GameLayer::playCollectIceStickAni(IceStickData* stick, Vec2 from, RoleData* role, float wait) {
    // The stick is tested first because receiverOf() may already credit a walking guest, which
    // must not happen for a stick that is missing.
    RoleSprite* guest = stick ? receiverOf(spriteOf(role)) : nullptr;
    if (!guest) return;
    const EffectStage stage(effectLayer);
    Sprite* item = stage.add(frameSprite(stick->getFrameName()), from, EffectZ::Reveal);
    const Vec2 start = item->getPosition();
    const Vec2 goal = stage.centerOf(*guest->getTargetSprite());
    const Vec2 bulge = Vec2(1, -1) * ConstantRes::getTileSize();
    const float seconds = start.distance(goal) * 0.0015f;
    // Two multiples give size 1, so the stick starts at 1.25, grows to 1.6 halfway, reaches 2 just
    // after landing and then shrinks away.
    const float size = stick->getMultiples() * 0.5f;

    item->setScale(1.25f * size);
    item->runAction(sequence(delay(wait), scaleTo(seconds / 2, 1.6f * size), delay(seconds / 2),
                             scaleTo(0.1f, 2 * size), scaleTo(0.2f, 0.001f * size)));
    guest->getTargetBG()->runAction(sequence(delay(wait + seconds + 0.1f), scaleTo(0.13f, 1.3f), scaleTo(0.13f, 1)));
    // The closing delay of 0.3 seconds matches the 0.1 and 0.2 of the last two scalings. Without
    // it the stick would be removed on landing and they would not be seen.
    startCollectFlight(
        item, wait,
        sequence(easeSineOut(bezierTo(seconds, start + bulge, goal + bulge, goal)), deliverTo(guest), delay(0.3f)));
}

void GameLayer::playCollectBreadAni(Vec2 from, RoleData* role, float wait) {
    const RefPtr<RoleSprite> guest = spriteOf(role);
    if (!guest) return;
    const auto fly = [this, from, guest] {
        // receiverOf() is asked only now, when the bread is out, because the guest may have begun
        // or finished walking during the wait.
        if (receiverOf(guest)) flyIntoBubble("GameElement/Toaster/bread.png", from + px(2, 187), guest, 0, 1);
    };
    SkeletonAnimation* popping = EffectStage(effectLayer).skeleton(GameAnimation::Bread, from);
    // Without the skeleton the bread still flies after the wait, so the guest's order does not
    // hang on the animation.
    if (!popping) {
        runAction(after(wait, fly));
        return;
    }
    popping->setVisible(false);
    popping->runAction(sequence(delay(wait + 0.1f), showSelf(), [popping] { popping->setAnimation("Create", false); }));
    popping->setCompleteListener([this, popping, fly](const std::string&) {
        runAction(call(fly));
        // Removal goes through an action, so that the skeleton is not taken away in the middle of
        // its own listener.
        popping->runAction(removeSelf());
    });
}

void GameLayer::playCollectJamAni(RoleData* role, float wait) {
    // The guest's state is judged now, not after the wait: a walking guest is credited at once,
    // any other after the delay.
    if (RoleSprite* guest = receiverOf(spriteOf(role))) guest->runAction(sequence(delay(wait), deliverTo(guest)));
}

}  // namespace game
