/*
 * Builds and updates one day's cell of the daily bonus. Creation sets up the background, the claim
 * button and the glow, while the title, the rewards, the check mark and the tomorrow stamp are
 * made when first asked for and kept in member pointers. The show methods look at those pointers
 * to choose between making a node and showing the one at hand, so a pointer must not be left on a
 * node that has been removed.
 */
#include "game/store/daily/DailyBonusCellNode.h"

#include "engine/action/Actions.h"
#include "engine/core/Text.h"
#include "game/data/player/DailyBonusData.h"
#include "game/data/player/DataManager.h"
#include "game/data/player/UserData.h"
#include "game/store/daily/DailyRewards.h"
#include "game/ui/AutoLocalizeSprite.h"
#include "game/ui/Labels.h"
#include "game/ui/Layout.h"
#include "game/ui/SpriteUtil.h"
#include "game/ui/UIAnimationLoader.h"

namespace game {
namespace {

constexpr Color kTodayEdge{200, 83, 44};
constexpr Color kOtherDayEdge{118, 37, 219};

// Takes the pointer by reference so that the member itself becomes null. A second call then does
// nothing, and the next show method builds a new node.
void discard(Node*& node) {
    if (node) std::exchange(node, nullptr)->removeFromParent();
}

}  // namespace

DailyBonusCellNode* DailyBonusCellNode::createWithDay(int day) {
    auto* cell = make<DailyBonusCellNode>();
    return cell->initWithDay(day) ? cell : nullptr;
}

bool DailyBonusCellNode::initWithDay(int dayOfWeek) {
    // Stored before anything else, since the frames, the covers and the glow below all depend on
    // isLastDay().
    day = dayOfWeek;
    setName(format("day%d", day));
    setCascadeOpacity(true);
    background = addChild(frameSprite(backgroundFrame(false)));
    background->setAnchorPoint(Anchor::BottomLeft);
    // The cell takes over the size of its picture. getContentCenter() and getWidth() rely on it
    // from here on, so this has to stay ahead of the button and the glow.
    setContentSize(background->getContentSize());

    // The button's first image is a cover at opacity 0, which gives it the cover's whole area
    // without being seen. The second image keeps its opacity.
    Sprite* unseen = makeCover();
    unseen->setOpacity(0);
    menu = addChild(make<Menu>(), Z::Menu);
    claimItem = menu->addChildAt(make<MenuItemSprite>(unseen, makeCover()), getContentCenter());
    claimItem->setVisible(false);

    Armature* light = UIAnimationLoader::sharedInstance()->getArmature(UIAnimationID::DailyLightEffect);
    UIAnimationLoader::playArmature(light, isLastDay() ? "Big" : "Small", false, true);
    // The negative order puts the light behind the background. The result may be null, which is
    // why glow is tested wherever it is used.
    glow = addChildAt(light, getContentCenter() + px(isLastDay() ? 6 : 0, 0), Z::Glow);
    if (glow) glow->setVisible(false);
    return true;
}

// The last day has two frames of its own, and the other six share a pair. Day 7 switched on gives
// bg_on.png; day 3 switched off gives bg_yesterday.png, even if that day is still to come.
std::string DailyBonusCellNode::backgroundFrame(bool on) const {
    if (isLastDay()) return on ? "DailyBonusAlert/bg_on.png" : "DailyBonusAlert/bg.png";
    return on ? "DailyBonusAlert/bg_today.png" : "DailyBonusAlert/bg_yesterday.png";
}

Sprite* DailyBonusCellNode::makeCover() const {
    return frameSprite(isLastDay() ? "DailyBonusAlert/grey_big.png" : "DailyBonusAlert/grey.png");
}

void DailyBonusCellNode::showClaimItem(MenuCallback callback) {
    claimItem->setVisible(true);
    claimItem->setCallback(std::move(callback));
}

void DailyBonusCellNode::updateCellBgSpriteFrame(bool on) {
    background->setPicture(backgroundFrame(on));
    // Availability is looked up only at this moment. After a claim this method has to run again
    // before the light goes out.
    if (glow) glow->setVisible(on && DataManager::currentUser()->getDailyBonusData()->checkDailyBonusAvailable());
}

// The title

std::string DailyBonusCellNode::dayName() const {
    const std::string number = format(" %d", day);
    const Lang language = currentLanguage();
    // The place of the number depends on the language. For day 3, Russian and Arabic put " 3"
    // behind the day2 text, Chinese and Japanese put it between day1 and day2, and the others put
    // it behind day1.
    if (language == Lang::Russian || language == Lang::Arabic) return uiText("DailyBonusAlert-day2") + number;
    if (isChinese() || language == Lang::Japanese)
        return uiText("DailyBonusAlert-day1") + number + " " + uiText("DailyBonusAlert-day2");
    return uiText("DailyBonusAlert-day1") + number;
}

// Today outranks tomorrow if both flags are set, and it alone is highlighted. Other days fall back
// to their number.
void DailyBonusCellNode::showDayTitle(bool today, bool tomorrow) {
    if (today) return showDayTitle(uiText("Common.Today"), true);
    showDayTitle(tomorrow ? uiText("Common.Tomorrow") : dayName(), false);
}

void DailyBonusCellNode::showDayTitle(const std::string& text, bool highlighted) {
    // The title is centred, so the fitting width leaves a margin of 45 layout units on either
    // side.
    TextLook look{.size = px(75),
                  .color = kWhite,
                  .outline = {{highlighted ? kTodayEdge : kOtherDayEdge, px(4)}},
                  .fitWidth = getWidth() - px(90)};
    if (highlighted && !title) look.shadow = {kWhite, px(0, -2)};
    if (title) title->removeFromParent();

    const float height = isLastDay() ? 600 : highlighted ? 445 : 438;
    title = background->addChildAt(plainLabel(text, look), {getWidth() / 2, px(height)});
}

// The rewards, and what lies over them

void DailyBonusCellNode::showRewardNode() {
    // The icons are built once and then only shown again, so a reward that changes later does not
    // reach a cell that already has them.
    if (rewardNode) return rewardNode->setVisible(true);
    rewardNode = background->addChild(make<Node>());
    rewardNode->setContentSize(getContentSize());
    rewardNode->setCascadeOpacity(true);

    const RewardTable rewards = DataManager::currentUser()->getDailyBonusData()->getDailyBonusReward(day);
    // Two rewards on the last day stand 236 to the left and 236 to the right of the middle: the
    // loop starts on the left and moves x to the right after the first. In other cases the offset
    // is 0 and x stays in the middle. There are places for two at most; a third would lie on the
    // second.
    const float offset = isLastDay() && rewards.size() > 1 ? px(kRewardPairOffset) : 0;
    float x = getWidth() / 2 - offset;
    for (const auto& [type, count] : rewards) {
        rewardNode->addChildAt(makeDailyRewardIcon(type, count), {x, px(isLastDay() ? 346 : 230)});
        rewardNode->addChildAt(makeDailyAmount(count, type == RewardType::UnlimitedLives),
                               {x, px(isLastDay() ? 186 : 84)});
        x = getWidth() / 2 + offset;
    }
}

void DailyBonusCellNode::removeRewardNode() {
    discard(collectedOverlay);
    discard(tomorrowSprite);
}

void DailyBonusCellNode::showCollectedSprite() {
    if (collectedOverlay) return collectedOverlay->setVisible(true);
    // Order 1 lifts the cover above the title and the rewards, which are children of the same
    // background at the default order.
    collectedOverlay = background->addChildAt(makeCover(), getContentCenter(), Z::Overlay);
    collectedOverlay->setName("collected");
    collectedOverlay->addChildAt(frameSprite("DailyBonusAlert/check.png"),
                                 isLastDay() ? centeredIn(collectedOverlay, px(368)) : px(250, 198));
}

void DailyBonusCellNode::hiddenCollectedSprite() {
    if (collectedOverlay) collectedOverlay->setVisible(false);
}

// Tomorrow

void DailyBonusCellNode::showTomorrowSprite(bool animate, float delaySeconds) {
    if (!tomorrowSprite) {
        Node* picture = AutoLocalizeSprite::create(kTomorrowPicture);
        // On ordinary days the stamp belongs to the cell itself, at an order above the claim
        // button's menu. On the last day it is a child of the background.
        tomorrowSprite = isLastDay() ? background->addChildAt(picture, px(1371, 222), Z::Overlay)
                                     : addChildAt(picture, px(316, 142), Z::Tomorrow);
        tomorrowSprite->setName("stamp");
    }
    tomorrowSprite->setVisible(!animate);
    if (!animate) return;

    // The world position is read when the delay has passed, not when the method is called. With a
    // delay of 0.5 and a landing time of 0.8 the stamp appears after 1.3 seconds; without a
    // callback it appears as soon as the delay is over. Both steps run on the stamp, so stopping
    // its actions cancels them.
    tomorrowSprite->runAction(after(delaySeconds, [this] {
        const float landing = showTomorrowCallback ? showTomorrowCallback(tomorrowSprite->getWorldPosition()) : 0;
        tomorrowSprite->runAction(sequence(delay(landing), showSelf()));
    }));
    playTomorrowSparkle(delaySeconds);
}

// Needs tomorrowSprite to exist, as it takes its position from there.
void DailyBonusCellNode::playTomorrowSparkle(float delaySeconds) {
    discard(tomorrowAnimation);
    Armature* sparkle = UIAnimationLoader::sharedInstance()->getArmature(UIAnimationID::DailyTomorrowAni);
    if (!sparkle) return;
    // The stamp's position fits even when its parent is the background, because the background
    // sits in the cell's bottom left corner and both count from the same point.
    tomorrowAnimation = addChildAt(sparkle, tomorrowSprite->getPosition(), Z::Tomorrow);
    sparkle->setVisible(false);
    // Waits as long as the stamp's callback does, plays once and hides after three seconds. The
    // node itself stays until the next sparkle or hiddenTomorrowSprite() discards it.
    sparkle->runAction(sequence(
        delay(delaySeconds), showSelf(), [sparkle] { sparkle->play("DailyTomorrowAni", false); }, delay(3),
        hideSelf()));
}

void DailyBonusCellNode::hiddenTomorrowSprite() {
    if (tomorrowSprite) {
        // Without this a landing that is still pending would show the stamp again after it was
        // hidden.
        tomorrowSprite->stopAllActions();
        tomorrowSprite->setVisible(false);
    }
    // Called even if no stamp was ever made, so the callback must cope with having nothing to
    // hide.
    if (hideTomorrowCallback) hideTomorrowCallback();
    discard(tomorrowAnimation);
}

}  // namespace game
