/*
 * Carries a dialog from building to closing: its counters, its transitions, its place in a stack
 * and its answers to input and events. The pop is played here, while the other animations are left
 * to VLAlertBase. Showing, dismissing and going back do nothing while isAnimating, so that
 * transitions do not overlap. The back key and a tap outside both end in closeAction, and both
 * respect a menu that is turned off, as it is during a video. Listening to video and purchase
 * events lasts from onEnter to onExit.
 */
#include "game/ui/AlertBase.h"

#include <algorithm>

#include "engine/action/Actions.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "game/app/SoundManager.h"
#include "game/platform/AdManager.h"
#include "game/platform/IAPProduct.h"
#include "game/platform/IAPTransaction.h"
#include "game/ui/DeviceUtil.h"
#include "game/ui/MainCounters.h"
#include "vantrel2d/service/VLResolutionManager.h"

namespace game {
namespace {

using Animation = VLAlertBase::Animation;

constexpr int kCountersZOrder = 11;
/// A finger that moves this far is not tapping.
constexpr float kTapTolerance = 5;
constexpr float kVideoPatience = 5;

/// The side on which a waiting dialog is kept, and the one from which the next comes.
Animation behind() { return byDirection(Animation::SlideLeft, Animation::SlideRight); }
Animation ahead() { return byDirection(Animation::SlideRight, Animation::SlideLeft); }

void announce(const char* eventName) { VLEventCenter::sharedInstance()->postEvent(eventName); }

// Drops the counter from 400 above its rest to 30 below it, then lets it spring back, in 0.28 s
// altogether.
void slideIn(Node* counter, Vec2 rest) {
    counter->stopAllActions();
    counter->setPosition(rest + px(0, 400));
    counter->runAction(sequence(easeSineIn(moveTo(0.2f, rest - px(0, 30))), easeSineOut(moveTo(0.08f, rest))));
}

void slideOut(Node* counter, Vec2 rest) {
    counter->stopAllActions();
    // A slide in may have been cut short, so the way out is made to start from the resting place.
    counter->setPosition(rest);
    counter->runAction(easeBackIn(moveTo(0.3f, rest + px(0, 680))));
}

}  // namespace

AlertBase::~AlertBase() {
    if (!backgroundFile.empty()) textures().remove(backgroundFile);
}

bool AlertBase::init() {
    // The container exists once the first call has built it, so a repeated call stops here and
    // adds no second set of counters.
    if (containerNode) return true;
    if (!VLAlertBase::init()) return false;
    setAnimation(Animation::Pop);
    addCounters();
    // The box is taken once, here. A dialog that later moves or enlarges its container, or adds
    // parts outside it, has to update keptRects itself.
    if (closeOnTapOutside) keptRects.push_back(containerNode->getBoundingBox());
    return true;
}

float AlertBase::alertContainerScale() { return DeviceUtil::getAlertScaleForPad(); }

AlertBase* AlertBase::shownIn(const Node* node) {
    const std::vector<AlertBase*> dialogs = node->getChildren<AlertBase>();
    return dialogs.empty() ? nullptr : dialogs.back();
}

// True means that a dialog was there to take the key, not that it acted on it: onKeyReleased may
// ignore the key.
bool AlertBase::forwardKey(const Node* node, KeyEvent& event) {
    AlertBase* dialog = shownIn(node);
    if (dialog) dialog->onKeyReleased(event);
    return dialog != nullptr;
}

// Counters

void AlertBase::addCounters() {
    // The menu hangs on the dialog and not on the container, so the counters do not scale or fade
    // with the pop and slide on their own.
    Menu* menu = addChild(make<Menu>(), kCountersZOrder);
    if (showCoinItem)
        coinItem = menu->addChildAt(make<MainCoinItem>([this] { coinMenuItemAction(); }), getCoinMenuItemPos());
    if (showLiveItem)
        liveItem = menu->addChildAt(make<MainLiveItem>([this] { liveMenuItemAction(); }), getLiveMenuItemPos());
    for (MenuItem* counter : menu->getChildren<MenuItem>()) counter->setEnabled(false);
}

Vec2 AlertBase::getCoinMenuItemPos() { return counterPosition(px(310)); }

// Beside the coins the lives stand at 860; alone they take the place of the coins at 310.
Vec2 AlertBase::getLiveMenuItemPos() { return counterPosition(px(showCoinItem ? 860 : 310)); }

Vec2 AlertBase::counterPosition(float fromSide) const {
    // Reading from the left, x is the left safe edge plus the distance. Reading from the right it
    // is counted back from the other side: a width of 1000, a safe edge of 40 and a distance of
    // 310 give 650.
    return {byDirection(VLResolutionManager::getSafeLeftEdge() + fromSide,
                        winSize().width - VLResolutionManager::getSafeRightEdge() - fromSide),
            winSize().height - VLResolutionManager::getSafeTopEdge() - px(146) + riseIntoCutOut()};
}

void AlertBase::slideCountersIn() {
    if (coinItem) slideIn(coinItem, getCoinMenuItemPos());
    if (liveItem) slideIn(liveItem, getLiveMenuItemPos());
}

void AlertBase::slideCountersOut() {
    if (coinItem) slideOut(coinItem, getCoinMenuItemPos());
    if (liveItem) slideOut(liveItem, getLiveMenuItemPos());
}

// Coming and going

void AlertBase::showInNode(Node* node, Animation how) {
    if (!node || isAnimating()) return;
    SoundManager::playEffect(SoundEffect::PopupClick);
    if (how == Animation::Pop)
        popIn(node);
    else
        VLAlertBase::showInNode(node, how);
    setTag(alertTag());
    slideCountersIn();
    announce(kEventAlertWillShow);
}

void AlertBase::popIn(Node* node) {
    if (!beginShow(node)) return;
    fadeShadowIn(0.1f);
    const float size = alertContainerScale();
    containerNode->stopAllActions();
    containerNode->setOpacity(0);
    containerNode->setScale(0.5f);
    containerNode->runAction(fadeIn(0.1f));
    // With a container scale of 0.8 the dialog grows from 0.5 to 0.824 and settles at 0.8. The
    // factor 1.03 is applied to the container's scale, so the overshoot looks alike on each
    // screen.
    containerNode->runAction(sequence(easeSineOut(scaleTo(0.18f, 1.03f * size)), easeBackOut(scaleTo(0.18f, size))));
    enterNode(node);
    // The two scalings take 0.36 s, so didShow comes just after the container has settled.
    runAction(after(0.38f, [this] { didShow(); }));
}

void AlertBase::dismiss(Animation how) {
    if (isAnimating()) return;
    if (how == Animation::Pop)
        popOut();
    else
        VLAlertBase::dismiss(how);
    slideCountersOut();
    announce(kEventAlertWillDismiss);
}

void AlertBase::popOut() {
    if (!beginDismiss()) return;
    fadeShadowOut(0.15f);
    const float size = alertContainerScale();
    // This takes 0.18 s, and didDismiss below waits for 0.2 s, so the dialog does not go before it
    // has faded.
    containerNode->runAction(
        sequence(scaleTo(0.1f, 1.03f * size), together(fadeOut(0.08f), scaleTo(0.08f, 0.75f * size))));
    runAction(after(0.2f, [this, size] {
        // A dialog that was only pushed back may return by a slide, which keeps the scale that it finds.
        containerNode->setScale(size);
        didDismiss();
    }));
}

// Stacking

void AlertBase::pushAlert(VLAlertBase* next) { pushAlertWith(next, ahead(), behind()); }

void AlertBase::pushAlert(VLAlertBase* next, Animation showAnimation, Animation dismissAnimation) {
    pushAlertWith(next, showAnimation, dismissAnimation);
}

void AlertBase::popAlert() { popTo(getParentAlert()); }

void AlertBase::popToGrandParentAlert() {
    if (getParentAlert() && getParentAlert()->getParentAlert()) popTo(getParentAlert()->getParentAlert());
}

// Reverses a push: read from the left, the waiting dialog returns from the left while this one
// leaves to the right. The event is announced here because the waiting dialog does not come in
// through showInNode.
void AlertBase::popTo(VLAlertBase* waiting) {
    if (isAnimating()) return;
    popAlertTo(dynamic_cast<AlertBase*>(waiting), behind(), ahead());
    announce(kEventAlertWillShow);
}

// Closing

void AlertBase::closeAction() {
    SoundManager::playButtonEffect();
    leave();
}

void AlertBase::leave() {
    if (getParentAlert())
        popAlert();
    else
        dismiss();
}

void AlertBase::onKeyReleased(KeyEvent& event) {
    if (event.isBack() && closeOnBackKey && alertMenu->isEnabled()) closeAction();
}

// An empty list keeps nothing. That is the case at first when closeOnTapOutside is off, so
// onTouchEnded has to test that flag as well.
bool AlertBase::isKept(Vec2 point) const {
    return std::ranges::any_of(keptRects, [point](const Rect& kept) { return kept.contains(point); });
}

bool AlertBase::onTouchBegan(const Touch& touch) {
    tappingOutside = !isKept(touch.location);
    return true;
}

void AlertBase::onTouchMoved(const Touch& touch) {
    // The flag is not set again when the finger returns, so a drag that ends where it began is
    // still no tap.
    if (touch.location.distance(touch.startLocation) >= kTapTolerance) tappingOutside = false;
}

void AlertBase::onTouchEnded(const Touch& touch) {
    // A tap has to begin and end outside the kept places. The exchange also clears the flag for
    // the next touch.
    const bool tapped = std::exchange(tappingOutside, false) && !isKept(touch.location);
    if (tapped && closeOnTapOutside && alertMenu->isEnabled()) closeAction();
}

void AlertBase::onTouchCancelled(const Touch&) { tappingOutside = false; }

// Videos and purchases

void AlertBase::onEnter() {
    if (listenVideoAds) {
        // The hook is a pointer to a virtual method, so the call reaches the override of the
        // derived dialog.
        const auto answer = [this](const char* eventName, void (AlertBase::*hook)(VLEvent*)) {
            listenLater(this, eventName, videoEventDelay, [this, hook](VLEvent* event) { (this->*hook)(event); });
        };
        answer(kAdVideoCallbackEventCompleted, &AlertBase::videoAdsDidCompleted);
        answer(kAdVideoCallbackEventDidCache, &AlertBase::videoAdsDidCache);
        answer(kAdVideoCallbackEventDidDismiss, &AlertBase::videoAdsDidDismiss);
        answer(kAdVideoCallbackEventDidShowFailed, &AlertBase::videoAdsShowFailed);
    }
    if (listenPurchases) {
        listenLater(this, kIAPCallbackEventPurchaseCompleted, 0,
                    [this](VLEvent* event) { showBuySuccess(event->getUserData<IAPTransaction>()); });
        listenLater(this, kIAPCallbackEventPurchaseFailed, 0,
                    [this](VLEvent* event) { showBuyFail(event->getUserData<IAPProduct>()); });
    }
}

// Ends everything registered for this dialog, including what derived classes added in their
// onEnter. The callbacks hold a bare this, so an override that left out this call would leave them
// registered.
void AlertBase::onExit() { stopListening(this); }

bool AlertBase::watchVideo() {
    if (!AdManager::showAdVideo(true)) return false;
    disableMenuForVideoAd();
    // Has to come after disableMenuForVideoAd, which stops actions with this tag and would cancel
    // the timer at once.
    runAction(after(kVideoPatience, [this] { enableMenuForVideoAd(); }), kTouchActionTag);
    return true;
}

void AlertBase::enableMenuForVideoAd() {
    // A late event must not wake the buttons of a dialog that is on its way out, or be undone when it has come in.
    if (isAnimating())
        savedMenuEnabled = true;
    else
        alertMenu->setEnabled(true);
    // Without this, the timer of an answered video could turn the menu on in the middle of the
    // next one.
    stopAllActionsByTag(kTouchActionTag);
}

void AlertBase::disableMenuForVideoAd() {
    alertMenu->setEnabled(false);
    // Cleared as well, so that a transition still under way does not turn the menu on again when
    // it ends.
    savedMenuEnabled = false;
    stopAllActionsByTag(kTouchActionTag);
}

}  // namespace game
