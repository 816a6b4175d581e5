/*
 * Builds a bar of up to three counters and slides it in and out at the top of the window. The
 * counters are not adjusted in place: a change of layout or language discards them and makes new
 * ones, carrying over the shown coin and silver amounts and the hidden state. Places are computed
 * from an index, so the same arithmetic lays the counters out, brings them back and tells other
 * code where they belong. A check in the scheduled update turns the free-video signs on and off.
 */
#include "game/home/widgets/TopInfoNode.h"

#include "engine/action/Actions.h"
#include "engine/scene/Director.h"
#include "game/data/player/DataManager.h"
#include "game/data/player/UserData.h"
#include "game/home/HomeLayout.h"
#include "game/platform/AdManager.h"
#include "game/ui/AutoLocalizeLabel.h"
#include "game/ui/DeviceUtil.h"
#include "game/ui/Events.h"
#include "game/ui/Layout.h"
#include "game/ui/ShineSprite.h"
#include "game/ui/SpriteUtil.h"
#include "game/ui/UIAnimationLoader.h"
#include "vantrel2d/service/VLResolutionManager.h"

namespace game {
namespace {

/// In layout units, from the corner in which reading starts.
struct BarLayout {
    float firstItemOffset;
    float itemSpacing;
    float topOffset;
};

constexpr BarLayout kShortLayout{310, 450, 146};
constexpr BarLayout kShortPadLayout{270, 428, 146};
// With these numbers the places lie 350, 853 and 1356 units along, the last being 350 + 503 * 2.
constexpr BarLayout kLongLayout{350, 503, 136};

constexpr float kPadScale = 0.85f;

Action* slideTo(Vec2 place) { return easeSineIn(moveTo(0.3f, place)); }

/// The icons take turns to shine.
void shineAfter(MainCounterItem* counter, float seconds) {
    ShineSprite* icon = counter->getIcon();
    icon->stopShine();
    // The wait runs on the icon itself, so the captured pointer is not used once the icon has
    // gone.
    icon->runAction(after(seconds, [icon] { icon->startShine(); }));
}

void addTwinkle(MainCounterItem* counter) {
    Node* twinkle = counter->addPart(frameSprite("TopInfoNode/bling.png"), {40, 100});
    twinkle->setOpacity(0);
    twinkle->runAction(repeatForever(rotateBy(3, 180)));
    // One round takes 3.5 + 0.7 + 0.7 = 4.9 seconds. The turning is an action of its own, so it
    // goes on while the picture is unseen.
    twinkle->runAction(repeatForever(delay(3.5f), fadeIn(0.7f), fadeOut(0.7f)));
}

/// Marks a counter as a way into a shop. Returns the hidden sign of a free video there, or null.
Node* addShopSigns(MainCounterItem* counter) {
    // The plus is added even if the reminder cannot be made; null then tells `update` that there
    // is no sign to switch.
    counter->addPart(frameSprite("TopInfoNode/btn_plus.png"), {72, 15});
    Armature* reminder = UIAnimationLoader::sharedInstance()->getArmature(UIAnimationID::LivesVideoReminder);
    if (!reminder) return nullptr;
    reminder->play("Normal");
    reminder->setVisible(false);
    return counter->addPart(reminder, {325, byDirection(121.f, 118.f)});
}

bool hasVideoForLives(UserData& user) {
    // All four conditions must hold, so with even one life left the sign stays off.
    return user.getLives() <= 0 && !user.getTodayReddotPressedWatchVideoForLives() &&
           user.getTodayWatchVideoForLivesRemainTimes() >= 1 && AdManager::isAdVideoCached();
}

bool hasVideoForCoins(UserData& user) {
    // The number of coins owned plays no part, but a cooling time that is still running keeps the
    // sign off.
    return !user.getTodayReddotPressedWatchVideoForCoins() && user.getTodayWatchVideoForCoinsRemainTimes() >= 1 &&
           user.getWatchVideoForCoinsCoolTime() <= 0 && AdManager::isAdVideoCached();
}

}  // namespace

bool TopInfoNode::init(MenuCallback onCoins, MenuCallback onLives, MenuCallback onHelp, bool shortLayout) {
    coinCallback = std::move(onCoins);
    livesCallback = std::move(onLives);
    helpCallback = std::move(onHelp);
    isShort = shortLayout;
    topMenu = addChild(make<Menu>());
    // Reads the callbacks and `isShort`, so those have to be set first.
    addCounters();
    scheduleUpdate();
    return true;
}

void TopInfoNode::refresh() {
    // These references keep the old counters alive through `removeAllChildren`, so that their
    // shown amounts can be read once the new ones exist.
    const RefPtr<MainAmountItem> oldCoins = coinItem, oldSilver = silverItem;
    topMenu->removeAllChildren();
    addCounters();
    if (coinItem && oldCoins) coinItem->showAmount(oldCoins->getShownAmount());
    if (silverItem && oldSilver) silverItem->showAmount(oldSilver->getShownAmount());
    // New counters are put at their shown places, so a hidden bar has to be moved away again at
    // once, without a slide.
    if (!isShow) hide(false);
}

void TopInfoNode::setIsShort(bool value) {
    isShort = value;
    refresh();
}

void TopInfoNode::addCounters() {
    const CounterBar bar = isShort ? CounterBar::Short : CounterBar::Long;
    // The old signs went with their counters. Without this, a counter that cannot be rebuilt would
    // leave `update` a stale pointer.
    livesReddot = coinReddot = nullptr;
    // The callbacks are passed without a move, because the next `refresh` needs them again.
    if ((livesItem = make<MainLiveItem>(livesCallback, bar))) {
        livesItem->setName("lives");
        livesReddot = addShopSigns(livesItem);
        shineAfter(livesItem, 0);
    }
    if ((coinItem = make<MainCoinItem>(coinCallback, bar))) {
        coinItem->setName("coins");
        addTwinkle(coinItem);
        coinReddot = addShopSigns(coinItem);
        // The shining starts with the lives at once, then the silver after 1.4 seconds and the
        // coins after 3.
        shineAfter(coinItem, 3);
    }
    if ((silverItem = make<MainSilverItem>(helpCallback, bar))) {
        silverItem->setName("silver");
        shineAfter(silverItem, 1.4f);
    }

    // Each is in front of the next, over whose icon its reminder reaches. One whose art is missing is left out.
    for (int index = 0; MainCounterItem * counter : counters()) {
        if (counter) {
            counter->setRestingScale(DeviceUtil::isScaleForPad() ? kPadScale : 1);
            topMenu->addChildAt(counter, placeOf(index), -index);
        }
        // Counted for a missing counter too, so the others keep their places: without coins, the
        // silver still stands at index 2.
        ++index;
    }
}

std::array<MainCounterItem*, 3> TopInfoNode::counters() const { return {livesItem, coinItem, silverItem}; }

Vec2 TopInfoNode::placeOf(int index) const {
    const BarLayout& layout = !isShort ? kLongLayout : DeviceUtil::isScaleForPad() ? kShortPadLayout : kShortLayout;
    const float cutOut = byDirection(VLResolutionManager::getSafeLeftEdge(), VLResolutionManager::getSafeRightEdge());
    // In the short layout the silver is 310 + 450 * 2 = 1210 units along. `px` converts the layout
    // units; the safe edge is added as it comes.
    return mirroredIn(winSize().width, {cutOut + px(layout.firstItemOffset + layout.itemSpacing * index),
                                        homeTopEdge() - px(layout.topOffset)});
}

Vec2 TopInfoNode::iconPlaceOf(int index) const {
    const MainCounterItem* counter = counters()[index];
    if (!counter) return toWorld(placeOf(index));
    // Built from the shown place and the origin scale rather than the present ones, so a slide or
    // a hidden bar does not change the answer. At a scale of 0.85, an icon 100 from the middle
    // counts as 85.
    const Vec2 fromMiddle = counter->getIcon()->getPosition() - counter->getContentCenter();
    return toWorld(placeOf(index) + fromMiddle * counter->getOriginScale());
}

void TopInfoNode::show() {
    if (isShow) return;
    isShow = true;
    for (int index = 0; MainCounterItem * counter : counters()) {
        if (counter) {
            // Ends a slide out that is still under way, which would otherwise work against the new
            // one.
            counter->stopAllActions();
            counter->runAction(slideTo(placeOf(index)));
            counter->setEnabled(true);
        }
        ++index;
    }
}

void TopInfoNode::hide(bool animated) {
    // Only the animated call is dropped when the bar is already hidden. `refresh` relies on the
    // other one to move counters it has just built.
    if (animated && !isShow) return;
    isShow = false;
    for (MainCounterItem* counter : counters()) {
        if (!counter) continue;
        const Vec2 away{counter->getPositionX(), winSize().height + counter->getHeight()};
        counter->stopAllActions();
        // The stop above may have cut a change of scale off halfway.
        counter->setScale(counter->getOriginScale());
        counter->setEnabled(false);
        if (animated)
            counter->runAction(slideTo(away));
        else
            counter->setPosition(away);
    }
}

void TopInfoNode::onEnter() {
    listenLater(this, kNotificationChangeLanguage, 0, [this] { refresh(); });
}

void TopInfoNode::onExit() { stopListening(this); }

void TopInfoNode::update(float) {
    UserData& user = *DataManager::currentUser();
    if (livesReddot) livesReddot->setVisible(isShort && hasVideoForLives(user));
    if (coinReddot) coinReddot->setVisible(isShort && hasVideoForCoins(user));
}

}  // namespace game
