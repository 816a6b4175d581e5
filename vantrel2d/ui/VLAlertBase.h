#pragma once

#include "engine/scene/Layer.h"
#include "engine/scene/Menu.h"
#include "vantrel2d/ui/VLSpriteFrameLoader.h"

namespace engine {
class ColorLayer;
}

namespace vantrel2d {

/// A modal dialog: a shadow over the scene and a centred container. It swallows all touches, animates itself in and
/// out, and can give way to another dialog and come back. While it animates, its menu is off and it ignores requests.
class VLAlertBase : public Layer {
public:
    enum class Animation { None = 0, Pop = 1, Drop = 2, SlideLeft = 3, SlideRight = 4 };
    /// `[] {}` or `[](VLAlertBase* alert) {}`
    using AlertCallback = Callback<VLAlertBase*>;

    AlertCallback willShowCallback;
    AlertCallback willDismissCallback;
    AlertCallback didShowCallback;
    /// Runs after the dialog has left its parent, also when it was only pushed back.
    AlertCallback didDismissCallback;

    /// Builds the shadow, the container, the background and the menu. A second call adds nothing.
    bool init();

    virtual void showInNode(Node* node) { showInNode(node, animation); }
    virtual void showInNode(Node* node, Animation how);
    virtual void dismiss() { dismiss(animation); }
    virtual void dismiss(Animation how);
    /// Slides this dialog away, keeping it as it is, and shows another in its place.
    virtual void pushAlert(VLAlertBase* next) { pushAlertWith(next, Animation::SlideRight, Animation::SlideLeft); }
    /// Dismisses this dialog and brings back the one that pushed it, if any.
    virtual void popAlert() { popAlertTo(getParentAlert(), Animation::SlideLeft, Animation::SlideRight); }

    void setAnimation(Animation how) { animation = how; }
    Animation getAnimation() const { return animation; }
    VLAlertBase* getParentAlert() const { return parentAlert; }
    void setParentAlert(VLAlertBase* alert) { parentAlert = alert; }
    Menu* getAlertMenu() const { return alertMenu; }
    Node* getContainerNode() const { return containerNode; }

    bool isShowing() const { return showing; }
    bool isDismissing() const { return dismissing; }
    bool isAnimating() const { return showing || dismissing; }
    /// Whether it waits behind a dialog that it pushed.
    bool isPushedBack() const { return pushedBack; }

    /// Makes the background, which gives the container its size. Asked once, by `init`.
    virtual Node* getBGNode() { return nullptr; }
    /// For derived dialogs, which call these themselves.
    virtual void loadResources() {}
    virtual void unloadResources() {}

    virtual int alertZorder() { return 2000; }
    virtual float alertShadowOpacity() { return 0.7f; }
    virtual float alertContainerScale() { return 1; }
    virtual Vec2 alertOffset() { return {}; }

    /// The ends of the animations.
    virtual void didShow();
    virtual void didDismiss();

    void enableTouch() { listenToTouches(); }
    void disableTouch() { stopListeningToTouches(); }

protected:
    /// What every show and dismiss starts with, for dialogs that bring their own animation: marks the state, turns the
    /// menu off and calls the "will" callback. False when the request has to be ignored.
    bool beginShow(const Node* node);
    bool beginDismiss();
    /// Adds the dialog to the node, at (0, 0) and `alertZorder`.
    void enterNode(Node* node);
    /// Fades the shadow from nothing to `alertShadowOpacity`, and back.
    void fadeShadowIn(float seconds);
    void fadeShadowOut(float seconds);

    /// Pushing and popping with any animations: the first is that of the dialog that comes, the second this one's.
    void pushAlertWith(VLAlertBase* next, Animation coming, Animation going);
    void popAlertTo(VLAlertBase* waiting, Animation coming, Animation going);

    ColorLayer* shadowLayer = nullptr;
    Node* containerNode = nullptr;
    Node* bgNode = nullptr;
    Menu* alertMenu = nullptr;
    VLSpriteFrameLoader spriteFrameLoader;

    bool showing = false;
    bool dismissing = false;
    bool pushedBack = false;
    /// What the menu's state goes back to when the animation ends.
    bool savedMenuEnabled = true;

private:
    void suspendMenu();
    int shadowTarget() { return static_cast<int>(alertShadowOpacity() * 255); }
    Vec2 restingPosition();
    Vec2 positionAboveWindow();
    /// These start the container's animation and return how long the dialog waits for it.
    float animateIn(Animation how);
    float animateOut(Animation how);

    Animation animation = Animation::None;
    RefPtr<VLAlertBase> parentAlert;
};

}  // namespace vantrel2d
