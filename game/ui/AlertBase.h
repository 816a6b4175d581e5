#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "game/config/LevelDifficulty.h"
#include "game/ui/Buttons.h"
#include "game/ui/Events.h"
#include "game/ui/Layout.h"
#include "game/ui/Sheets.h"
#include "game/ui/SpriteUtil.h"
#include "game/ui/UIEffects.h"
#include "vantrel2d/ui/VLAlertBase.h"

namespace game {

class IAPProduct;
class IAPTransaction;
class MainCoinItem;
class MainLiveItem;

/// The base of every dialog of the game: its pop, its counters, its ways of closing, and the words in which a layout is
/// written. docs/dialogs.md shows a whole one.
class AlertBase : public VLAlertBase {
public:
    static constexpr const char* kEventAlertWillShow = "kEventAlertWillShow";
    static constexpr const char* kEventAlertWillDismiss = "kEventAlertWillDismiss";
    /// Of the action that turns the menu on again when a video never answers.
    static constexpr int kTouchActionTag = 1001;
    static constexpr int kAlertTag = 1000;

    ~AlertBase() override;
    /// Builds the frame of the dialog as the flags say, and chooses the pop. A second call adds nothing.
    bool init();

    /// The frontmost dialog in a scene's layer, or null.
    static AlertBase* shownIn(const Node* node);
    /// Hands a key to that dialog; false if there is none.
    static bool forwardKey(const Node* node, KeyEvent& event);

    using VLAlertBase::dismiss;
    using VLAlertBase::showInNode;
    void showInNode(Node* node, Animation how) override;
    void dismiss(Animation how) override;
    /// Stacked dialogs slide in the direction of reading.
    void pushAlert(VLAlertBase* next) override;
    virtual void pushAlert(VLAlertBase* next, Animation showAnimation, Animation dismissAnimation);
    void popAlert() override;
    /// Goes back two dialogs; does nothing unless there are two.
    virtual void popToGrandParentAlert();

    /// What the close button, the back key and a tap outside do: a click, then `leave`.
    virtual void closeAction();
    /// Goes back to the dialog that pushed this one, or else just goes.
    void leave();

    virtual void enableMenuForVideoAd();
    virtual void disableMenuForVideoAd();

    virtual int alertTag() { return kAlertTag; }
    float alertContainerScale() override;
    /// Where the counters rest, in the window.
    virtual Vec2 getCoinMenuItemPos();
    virtual Vec2 getLiveMenuItemPos();

    /// An override of `onEnter` or `onExit` calls these. Leaving the stage ends all listening to events.
    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;
    void onKeyReleased(KeyEvent& event) override;

protected:
    // Videos and purchases

    /// Asks for a video, and turns the menu off until `enableMenuForVideoAd` or for 5 s. False if none is shown.
    bool watchVideo();
    /// With `listenVideoAds`, these are called `videoEventDelay` after their events.
    virtual void videoAdsDidCache(VLEvent*) {}
    virtual void videoAdsDidDismiss(VLEvent*) {}
    virtual void videoAdsShowFailed(VLEvent*) {}
    virtual void videoAdsDidCompleted(VLEvent*) {}
    /// With `listenPurchases`, these are called on the step after their events. Either argument may be null.
    virtual void showBuySuccess(IAPTransaction*) {}
    virtual void showBuyFail(IAPProduct*) {}

    /// The place in the window of a counter that is so far from the side on which reading starts.
    Vec2 counterPosition(float fromSide) const;
    /// Called only if the dialog enables its counter.
    virtual void coinMenuItemAction() {}
    virtual void liveMenuItemAction() {}

    // Layout (AlertBaseLayout.cpp). Places are points in the container, from its bottom left.

    /// They are unloaded with the dialog.
    void loadSheets(std::initializer_list<Sheet> sheets);

    /// For `getBGNode`: the usual panel in the colours of a difficulty, lengthened by a factor and mirrored for Arabic.
    static Sprite* makePanel(float heightFactor = 1, LevelDifficulty difficulty = LevelDifficulty::Normal);
    /// For `getBGNode`: a picture that is baked `once`, lengthened at mid-height. It is not mirrored, and it leaves the
    /// texture cache with the dialog.
    Sprite* makeBackground(const std::string& file, float heightFactor = 1);

    /// With x counted from the side on which reading starts.
    Vec2 mirrored(Vec2 point) const { return mirroredIn(containerNode, point); }
    /// At a height, with x counted from the middle in the direction of reading.
    Vec2 centered(float y, float x = 0) const { return centeredIn(containerNode, y, x); }

    template <class T, class... Order>
    T* add(T* node, Vec2 point, Order... zAndTag) {
        return containerNode->addChildAt(node, point, zAndTag...);
    }
    Sprite* addSprite(const std::string& frame, Vec2 point) { return add(frameSprite(frame), point); }
    /// The text of a key. Unless the look gives its room, a long one shrinks to the inside of the panel.
    AutoLocalizeLabel* addLabel(const std::string& key, TextLook look, Vec2 point);
    /// The text of a key on the ribbon of the usual panel, to which it shrinks.
    AutoLocalizeLabel* addTitle(const std::string& key, const LanguageFitNumber& size, float y,
                                LevelDifficulty difficulty = LevelDifficulty::Normal);
    /// The sunken field of the usual panel, in any size.
    Sprite* addField(Size size, Vec2 point, LevelDifficulty difficulty = LevelDifficulty::Normal);

    /// These put a clicking button into the menu: one with any frame, and a shared one with the text of a key.
    ScaleMenuItem* addButton(const std::string& name, const std::string& frame, Vec2 point, MenuCallback action);
    ScaleMenuItem* addButton(const std::string& name, Button kind, const std::string& key,
                             const LanguageFitNumber& size, Vec2 point, MenuCallback action);
    /// Named "close"; it calls `closeAction`.
    ScaleMenuItem* addCloseButton(Vec2 point, LevelDifficulty difficulty = LevelDifficulty::Normal);

    // Set these before `init`.
    bool listenVideoAds = false;
    bool listenPurchases = false;
    bool showCoinItem = false;
    bool showLiveItem = false;
    bool closeOnTapOutside = true;
    bool closeOnBackKey = true;
    float videoEventDelay = kVideoEventDelay;

    MainCoinItem* coinItem = nullptr;
    MainLiveItem* liveItem = nullptr;
    /// Where on the screen a tap does not close the dialog; at first the container.
    std::vector<Rect> keptRects;
    UIEffects effects;

private:
    void addCounters();
    void popIn(Node* node);
    void popOut();
    void slideCountersIn();
    void slideCountersOut();
    void popTo(VLAlertBase* waiting);
    bool isKept(Vec2 point) const;

    std::string backgroundFile;
    /// Whether the touch that is down can still be a tap outside.
    bool tappingOutside = false;
};

}  // namespace game
