/*
 * Shows a wanted item with a number that counts down to a tick. The number is always the target's
 * count minus showNum, so a change to either needs writeCount or reload to become visible.
 * Deliveries go through collect, which animates, while reload jumps straight to the present state.
 */
#include "game/level/TargetSprite.h"

#include <algorithm>
#include <string>

#include "engine/action/Actions.h"
#include "engine/render/ProgressTimer.h"
#include "game/data/level/TargetItemData.h"
#include "game/ui/Layout.h"
#include "game/ui/SpriteUtil.h"
#include "vantrel2d/ui/VLLabelSpriteFrame.h"

namespace game {
namespace {

constexpr float kIconScale = 0.75f;
// Marks the bounce on the label, so that collect can tell whether one is still running.
constexpr int kBounceTag = 200515;

Action* bounceBy(float seconds, float height) { return easeSineOut(moveBy(seconds, px(0, height))); }

}  // namespace

bool TargetSprite::init(TargetItemData* target) {
    if (!target) return false;
    targetItem = target;
    setCascadeOpacity(true);
    setAnchorPoint(Anchor::Center);

    const int kind = static_cast<int>(target->getTargetCollectType());
    Sprite* picture = SpriteUtil::createWithSpriteFrameName("Target/target_" + std::to_string(kind) + ".png");
    picture->setScale(kIconScale);
    setContentSize(picture->getScaledSize());
    addChildAt(picture, getContentCenter());

    const Vec2 corner(isRightToLeft() ? px(30) : getWidth() - px(80), px(34));
    countLabel = addChild(make<VLLabelSpriteFrame>(std::to_string(target->getTargetCollectNum()), "Target/TargetNum/"));
    countLabel->place(Anchor::BottomLeft, corner);
    countLabel->setScale(kIconScale);
    // The digits share their outlines, so that three of them fit into the bubble.
    countLabel->setCharacterOffset(px(-15, 0));

    tick = addChild(make<ProgressTimer>());
    tick->setPicture("GameLayerUI/collected.png");
    tick->setBar(Anchor::TopLeft, {1, 0});
    tick->place(Anchor::BottomLeft, corner);
    tick->setVisible(false);
    return true;
}

void TargetSprite::collect() {
    const int wanted = targetItem->getTargetCollectNum();
    // Capped at the target, so the number cannot fall below zero here.
    showNum = std::min(showNum + 1, wanted);
    if (showNum == wanted) {
        showTick();
        tick->runAction(progressFromTo(0.25f, 0, 100));
        // Empties the tick at once, so that it does not flash up whole before the action's first
        // step.
        tick->setPercentage(0);
    } else if (!countLabel->hasAction(kBounceTag)) {
        // Rapid deliveries share one bounce. While the old number fades out, nothing needs
        // writing, because the pending rewrite reads the latest showNum; once it has been
        // rewritten, later deliveries change it directly.
        bounceCount();
    } else if (!changing) {
        writeCount();
    }
}

void TargetSprite::targetIncrease() {
    targetItem->setTargetCollectNum(targetItem->getTargetCollectNum() + 1);
    writeCount();
}

void TargetSprite::reload() {
    writeCount();
    if (showNum < targetItem->getTargetCollectNum()) return;
    showTick();
    tick->setPercentage(100);
}

void TargetSprite::bounceCount() {
    changing = true;
    // The heights add up to -40 + 60 - 30 + 10 = 0, so the label ends where it began. Starting a
    // second bounce before the 0.75 seconds are over would mix their moves.
    countLabel->runAction(sequence(bounceBy(0.15f, -40), bounceBy(0.25f, 60), bounceBy(0.25f, -30), bounceBy(0.1f, 10)),
                          kBounceTag);
    const auto rewrite = [this] {
        changing = false;
        writeCount();
    };
    // Runs beside the bounce: the number changes after 0.15 seconds, while it is invisible.
    countLabel->runAction(sequence(fadeOut(0.15f), rewrite, fadeIn(0.25f)));
}

void TargetSprite::writeCount() { countLabel->setString(std::to_string(targetItem->getTargetCollectNum() - showNum)); }

void TargetSprite::showTick() {
    countLabel->setVisible(false);
    tick->setVisible(true);
}

}  // namespace game
