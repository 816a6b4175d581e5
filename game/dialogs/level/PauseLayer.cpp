/*
 * Folds a small settings menu out of a corner of the level screen and back, with buttons to leave,
 * for music and for sound. Everything hangs from one point, getSettingItemLocation: the lower
 * piece below it, the tall piece above it and the buttons over both. showAndHide is the one place
 * that flips isShow, and it ignores calls while isAnimating is set, so unfold and fold never
 * overlap. The two sound buttons read and write the shared app settings, and their pictures are
 * chosen from those settings.
 */
#include "game/dialogs/level/PauseLayer.h"

#include "engine/action/Actions.h"
#include "engine/render/ColorLayer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Menu.h"
#include "game/app/SoundManager.h"
#include "game/data/player/AppSettings.h"
#include "game/data/player/DataManager.h"
#include "game/ui/Layout.h"
#include "game/ui/ScaleMenuItem.h"
#include "game/ui/SpriteUtil.h"
#include "vantrel2d/service/VLResValues.h"
#include "vantrel2d/service/VLResolutionManager.h"

namespace game {
namespace {

AppSettings& appSettings() { return *DataManager::sharedAppSettings(); }

const char* musicFrame() {
    return appSettings().getIsBackgroundSoundOn() ? "PauseAlert/btn_music.png" : "PauseAlert/btn_music_off.png";
}

const char* soundFrame() {
    return appSettings().getIsEffectSoundOn() ? "PauseAlert/btn_sound_on.png" : "PauseAlert/btn_sound_off.png";
}

void showFrame(ScaleMenuItem* item, const char* frame) {
    // Both states show the same picture, each with a sprite of its own.
    item->setNormalImage(frameSprite(frame));
    item->setSelectedImage(frameSprite(frame));
}

void popIn(Node* button, float wait) {
    button->setOpacity(0);
    button->setScale(0.0001f);
    // The button becomes visible only after its wait, so buttons given different waits appear one
    // after another.
    button->runAction(sequence(delay(wait), showSelf(), together(fadeIn(0.2f), easeBackOut(scaleTo(0.2f, 1)))));
}

void popOut(Node* button, float wait) {
    button->runAction(sequence(delay(wait), together(fadeOut(0.1f), easeSineIn(scaleTo(0.1f, 0.001f))), hideSelf()));
}

}  // namespace

Vec2 PauseLayer::getSettingItemLocation() {
    const Rect safe = VLResolutionManager::getSafeWinRect();
    // The point lies 111 units in from the right edge of the safe area, or from the left one in a
    // mirrored layout, and 121 above its bottom.
    return {byDirection(safe.maxX() - px(111), safe.minX() + px(111)), safe.minY() + px(121)};
}

bool PauseLayer::init() {
    setIgnoreAnchor(false);
    shadowLayer = addChild(make<ColorLayer>(kTransparent), -1);

    const Vec2 hinge = getSettingItemLocation();
    menuBottom = addChild(frameSprite("PauseAlert/bg_menu_bottom.png"));
    menuBottom->place(Anchor::Top, hinge);
    menuBottom->setVisible(false);
    menuBg = addChild(frameSprite("PauseAlert/bg_menu.png"));
    // One unit below the hinge, so the two pieces overlap and show no gap. Anchored at its bottom,
    // the tall piece grows upwards when its height is scaled.
    menuBg->place(Anchor::Bottom, hinge - Vec2(0, 1));
    menuBg->setVisible(false);

    buildButtons();
    listenToTouches();
    return true;
}

void PauseLayer::buildButtons() {
    // This sprite is made only for its size: the menu's origin goes to the lower left corner of a
    // settings button centred on the hinge, one unit to the right.
    const Size settingsButton = frameSprite("PauseAlert/btn_settings.png")->getContentSize();
    auto* menu = addChildAt(make<Menu>(), getSettingItemLocation() - settingsButton.center() + Vec2(1, 0));
    const auto add = [&](const char* name, const char* frame, const char* pressed, float y, MenuCallback action) {
        auto* item = make<ScaleMenuItem>(frameSprite(frame), frameSprite(pressed), std::move(action));
        item->setName(name);
        item->setVisible(false);
        return menu->addChildAt(item, {menuBottom->getWidth() / 2, px(y, VLResolutionType::R1620x3506)});
    };
    exitItem = add("leave", "PauseAlert/btn_over.png", "PauseAlert/btn_over_off.png", 684, [this] { exitAction(); });
    musicItem = add("music", musicFrame(), musicFrame(), 494, [this] { musicAction(); });
    soundItem = add("sound", soundFrame(), soundFrame(), 304, [this] { soundAction(); });
}

bool PauseLayer::onTouchBegan(const Touch&) {
    // While the menu is folded, touches pass through. While it is open, a touch that gets here
    // folds it and is claimed, even if an animation makes showAndHide ignore it.
    if (!isShow) return false;
    showAndHide();
    return true;
}

void PauseLayer::showAndHide() {
    if (isAnimating) return;
    isAnimating = true;
    isShow = !isShow;
    if (isShow) {
        unfold();
    } else {
        fold();
    }
}

void PauseLayer::unfold() {
    constexpr float kSeconds = 0.45f;
    shadowLayer->runAction(sequence(showSelf(), fadeTo(0.4f, 100)));
    for (Sprite* part : {menuBg, menuBottom}) {
        part->setOpacity(0);
        part->runAction(sequence(showSelf(), fadeIn(kSeconds)));
    }
    menuBg->setScale(1, 0.0001f);
    // The flag clears after 0.45 s, while the exit button is still growing until 0.3 + 0.2 = 0.5
    // s. A fold started at once does not cut into that, because popOut waits 0.05 s for this
    // button.
    menuBg->runAction(sequence(easeBackOut(scaleTo(kSeconds, 1)), [this] { isAnimating = false; }));
    popIn(soundItem, 0.1f);
    popIn(musicItem, 0.2f);
    popIn(exitItem, 0.3f);
}

void PauseLayer::fold() {
    constexpr float kSeconds = 0.25f;
    shadowLayer->runAction(sequence(fadeOut(0.4f), hideSelf()));
    for (Sprite* part : {menuBg, menuBottom}) part->runAction(sequence(delay(0.01f), fadeOut(kSeconds), hideSelf()));
    // The flag clears after 0.25 + 0.15 = 0.4 s, when the shadow's fade ends too; the last button
    // is gone by 0.18 + 0.1 = 0.28 s. Shorter timing here would let a new unfold meet actions
    // still running.
    menuBg->runAction(sequence(easeSineIn(scaleTo(kSeconds, 1, 0)), after(0.15f, [this] { isAnimating = false; })));
    popOut(exitItem, 0.05f);
    popOut(musicItem, 0.12f);
    popOut(soundItem, 0.18f);
}

void PauseLayer::exitAction() {
    SoundManager::playButtonEffect();
    // The callback runs only from a menu that is open and at rest, so taps during the fold cannot
    // ask to leave a second time.
    if (exitCallback && !isAnimating && isShow) exitCallback();
    showAndHide();
}

void PauseLayer::musicAction() {
    SoundManager::playButtonEffect();
    const bool on = !appSettings().getIsBackgroundSoundOn();
    appSettings().setIsBackgroundSoundOn(on);
    if (on) {
        SoundManager::playGameBGM();
    } else {
        SoundManager::stopBGM();
    }
    // The picture is chosen from the setting, so this has to follow the change above.
    showFrame(musicItem, musicFrame());
}

void PauseLayer::soundAction() {
    // Flipped before the click is played, so the click already falls under the new setting.
    appSettings().setIsEffectSoundOn(!appSettings().getIsEffectSoundOn());
    SoundManager::playButtonEffect();
    showFrame(soundItem, soundFrame());
}

}  // namespace game
