/*
 * Carries a claim from the tap to the exit. A tap, the back key and the button meet in
 * claimWhatIsOffered(), which takes the day's rewards first and, once boxOpened is set, those of
 * the box. The day's claim is recorded while a spark flies to the month's bar; then the dialog
 * leaves, or clears its stage for the gift box. In between alertMenu is disabled, which turns
 * further claims away until the box has shown what it holds.
 */
#include <algorithm>

#include "engine/action/Actions.h"
#include "engine/core/Text.h"
#include "game/app/SoundManager.h"
#include "game/config/DataConfig.h"
#include "game/data/player/DailyBonusData.h"
#include "game/store/daily/DailyBonusAlert.h"
#include "game/store/daily/DailyBonusCellNode.h"
#include "game/store/daily/DailyRewards.h"

namespace game {
namespace {

constexpr const char* kAmountName = "Num";

}  // namespace

// A claim cannot be put off: a tap anywhere and the back key make it too.

bool DailyBonusAlert::isClaimOffered() const {
    // The button is null until the footer first offers a claim, so that is tested first. The test
    // of alertMenu keeps taps out while the day's rewards fly and the box opens.
    return claimButton && claimButton->isEnabled() && claimButton->isVisible() && alertMenu->isEnabled();
}

bool DailyBonusAlert::onTouchBegan(const Touch&) {
    hideBonusTip();
    if (isClaimOffered()) claimWhatIsOffered();
    return true;
}

void DailyBonusAlert::onKeyReleased(KeyEvent& event) {
    if (event.isBack() && isClaimOffered())
        claimWhatIsOffered();
    else
        BonusAlert::onKeyReleased(event);
}

void DailyBonusAlert::claimWhatIsOffered() {
    SoundManager::playButtonEffect();
    if (boxOpened)
        claimRewardAction();
    else
        claimMenuItemAction();
}

// The day

void DailyBonusAlert::claimMenuItemAction() {
    // The click of the current cell arrives here without passing isClaimOffered(), so the guards
    // are repeated. Setting claimed at once makes a second call return.
    if (claimed || isAnimating() || !currentCell || !record().checkDailyBonusAvailable()) return;
    claimed = true;
    hideBonusTip();
    alertMenu->setEnabled(false);
    boxMenu->setEnabled(false);
    // The spark aims at the bar's tip as it stands before this claim; the bar grows when the spark
    // lands.
    const float flight = playProgressParticle(currentCell->getPosition(), getCurrentProgreePos());

    // Looked up before claimReward(), so that the index is still that of the day being claimed.
    const RewardTable rewards = record().getDailyBonusReward(record().getDailyBonusIndex());
    holdCounters();
    record().claimReward();
    flyRewardsOfDay(rewards);

    // The count is read after the claim is recorded. A box opens only on an exact match: 15 opens
    // the second, 16 none.
    const bool opensBox = boxOf(record().getMonthlyBonusDay()) != nullptr;
    if (!opensBox) releaseCountersSoon();
    // The extra 0.2 s is the time the bar takes to grow after the landing. A flight of 0.6 s waits
    // 0.8 s, one of 0.1 s the minimum of 0.5 s.
    runAction(after(std::max(flight + 0.2f, 0.5f), [this, opensBox] {
        if (!opensBox) return leave();
        hideAll(false);
        playMonthlyBoxAni();
    }));
}

void DailyBonusAlert::flyRewardsOfDay(const RewardTable& rewards) {
    BonusCollectAniDelegate* screen = getCollectingScreen();
    if (!screen) return;
    // Two icons start one offset to the left and right of the cell's centre, since the step
    // between them is twice the offset. In other numbers they all start at the centre.
    const float offset = rewards.size() == 2 ? px(kRewardPairOffset) : 0;
    Vec2 start = currentCell->getPosition() - Vec2{offset, 0};
    for (const auto& [type, count] : rewards) {
        Sprite* icon = add(makeDailyRewardIcon(type, count), start, Z::Rewards);
        start.x += 2 * offset;
        // The screen flies coins of its own.
        icon->setVisible(type != RewardType::Coins);
        if (const auto flight = collectAniTypeOf(type)) screen->playNewCollectAni(icon, *flight, false);
    }
}

// The box

void DailyBonusAlert::playMonthlyBoxAni() {
    const int day = record().getMonthlyBonusDay();
    const MonthlyBox* box = boxOf(day) ? boxOf(day) : &boxes.front();
    const Vec2 stage = fromCenter(px(0, -100));

    if (UISpineAnimation* present = effects.skeleton(UISpineFileID::MonthlyBonus, "Show", Play::Once)) {
        add(present, placeOf(box->button) + px(0, 80), Z::Box)->setName("present");
        // The skin follows from the place in the array: day 15 is at index 1 and wears "Box_2".
        present->setSkin(format("Box_%d", static_cast<int>(box - boxes.data()) + 1));
        present->addAnimation("Open", false);
        present->addAnimation("Opened", true);
        present->runAction(together(scaleTo(0.4f, 1.5f), easeSineIn(jumpTo(0.4f, stage, px(300)))));
    }

    const RewardTable rewards = DataConfig::shareInstance()->getMonthlyBonusReward(day);
    for (int index = 0; const auto& [type, count] : rewards) {
        const Vec2 offset = boxRewardOffset(index++, static_cast<int>(rewards.size()));
        addBoxReward(type, count, stage + px(0, 80), fromCenter(px(offset)));
    }

    runAction(after(1.55f, [this, stage] {
        if (Node* stars = add(effects.particles(UIAnimationParticle::MonthlyBonus), stage, Z::Stamp))
            stars->setScale(0.5f);
    }));
    // The icons set off at 1.65 s and land 0.35 s later, at 2.0 s. Only then does the button work
    // again, now for the box.
    runAction(after(2.15f, [this] {
        boxOpened = true;
        alertMenu->setEnabled(true);
    }));
}

void DailyBonusAlert::addBoxReward(RewardType type, int count, Vec2 from, Vec2 to) {
    Sprite* icon = add(makeDailyRewardIcon(type, count), from, Z::Rewards);
    boxRewardIcons[type] = icon;
    Node* amount = icon->addChildAt(makeDailyAmount(count, isTimedReward(type)), centeredIn(icon, px(30)));
    amount->setScale(1.2f);
    // claimRewardAction() finds the amount by this name to hide it before the icon flies off.
    amount->setName(kAmountName);

    icon->setScale(0);
    icon->setOpacity(0);
    icon->runAction(sequence(delay(1.65f), together(easeBackOut(moveTo(0.35f, to)), easeBackOut(scaleTo(0.35f, 1.2f)),
                                                    easeSineOut(fadeIn(0.15f)))));
}

void DailyBonusAlert::claimRewardAction() {
    // Makes isClaimOffered() false, so that the box is collected once.
    alertMenu->setEnabled(false);
    if (BonusCollectAniDelegate* screen = getCollectingScreen()) {
        for (const auto& [type, icon] : boxRewardIcons) {
            icon->getChildByName(kAmountName)->setVisible(false);
            if (const auto flight = flightOf(type)) screen->playNewCollectAni(icon.get(), *flight, false);
        }
    }
    holdCounters();
    releaseCountersSoon();
    leave();
}

}  // namespace game
