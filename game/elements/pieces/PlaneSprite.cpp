/*
 * Shows a plane whose bar fills as collected elements land. The record is charged as soon as
 * `collect` accepts an element, while `shownCharge` follows at each landing and drives the bar and
 * the full effect. `update` only runs down the take-off delay.
 */
#include "game/elements/pieces/PlaneSprite.h"

#include <algorithm>

#include "engine/action/Actions.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Text.h"
#include "engine/render/ProgressTimer.h"
#include "game/elements/GameAnimationCache.h"
#include "game/ui/SpriteUtil.h"
#include "vantrel2d/service/VLResValues.h"

namespace game {

namespace {

enum class PlaneZ { Beneath = -1, Full = 10, Charge = 11 };

}  // namespace

bool PlaneSprite::init(PlaneData* plane) {
    scheduleUpdate();
    return SpriteKind::init(plane);
}

void PlaneSprite::update(float dt) { takeOffDelay = std::max(0.f, takeOffDelay - dt); }

void PlaneSprite::refreshSprite() {
    if (!mainSprite) buildPlane();
    // It goes by the charge shown, not the record, so the full effect waits for the last landing
    // and is added once.
    if (showsFull || shownCharge < getData()->getTotalLevel()) return;
    showsFull = true;
    addEffect("Full", true, PlaneZ::Full);
}

void PlaneSprite::buildPlane() {
    const int colorNumber = static_cast<int>(getData()->getElementColor());
    refreshPicture();
    mainSprite->setRotation(getData()->getPlaneRotation());
    addPicture("GameElement/Plane/plane_ground.png", PlaneZ::Beneath);
    // This picture and the bar are children of the main sprite, so they turn and bounce with it.
    mainSprite->addChildAt(frameSprite(format("GameElement/Plane/plane_bot_%d.png", colorNumber)), px(85, 87),
                           PlaneZ::Beneath);

    // Starting from the record lets a plane that is partly charged begin with its bar partly
    // filled.
    shownCharge = getData()->getCurrentLevel();
    chargeBar = mainSprite->addChild(make<ProgressTimer>(), PlaneZ::Beneath);
    chargeBar->setPicture(format("GameElement/Plane/plane_mid_%d.png", colorNumber));
    chargeBar->setBar(Anchor::TopRight, {0, 1});
    chargeBar->setPercentage(shownShare() * 100);
    chargeBar->place(Anchor::Top, chargeBarPlace());
}

float PlaneSprite::shownShare() const {
    const int total = getData()->getTotalLevel();
    // Charge beyond the total still shows as 1, and a total of zero never reaches the division. 3
    // of 12 gives 0.25.
    return shownCharge >= total ? 1 : static_cast<float>(shownCharge) / static_cast<float>(total);
}

Vec2 PlaneSprite::chargeBarPlace() const {
    // With a bar 80 high and a share of 0.25, it sits 20 above the base offset; when full, 80
    // above.
    return {mainSprite->getWidth() / 2, px(44.f) + chargeBar->getHeight() * shownShare()};
}

SkeletonAnimation* PlaneSprite::addEffect(const char* clip, bool loop, Id z) {
    auto* effect =
        addCentered(GameAnimationCache::sharedInstance()->createSpineAnimationWithType(GameAnimation::Plane), z);
    if (!effect) return nullptr;
    effect->setSkin(std::to_string(static_cast<int>(getData()->getElementColor())));
    effect->setRotation(getData()->getPlaneRotation());
    effect->setAnimation(clip, loop);
    return effect;
}

void PlaneSprite::collect(ElementSprite* element, float landing) {
    if (!element || !getData()->canCollect(element->getElementData())) return;
    // Counting now, before the landing, lets the next `canCollect` take elements in flight into
    // account.
    getData()->collect(element->getElementData());
    runAction(after(landing, [this] { playChargeAni(); }));
}

void PlaneSprite::playChargeAni() {
    ++shownCharge;
    // A charge that lands within 0.2 seconds replaces the running action and goes on from where
    // the bar is. Separate tags keep the fill and the move from replacing each other.
    chargeBar->replaceAction(progressTo(0.2f, shownShare() * 100), ElementActionTag::PlaneCharge1);
    chargeBar->replaceAction(moveTo(0.2f, chargeBarPlace()), ElementActionTag::PlaneCharge2);
    // Charges that land during a bounce move the bar but start no second flash or bounce.
    if (isBouncing) return;

    isBouncing = true;
    if (SkeletonAnimation* flash = addEffect("Charge", false, PlaneZ::Charge)) flash->removeOnComplete();
    mainSprite->runAction(sequence(scaleTo(0.06f, 0.8f, 1.1f), scaleTo(0.17f, 1.2f, 1.1f), scaleTo(0.1f, 1), [this] {
        isBouncing = false;
        // Runs after the bounce of 0.33 seconds, so charges that landed meanwhile are included
        // when it checks for a full tank.
        refreshSprite();
    }));
}

}  // namespace game
