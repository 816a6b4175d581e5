/*
 * Shows a candy that collects elements, with a badge that counts down what is still wanted. The
 * record counts an element as soon as `collect` accepts it, but the number on the badge drops when
 * the element lands. `resetCount` brings the two back in step from the record, both on a refresh
 * and on a blast.
 */
#include "game/elements/pieces/BlastCandySprite.h"

#include <algorithm>

#include "engine/action/Actions.h"
#include "engine/anim/SkeletonAnimation.h"
#include "game/config/elements/FixtureCfgs.h"
#include "game/ui/SpriteUtil.h"
#include "vantrel2d/service/VLResValues.h"
#include "vantrel2d/ui/VLLabelSpriteFrame.h"

namespace game {

bool BlastCandySprite::init(BlastCandyData* blastCandy) {
    scheduleUpdate();
    return SpriteKind::init(blastCandy);
}

void BlastCandySprite::update(float dt) { blastDelay = std::max(0.f, blastDelay - dt); }

void BlastCandySprite::refreshSprite() {
    if (SkeletonAnimation* skeleton = showSkeleton(GameAnimation::BlastCandy))
        skeleton->setSkin(BlastCandyCfg::getAniSkinName(getData()->getTargetType()));
    playClip("Wait", false);
    // The badge has to exist before `resetCount`, which writes to its label.
    if (!countBadge) buildBadge();
    resetCount();
}

void BlastCandySprite::buildBadge() {
    countBadge = frameSprite("GameElement/Blast/target_bg.png");
    // The label is a plain pointer to a child of the badge; the reference held on the badge keeps
    // it alive.
    countLabel = countBadge->addChildAt(make<VLLabelSpriteFrame>("", "GameElement/Blast/Num/"),
                                        countBadge->getContentCenter() + px(0, -3));
}

void BlastCandySprite::resetCount() {
    shownCount = std::max(0, getData()->getTargetNum() - getData()->getTargetCollectNum());
    // Countdowns under way are already in the record's count. With a target of 10, 4 collected and
    // 2 of those in flight, this shows 6; left running, they would lower it to 4.
    countLabel->stopAllActions();
    countLabel->setString(std::to_string(shownCount));
}

void BlastCandySprite::addDisplayNum() {
    shownCount = std::max(0, shownCount - 1);
    countLabel->setString(std::to_string(shownCount));
}

void BlastCandySprite::playThenWait(const char* clip) {
    playClip(clip, false);
    if (SkeletonAnimation* skeleton = getSkeleton()) skeleton->addAnimation("Wait", true);
}

void BlastCandySprite::collect(ElementSprite* element, float landing) {
    // The record does the counting inside this condition, so a refusal ends the call with nothing
    // to show.
    if (!element || !getData()->collect(element->getElementData())) return;
    runAction(after(landing, [this] { showCharge(); }));
    // This runs on the label so that `resetCount` can cancel it without stopping the charge clip.
    // The weak pointer covers a candy that goes before its label does.
    countLabel->runAction(after(landing, [self = WeakPtr(this)] {
        if (BlastCandySprite* candy = self.get()) candy->addDisplayNum();
    }));
}

void BlastCandySprite::showCharge() {
    playThenWait("Charge");
    // Elements landing close together restart the clip but share one bounce, so the upward and
    // downward moves of the badge don't overlap.
    if (countBadge->hasAction(ElementActionTag::BlastCandyCollect)) return;
    countBadge->runAction(
        sequence(scaleTo(0.07f, 1.1f, 0.8f), together(scaleTo(0.1f, 1, 1.05f), moveBy(0.13f, px(0, 8))),
                 together(scaleTo(0.13f, 1), moveBy(0.13f, px(0, -8)))),
        ElementActionTag::BlastCandyCollect);
}

void BlastCandySprite::blast() {
    playThenWait("Blast");
    // The number comes from the record, so the full target shows only if its collected count is
    // back at zero by now.
    resetCount();
    if (countBadge->hasAction(ElementActionTag::Blast)) return;
    countBadge->runAction(
        sequence(scaleTo(0.07f, 0.7f, 1.3f), together(scaleTo(0.1f, 1.2f, 1.1f), moveBy(0.1f, px(0, 15))),
                 together(scaleTo(0.06f, 0.95f, 1), moveBy(0.1f, px(0, -15))), scaleTo(0.1f, 1.03f, 1),
                 scaleTo(0.1f, 1)),
        ElementActionTag::Blast);
}

}  // namespace game
