/*
 * Takes a modal dialog through showing and dismissing. A request first passes beginShow or
 * beginDismiss, which set a flag that makes further requests return early. The container and the
 * shadow then animate side by side, while an action on the dialog itself waits for the time that
 * animateIn or animateOut returned and ends the phase. didShow and didDismiss clear the flag and
 * restore the menu. Pushing and popping combine both, one dialog entering the parent that the
 * other leaves. init has to run first, since showing and dismissing use the container and the menu
 * unchecked.
 */
#include "vantrel2d/ui/VLAlertBase.h"

#include "engine/action/Actions.h"
#include "engine/render/ColorLayer.h"
#include "engine/scene/Director.h"
#include "vantrel2d/service/VLResValues.h"
#include "vantrel2d/ui/VLActions.h"

namespace vantrel2d {
namespace {

using Animation = VLAlertBase::Animation;

constexpr int kMenuZOrder = 10;

Vec2 dropBounce() { return {0, px(40, VLResolutionType::R480x800)}; }

/// A small step outwards, on the side where the dialog comes in or leaves.
Vec2 slideSwing(Animation how) {
    return {px(how == Animation::SlideLeft ? -15.0f : 15.0f, VLResolutionType::R480x800), 0};
}

/// Backs up by the swing, crosses over to a swing beyond the end, and settles.
Action* slide(Vec2 from, Vec2 to, Vec2 backwards) {
    // The steps add up to 0.1 + 0.25 + 0.15 = 0.5 s, which animateIn and animateOut return for a
    // slide, so these times have to change together.
    return sequence(moveTo(0.1f, from + backwards), easeSineInOut(moveTo(0.25f, to - backwards)), moveTo(0.15f, to));
}

// Relies on the order of the enum: None and values outside the range count as not animated.
bool isAnimated(Animation how) { return how >= Animation::Pop && how <= Animation::SlideRight; }

}  // namespace

bool VLAlertBase::init() {
    if (containerNode) return true;
    enableTouch();
    shadowLayer = addChild(make<ColorLayer>(kTransparent));

    containerNode = addChild(make<Node>());
    containerNode->place(Anchor::Center, restingPosition());
    containerNode->setCascadeOpacity(true);
    if ((bgNode = getBGNode())) {
        containerNode->setContentSize(bgNode->getScaledSize());
        bgNode->place(Anchor::Center, containerNode->getContentCenter());
        containerNode->addChild(bgNode);
    }
    alertMenu = containerNode->addChild(make<Menu>(), kMenuZOrder);
    containerNode->setScale(alertContainerScale());
    return true;
}

Vec2 VLAlertBase::restingPosition() { return winCenter() + alertOffset(); }

Vec2 VLAlertBase::positionAboveWindow() {
    // Half the container's height above the top edge puts it just out of sight: at scale 1, a
    // container 200 high in a window 800 high is centred at 900 and covers 800 to 1000.
    return {restingPosition().x, winSize().height + containerNode->getHeight() / 2};
}

void VLAlertBase::suspendMenu() {
    // Saved first, so that a menu its owner had turned off stays off after the animation.
    savedMenuEnabled = alertMenu->isEnabled();
    alertMenu->setEnabled(false);
}

// Showing

bool VLAlertBase::beginShow(const Node* node) {
    if (!node || isAnimating()) return false;
    showing = true;
    suspendMenu();
    // The flag is already set here, so a request made to this dialog by the callback is ignored. A
    // copy is called, which lets the callback replace the member while it runs.
    AlertCallback{willShowCallback}(this);
    return true;
}

void VLAlertBase::showInNode(Node* node, Animation how) {
    if (!beginShow(node)) return;
    containerNode->stopAllActions();
    // A Pop dismissal leaves the container faded out, so a dialog that is shown again needs its
    // opacity back.
    containerNode->setOpacity(255);

    if (isAnimated(how)) {
        const float seconds = animateIn(how);
        fadeShadowIn(seconds);
        enterNode(node);
        // The wait runs on the dialog and not on the container, so stopping the container's
        // actions does not lose the call that ends the phase.
        runAction(after(seconds, [this] { didShow(); }));
        return;
    }
    if (shadowLayer) shadowLayer->setOpacity(shadowTarget());
    containerNode->setScale(alertContainerScale());
    enterNode(node);
    didShow();
}

float VLAlertBase::animateIn(Animation how) {
    const Vec2 rest = restingPosition();
    if (how == Animation::Pop) {
        containerNode->setScale(0);
        containerNode->runAction(VLActionCommon::scaleUp(alertContainerScale()));
        // The scaling takes 0.4 s; the menu stays off for 0.1 s more.
        return 0.5f;
    }
    if (how == Animation::Drop) {
        containerNode->setPosition(positionAboveWindow());
        containerNode->runAction(sequence(easeSineIn(moveTo(0.25f, rest)),
                                          easeSineInOut(moveTo(0.15f, rest + dropBounce())),
                                          easeSineOut(moveTo(0.15f, rest))));
        return 0.55f;
    }
    const float side = how == Animation::SlideLeft ? -winSize().width : winSize().width;
    // Starts fully outside: with a window 480 wide and a container 400 wide, SlideLeft gives 200 -
    // 480 = -280, covering -480 to -80, and SlideRight gives 680, covering 480 to 880.
    const Vec2 start{containerNode->getWidth() / 2 + side, rest.y};
    containerNode->setPosition(start);
    containerNode->runAction(slide(start, rest, slideSwing(how)));
    return 0.5f;
}

void VLAlertBase::enterNode(Node* node) {
    setPosition(0, 0);
    node->addChild(this, alertZorder());
}

void VLAlertBase::fadeShadowIn(float seconds) {
    if (!shadowLayer) return;
    shadowLayer->stopAllActions();
    shadowLayer->setOpacity(0);
    shadowLayer->runAction(fadeTo(seconds, shadowTarget()));
}

void VLAlertBase::didShow() {
    showing = false;
    alertMenu->setEnabled(savedMenuEnabled);
    AlertCallback{didShowCallback}(this);
}

// Dismissing

bool VLAlertBase::beginDismiss() {
    if (isAnimating()) return false;
    dismissing = true;
    suspendMenu();
    AlertCallback{willDismissCallback}(this);
    return true;
}

void VLAlertBase::dismiss(Animation how) {
    if (!beginDismiss()) return;
    if (!isAnimated(how)) return didDismiss();
    fadeShadowOut(how == Animation::Pop ? 0.3f : 0.4f);
    runAction(after(animateOut(how), [this] { didDismiss(); }));
}

float VLAlertBase::animateOut(Animation how) {
    if (how == Animation::Pop) {
        const float size = alertContainerScale();
        containerNode->runAction(
            sequence(scaleTo(0.2f, 1.1f * size), together(fadeOut(0.1f), scaleTo(0.1f, 0.8f * size))));
        return 0.3f;
    }
    if (how == Animation::Drop) {
        containerNode->runAction(sequence(easeSineOut(moveTo(0.15f, restingPosition() - dropBounce())),
                                          easeSineIn(moveTo(0.25f, positionAboveWindow()))));
        // The movement and the shadow's fade both end after 0.4 s, and the dialog leaves its
        // parent 0.1 s later.
        return 0.5f;
    }
    const float side = how == Animation::SlideLeft ? -winSize().width : winSize().width;
    const Vec2 end = getContentCenter() + Vec2{side, alertOffset().y};
    // The swing points outwards and is negated here, so a dialog leaving to the left first backs
    // up to the right and then overshoots its end to the left.
    containerNode->runAction(slide(containerNode->getPosition(), end, -slideSwing(how)));
    return 0.5f;
}

void VLAlertBase::fadeShadowOut(float seconds) {
    if (!shadowLayer) return;
    shadowLayer->stopAllActions();
    shadowLayer->runAction(fadeOut(seconds));
}

void VLAlertBase::didDismiss() {
    // Leaving the parent may drop the last reference, and the members are still needed after that.
    const RefPtr self(this);
    alertMenu->setEnabled(savedMenuEnabled);
    removeFromParent(!pushedBack);
    AlertCallback{didDismissCallback}(this);
    dismissing = false;
}

// Stacking

void VLAlertBase::pushAlertWith(VLAlertBase* next, Animation coming, Animation going) {
    // Read before the dismissal, as is the flag set: without animation, dismiss runs didDismiss at
    // once, which tests pushedBack and takes this dialog off its parent.
    Node* node = getParent();
    if (!next || !node || isAnimating()) return;
    pushedBack = true;
    dismiss(going);
    next->setParentAlert(this);
    next->showInNode(node, coming);
}

void VLAlertBase::popAlertTo(VLAlertBase* waiting, Animation coming, Animation going) {
    if (isAnimating()) return;
    if (waiting) {
        waiting->pushedBack = false;
        // The waiting dialog enters before this one is dismissed, while getParent still has a node
        // to give.
        waiting->showInNode(getParent(), coming);
    }
    dismiss(going);
}

}  // namespace vantrel2d
