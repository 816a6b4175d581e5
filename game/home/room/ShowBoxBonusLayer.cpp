/*
 * Plays the opening of a gift box and then shows its rewards with their amounts. All steps are
 * started together in initUI and are kept in order only by their delays, counted from the same
 * moment, so changing one time means checking the others. Touches close the layer only after the
 * ready time, while the back key closes it at any time. Closing reports through closeCallback and
 * then removes the layer.
 */
#include "game/home/room/ShowBoxBonusLayer.h"

#include <cmath>

#include "engine/action/Actions.h"
#include "engine/core/Text.h"
#include "engine/render/ColorLayer.h"
#include "game/app/SoundManager.h"
#include "game/ui/Labels.h"
#include "game/ui/Layout.h"
#include "game/ui/SpriteUtil.h"
#include "game/ui/UIAnimationLoader.h"

namespace game {
namespace {

// The box opens at 1.25 s, the icons appear at 2.09 s and have settled by 2.51 s, and touches
// close the layer from 2.6 s.
constexpr float kOpenTime = 1.25f;
constexpr float kRewardsTime = 2.09f;
constexpr float kReadyTime = 2.6f;
constexpr int kLongestRow = 3;

Sprite* picture(const std::string& name) { return frameSprite("BuildMainLayer/Bonus/" + name + ".png"); }

// The node stays invisible until showSelf in its sequence, and the tiny scale is where its growth
// begins.
void startHidden(Node* node) {
    node->setVisible(false);
    node->setScale(0.001f);
}

}  // namespace

bool ShowBoxBonusLayer::init(const CfgList<RewardCfg>& shown) {
    rewards = shown;
    initUI();
    listenToTouches();
    listenToKeys();
    return true;
}

void ShowBoxBonusLayer::initUI() {
    addChild(make<ColorLayer>(Color(0, 0, 0, 204)));
    addCaptions();
    addBox();
    const int count = static_cast<int>(rewards.size());
    for (int i = 0; i < count; ++i)
        addReward(*rewards[i], getContentCenter() + px(count <= kLongestRow ? offsetInRow(i, count, 420) : 0, 0));
    isAnimating = true;
    runAction(after(kReadyTime, [this] { isAnimating = false; }));
}

void ShowBoxBonusLayer::addCaptions() {
    const Vec2 middle = getContentCenter();
    Node* banner = addChildAt(picture("pic_hengfu"), middle + Vec2(0, (middle.y + px(100)) / 2));
    const TextLook title{.size = pxByLanguage(120, {{Lang::Arabic, 100}}),
                         .color = Color(253, 246, 50),
                         .outline = {{Color(118, 34, 12), std::trunc(px(5))}},
                         .fitWidth = px(960)};
    banner->addChildAt(localizedLabel("ShowBoxBonusLayer-title", title), centeredIn(banner, px(268)));

    const TextLook hint{.size = pxByLanguage(80, {{Lang::Thai, 100}}), .color = kWhite, .fitWidth = px(1500)};
    addChildAt(localizedLabel("GameLayer-skip", hint), {middle.x, (middle.y - px(400)) / 2});
}

void ShowBoxBonusLayer::addBox() {
    Armature* box =
        addChildAt(UIAnimationLoader::sharedInstance()->getArmature(UIAnimationID::BuildGiftOpen), getContentCenter());
    // The rewards do not depend on the box, so they still appear without it.
    if (!box) return;
    const std::string size = rewards.size() == 1 ? "Small" : "Big";
    box->play(size + "Show", false);
    // Start and end are the same point, so the box leaps 600 px up and lands where it was.
    box->runAction(easeSineIn(jumpTo(0.5f, getContentCenter(), px(600))));
    // The delay runs on the box itself, so the captured pointer is valid when the action fires.
    box->runAction(after(kOpenTime, [box, size] {
        SoundManager::playEffect(SoundEffect::GiftBoxOpenNew);
        box->play(size + "Open", false);
    }));
}

void ShowBoxBonusLayer::addReward(const RewardCfg& reward, Vec2 place) {
    Node* icon = addChildAt(picture(std::to_string(static_cast<int>(reward.getType()))), getContentCenter());
    if (reward.getType() != RewardType::Coins)
        icon->addChildAt(picture("item_bg"), icon->getContentCenter(), -1)->setName("BG");
    startHidden(icon);
    // The icon starts at the centre, over the box, and flies to its place while it grows. Its
    // amount waits 0.4 s longer at the final place.
    icon->runAction(
        sequence(delay(kRewardsTime), showSelf(),
                 together(easeSineIn(moveTo(0.25f, place)), sequence(scaleTo(0.25f, 1.3f), scaleTo(0.17f, 1)))));
    // The map holds one icon for each type, so a second reward of the same type replaces the entry
    // of the first.
    rewardIcons[reward.getType()] = icon;

    const TextLook look{
        .size = px(90), .color = Color(252, 241, 20), .outline = {{Color(194, 106, 12), std::trunc(px(5))}}};
    Node* amount = addChildAt(numberLabel(amountText(reward.getType(), reward.getCount()), look), place + px(0, -338));
    amount->setName("Num");
    startHidden(amount);
    amount->runAction(sequence(delay(kRewardsTime + 0.4f), showSelf(), easeSineOut(scaleTo(0.2f, 1.1f)),
                               easeSineIn(scaleTo(0.2f, 1))));
}

// Gives a plain count except for unlimited lives, which are counted in minutes: 59 gives 59m, 60
// gives 1h and 90 gives 1h30m.
std::string ShowBoxBonusLayer::amountText(RewardType type, int count) {
    if (type != RewardType::UnlimitedLives) return format("x%d", count);
    if (count < 60) return format("%dm", count);
    // The last three minutes of an hour count as the whole.
    const int hours = (count + 3) / 60;
    // Rounding up can make this negative: 117 gives 2 hours and -3 minutes, shown as 2h, while 116
    // gives 1h56m.
    const int minutes = count - 60 * hours;
    return minutes < 1 ? format("%dh", hours) : format("%dh%dm", hours, minutes);
}

bool ShowBoxBonusLayer::onTouchBegan(const Touch&) {
    if (!isAnimating) close();
    // The touch is claimed even while the animation runs and nothing closes.
    return true;
}

void ShowBoxBonusLayer::onKeyReleased(KeyEvent& event) {
    if (!event.isBack()) return;
    event.consume();
    close();
}

void ShowBoxBonusLayer::close() {
    // The callback is taken out before it is called, so it runs once even if close is called again
    // before the layer is gone.
    if (const auto closed = std::exchange(closeCallback, nullptr)) closed();
    runAction(removeSelf());
}

}  // namespace game
