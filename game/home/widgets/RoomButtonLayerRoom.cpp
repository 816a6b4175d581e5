/*
 * Fills the button layer with what depends on the room: the progress and gift, the bubble with the
 * next rewards, and the arrow to the far end of the room. The room's current bonus slot ties the
 * first two together, as it is both the goal of the bar and the key under which the bubble finds
 * its rewards. The bubble and the arrow are made when first needed, and clicks on the arrow leave
 * through buttonCallback.
 */
#include <algorithm>

#include "engine/action/Actions.h"
#include "engine/core/Text.h"
#include "engine/scene/Director.h"
#include "game/config/RewardCfg.h"
#include "game/config/RoomCfg.h"
#include "game/data/player/RoomData.h"
#include "game/home/room/ShowBoxBonusLayer.h"
#include "game/home/widgets/BonusButtons.h"
#include "game/home/widgets/RoomButtonLayer.h"
#include "game/home/widgets/RoomProgressBar.h"
#include "game/ui/Labels.h"
#include "game/ui/Layout.h"
#include "game/ui/SpriteUtil.h"
#include "vantrel2d/ui/VLScrollLayer.h"

namespace game {
namespace {

constexpr int kTipZOrder = 99;

// Gives null for a missing room as well as for a missing config, so callers need a single check.
RoomCfg* configOf(const RoomData* room) { return room ? room->getRoomCfg() : nullptr; }

// The total also serves as the key of the room's last bonus, which is the one shown with the big
// gift.
int slotCountOf(const RoomCfg& config) { return static_cast<int>(config.getAllSlots().size()); }

/// As the bonus box says it, except that the bubble calls one hour "60m".
std::string amountText(const RewardCfg& reward) {
    if (reward.getType() == RewardType::UnlimitedLives && reward.getCount() == 60) return "60m";
    return ShowBoxBonusLayer::amountText(reward.getType(), reward.getCount());
}

void addRewards(Node* bubble, const CfgList<RewardCfg>& rewards) {
    const int count = static_cast<int>(rewards.size());
    for (int index = 0; index < count; ++index) {
        const RewardCfg& reward = *rewards[index];
        // Two rewards stand 208 units apart, any other number 168.
        const float offset = offsetInRow(index, std::min(count, 3), px(count == 2 ? 208 : 168));
        Node* icon = frameSprite(format("BuildMainLayer/Tips/%d.png", static_cast<int>(reward.getType())));
        bubble->addChildAt(icon, {bubble->getWidth() / 2 + offset, px(140)});
        icon->addChildAt(
            numberLabel(amountText(reward), {.size = px(52), .color = Color(36, 119, 162), .fitWidth = px(160)}),
            icon->getContentCenter() - px(0, 85));
    }
}

}  // namespace

// Progress and gift

void RoomButtonLayer::refreshButton(RoomData* room, bool animated) {
    if (const RoomCfg* config = configOf(room)) {
        const int goal = room->getCurrentBonusSlot();
        // The count is held at the goal: with 7 bought and a goal of 5 the bar shows 5 of 5 and
        // its fill does not outgrow the frame.
        progressBar->setProgress(std::min(room->getCurrentBuyedSlot(true), goal), goal, animated);
        boxButton->setNormalImage(
            frameSprite(goal == slotCountOf(*config) ? "BuildMainLayer/gift_big.png" : "BuildMainLayer/gift.png"));
    }
    // Stands outside the check because the piggy bank does not depend on a room.
    pigButton->refresh();
}

void RoomButtonLayer::showGiftOf(RoomData* room) {
    const RoomCfg* config = configOf(room);
    // Without a config the gift and its claimed picture stay as they were.
    if (!config) return;
    const bool claimed = room->isRewardClaimed(slotCountOf(*config));
    boxButton->setVisible(!claimed);
    boxClaimedSprite->setVisible(claimed);
}

void RoomButtonLayer::showBonusTip(RoomData* room) {
    if (!room) return;
    // The old bubble goes before the checks below, so a room with nothing left to give also clears
    // it. It also keeps bonusTip from losing track of a bubble still on screen.
    hideBonusTip();
    const RoomCfg* config = room->getRoomCfg();
    if (!config || room->isRewardClaimed(static_cast<int>(room->getAllSlots().size()))) return;
    const auto step = config->getAllRewards().find(room->getCurrentBonusSlot());
    if (step == config->getAllRewards().end()) return;

    // The rewards are keyed by slot count, so the entry at the full count is the last and gets the
    // big bubble.
    const bool big = step->first == slotCountOf(*config);
    Sprite* bubble = frameSprite(big ? "BuildMainLayer/Tips/bg_big.png" : "BuildMainLayer/Tips/bg_small.png");
    bubble->setName("bonus-tip");
    bubble->setFlippedY(true);
    bubble->setFlippedX(isRightToLeft());
    addRewards(bubble, step->second);

    bonusTip = addChildAt(bubble, boxButton->getPosition() + px(big ? -166 * readingSign() : 0, -240), kTipZOrder);
    // The bubble is gone after 2.5 seconds; ending through hideBonusTip also clears the pointer.
    bonusTip->runAction(sequence(delay(2), fadeOut(0.5f), [this] { hideBonusTip(); }));
}

// The member is emptied before the removal, so it never points at a bubble that is gone.
void RoomButtonLayer::hideBonusTip() { removeChild(std::exchange(bonusTip, nullptr)); }

// Scroll arrow

void RoomButtonLayer::refreshScrollArrow(VLScrollLayer* picture) {
    // Built on the first call, so the three members exist together or not at all; the other arrow
    // methods rely on that.
    if (!scrollArrowMenu) {
        scrollArrowMenu = addChild(make<Menu>());
        scrollArrow = frameSprite("BuildMainLayer/arrow.png");
        scrollArrowItem =
            scrollArrowMenu->addChild(make<MenuItemSprite>(scrollArrow, nullptr, [this] { scrollArrowAction(); }));
        scrollArrowItem->setName("arrow");
    }

    // The offset is negative once the view has moved right. On a screen 1000 wide, -200 gives 0.2
    // and an arrow to the right, -800 gives 0.8 and one to the left, and from 0.25 to 0.75 there
    // is none.
    const float screensScrolled = -picture->getContentOffset().x / winSize().width;
    if (screensScrolled < 0.25f) {
        bounceScrollArrow(RoomButtonTag::ScrollRight);
    } else if (screensScrolled > 0.75f) {
        bounceScrollArrow(RoomButtonTag::ScrollLeft);
    } else {
        scrollArrowItem->setVisible(false);
        scrollArrowItem->stopAllActions();
    }
}

void RoomButtonLayer::bounceScrollArrow(RoomButtonTag way) {
    // The bounce carries its direction as a tag, so repeated calls while scrolling do not start it
    // afresh. Hiding the arrow stops its actions, which lets the next call start again.
    if (scrollArrowItem->hasAction(way)) return;
    const bool left = way == RoomButtonTag::ScrollLeft;
    const Vec2 nudge = px(left ? -30 : 30, 0);
    scrollArrow->setFlippedX(left);
    scrollArrowItem->stopAllActions();
    scrollArrowItem->setVisible(true);
    // Set anew because a bounce stopped halfway leaves the item off its place.
    scrollArrowItem->setPosition(left ? px(100) : winSize().width - px(100), winSize().height / 2);
    scrollArrowItem->runAction(repeatForever(moveBy(0.5f, nudge), moveBy(0.5f, -nudge)), way);
}

void RoomButtonLayer::setScrollArrowVisible(bool shown) {
    if (scrollArrowMenu) scrollArrowMenu->setVisible(shown);
}

void RoomButtonLayer::scrollArrowAction() {
    // One item serves both ways, and the flip set by bounceScrollArrow tells which one it shows.
    if (buttonCallback)
        buttonCallback(scrollArrow->isFlippedX() ? RoomButtonTag::ScrollLeft : RoomButtonTag::ScrollRight);
}

}  // namespace game
