/*
 * Holds the home's buttons in two sets, the everyday one and the one for previewing a room, and
 * slides them in and out. Every button passes through enlist, which gives it a place and puts it
 * in members, the list that sliding and a change of language walk through. Two flags steer it all:
 * isPreview says which set is in use, isShowButton whether it is in. Taps are passed on to
 * buttonCallback, while timers keep dots, lights and the roulette button up to date.
 */
#include "game/home/widgets/RoomButtonLayer.h"

#include <algorithm>

#include "engine/action/Actions.h"
#include "engine/core/Text.h"
#include "game/app/SoundManager.h"
#include "game/config/ConfigConstants.h"
#include "game/config/DataConfig.h"
#include "game/config/LevelCfg.h"
#include "game/data/player/AppInfo.h"
#include "game/data/player/CareerData.h"
#include "game/data/player/DailyBonusData.h"
#include "game/data/player/DataManager.h"
#include "game/data/player/PigData.h"
#include "game/data/player/RouletteData.h"
#include "game/data/player/UserData.h"
#include "game/data/player/VideoData.h"
#include "game/home/widgets/BonusButtons.h"
#include "game/home/widgets/RoomProgressBar.h"
#include "game/platform/AdManager.h"
#include "game/platform/PlatformEvents.h"
#include "game/ui/AutoLocalizeLabel.h"
#include "game/ui/DeviceUtil.h"
#include "game/ui/Events.h"
#include "game/ui/Layout.h"
#include "game/ui/ShineSprite.h"
#include "game/ui/SpriteUtil.h"
#include "game/ui/UIAnimationLoader.h"
#include "vantrel2d/ui/VLLabelSpriteFrame.h"

namespace game {
namespace {

using enum RoomButtonTag;

// Marks the slide, so that other code can tell whether it is running and stop it without touching
// a button's other actions.
constexpr int kSlideTag = 1;
constexpr float kPadScale = 0.8f;
constexpr const char* kRoulettePoll = "roulette";

bool isRouletteOffered() {
    return DataManager::currentUser()->getVideoData()->isOpen() && DataManager::sharedAppInfo()->isAdSuccessCached();
}

/// Those along the top edge keep the size of the counters beside them.
bool shrinksOnPads(RoomButtonTag button) { return button != Settings && button != Progress && button != BonusBox; }

/// Null if the light cannot be loaded.
Node* addGlow(Node* button, Vec2 offset) {
    Armature* glow = UIAnimationLoader::sharedInstance()->getArmature(UIAnimationID::MapItemLight);
    if (glow) glow->play("MapItemLight");
    // Behind the button and a child of it, so the light slides and hides along with it.
    return button->addChildAt(glow, button->getContentCenter() + offset, -1);
}

void light(Node* glow, bool on) {
    if (glow) glow->setVisible(on);
}

Vec2 updateReddotPos() { return px(byDirection(230, 18), 168); }

/// Whatever a button was doing, it starts at its own size.
void settle(Node* node) {
    // This may cut an action off halfway through a change of size, so the scale is put back before
    // the idle movement starts afresh. A plain sprite, such as the claimed gift, is only stopped.
    node->stopAllActions();
    if (auto* button = dynamic_cast<ScaleMenuItem*>(node)) {
        button->setScale(button->getOriginScale());
        button->runIdleAction();
    }
}

}  // namespace

bool RoomButtonMenu::onTouchBegan(const Touch& touch) {
    // Any touch that reaches the menu puts the tip away, whether or not it hits a button.
    if (auto* buttons = dynamic_cast<RoomButtonLayer*>(getParent())) buttons->hideBonusTip();
    return Menu::onTouchBegan(touch);
}

// Building

bool RoomButtonLayer::init() {
    // Has to be there first, because enlist adds each button to it.
    roomButtonMenu = addChild(make<RoomButtonMenu>());
    addBonusButtons();

    chooseRoomButton = addDottedButton(ChooseRoom, "rooms", frameSprite("BuildMainLayer/btn_room.png"));
    chooseRoomButton->setReddotPos(px(byDirection(242, 51), 257));

    AppUpdate* update = DataManager::sharedAppInfo()->getAppUpdate();
    updateButton = addDottedButton(Update, "update", frameSprite("BuildMainLayer/btn_update.png"));
    updateButton->setReddotPos(updateReddotPos());
    updateButton->setVisible(update->hasNewVersion());
    updateButton->setReddotVisiable(update->shouldShowRedDot());

    addPlainButton(Settings, "settings", "BuildMainLayer/btn_settings.png");
    addPlainButton(Preview, "preview", "BuildMainLayer/btn_preview.png");
    addStartButton();
    addPreviewSet();

    refreshButtonReddot();
    // Ten times a second, because the ads, the bank and the silver can change without a word to
    // this layer.
    schedule("reddots", 0.1f, [this] { refreshButtonReddot(); });
    return true;
}

MenuCallback RoomButtonLayer::reporting(RoomButtonTag button) {
    return [this, button] {
        // Looked up at the tap, not when the button is made. A button of the set not in use, which
        // may still be sliding out, makes no sound and reports nothing.
        if (belongsToPreview(button) != isPreview) return;
        SoundManager::playButtonEffect();
        if (buttonCallback) buttonCallback(button);
    };
}

void RoomButtonLayer::enlist(ScaleMenuItem* item, RoomButtonTag button, const std::string& buttonName) {
    item->setName(buttonName);
    // The smaller scale is set as the resting one, so the button comes back to it after a press or
    // a settle.
    if (DeviceUtil::isScaleForPad() && shrinksOnPads(button)) item->setRestingScale(kPadScale);
    // A button that does not belong on screen yet starts at its outer place, ready to slide in.
    roomButtonMenu->addChildAt(item, restingPlaceOf(button, isOnScreen(button)));
    members.push_back({item, button});
}

ScaleMenuItem* RoomButtonLayer::addPlainButton(RoomButtonTag button, const std::string& buttonName,
                                               const std::string& frame) {
    auto* item = make<ScaleMenuItem>(frameSprite(frame), nullptr, reporting(button));
    enlist(item, button, buttonName);
    return item;
}

ReddotMenuItem* RoomButtonLayer::addDottedButton(RoomButtonTag button, const std::string& buttonName, Node* face,
                                                 bool idle) {
    auto* item = make<ReddotMenuItem>(face, nullptr, reporting(button), false, idle);
    enlist(item, button, buttonName);
    return item;
}

void RoomButtonLayer::addBonusButtons() {
    dailyBonusButton = make<DailyBonusButton>(reporting(DailyBonus));
    enlist(dailyBonusButton, DailyBonus, "daily");
    dailyBonusLight = addGlow(dailyBonusButton, px(0, -2));

    rouletteButton = make<RouletteButton>(reporting(Roulette));
    enlist(rouletteButton, Roulette, "roulette");
    rouletteLight = addGlow(rouletteButton, px(0, -2));
    // Hidden while no video can be offered. onEnter then listens for an ad to arrive.
    rouletteButton->setVisible(isRouletteOffered());

    pigButton = make<PigButton>(reporting(Pig));
    enlist(pigButton, Pig, "pig");
    pigLight = addGlow(pigButton, {4, px(12)});
    pigButton->setVisible(DataManager::currentUser()->getPigData()->getPigOpened());
}

void RoomButtonLayer::addStartButton() {
    // Once the last level is beaten the unlocked number can pass the total, so the button stays on
    // the last level.
    const int level = std::min(DataManager::currentUser()->getUnlockLevel(), kGameTotalLevelNum);
    const LevelCfg* config = DataConfig::shareInstance()->getLevelCfg(level);
    // A level without a config gets the normal look.
    const LevelDifficulty difficulty = config ? config->getLevelDifficulty() : LevelDifficulty::Normal;

    auto* face = make<ShineSprite>();
    // The difficulty's number is part of the picture's name, so the values of the enum and the
    // file names must change together.
    face->setPicture(format("BuildMainLayer/btn_start_%d.png", static_cast<int>(difficulty)));
    face->startShine(1.5f, 4.5f, {0.3f, 0.5f, 0.7f}, 170);
    startButton = addDottedButton(Start, "start", face, true);
    startButton->runIdleAction();

    auto* number = make<VLLabelSpriteFrame>(std::to_string(level), "BuildMainLayer/StartNum/");
    number->setCharacterOffset(px(-10, 0));
    startButton->addChildAt(number, px(138, 158));
}

void RoomButtonLayer::addPreviewSet() {
    addPlainButton(Design, "design", "BuildMainLayer/btn_design.png");
    addPlainButton(ExitPreview, "exit-preview", "BuildMainLayer/btn_exit_preview.png");

    progressBar = make<RoomProgressBar>();
    auto* progressItem = make<ScaleMenuItem>(progressBar, nullptr, reporting(Progress));
    // The bar is in the menu for its place and its slide, not for taps. slideSet leaves it out
    // when it enables the others, which keeps it so.
    progressItem->setEnabled(false);
    enlist(progressItem, Progress, "progress");

    boxButton = addPlainButton(BonusBox, "gift", "BuildMainLayer/gift.png");
    boxButton->setVisible(false);
    boxClaimedSprite = addChildAt(frameSprite("BuildMainLayer/gift_claimed.png"), boxButton->getPosition());
    boxClaimedSprite->setVisible(false);
    // Listed by hand, as the sprite is no menu item and cannot go through enlist. Under the same
    // tag as the box it shares the box's place and slides with it.
    members.push_back({boxClaimedSprite, BonusBox});
}

// Coming and going

void RoomButtonLayer::showButton(RoomData* room) {
    // Already in: a second slide would only restart the buttons' idle movement.
    if (isShowButton) return;
    slideSet(true);
    if (isPreview) showGiftOf(room);
}

void RoomButtonLayer::hideButton() {
    if (!isShowButton) return;
    hideBonusTip();
    slideSet(false);
}

void RoomButtonLayer::showPreview(RoomData* room) {
    if (isPreview) return;
    // Must come before the flag changes, since slideSet moves only the set that isPreview names.
    // The old set slides out while the new one slides in. Even if the buttons were away, the
    // preview's set comes in.
    hideButton();
    isPreview = true;
    showButton(room);
}

void RoomButtonLayer::hidePreview() {
    if (!isPreview) return;
    hideButton();
    isPreview = false;
    // No room is needed, as it is only looked at in the preview.
    showButton(nullptr);
}

void RoomButtonLayer::slideSet(bool in) {
    isShowButton = in;
    for (const auto& [node, place] : members) {
        if (belongsToPreview(place) != isPreview) continue;
        // Also stops a slide still under way, so that turning round midway starts from where the
        // node is and two slides do not pull at it.
        settle(node);
        node->runAction(easeSineIn(moveTo(0.3f, restingPlaceOf(place, in))), kSlideTag);
        // Buttons cannot be tapped from the moment they begin to leave, and can again as soon as
        // they begin to come in.
        if (auto* item = dynamic_cast<MenuItem*>(node); item && place != Progress) item->setEnabled(in);
    }
}

// Keeping up to date

void RoomButtonLayer::onEnter() {
    listen(this, kNotificationChangeLanguage, [this] { refreshUIWhenLanguageChanged(); });
    // Only a hidden roulette button has something to wait for. One that is already visible is left
    // as it is.
    if (!rouletteButton->isVisible())
        listenLater(this, kAdVideoCallbackEventDidCache, 0.1f, [this] { refreshButtonAboutAD(); });
}

void RoomButtonLayer::onExit() { stopListening(this); }

void RoomButtonLayer::refreshButtonReddot() {
    const UserData* user = DataManager::currentUser();
    light(rouletteLight, user->getRouletteData()->canWatchVideoNow() && AdManager::isAdVideoCached());
    light(pigLight, user->getPigData()->isFull());
    light(dailyBonusLight, user->getDailyBonusData()->checkDailyBonusAvailable());

    CareerData* career = user->getCareerData();
    // The dot shows for a room not yet looked at or for a slot in the current room that can be
    // bought.
    chooseRoomButton->setReddotVisiable(career->getShowRoomReddot() > 0 ||
                                        career->hasSlotCanBuy(career->getCurrentRoom()->getRoomID()));
}

void RoomButtonLayer::refreshButtonAboutAD() {
    // Several ads may arrive before the button can be shown, and one poll is enough for them all.
    if (!isScheduled(kRoulettePoll)) schedule(kRoulettePoll, 0.1f, [this] { refreshButtonAboutADUpdate(); });
}

void RoomButtonLayer::refreshButtonAboutADUpdate() {
    // Keeps asking until the button's set is in and at rest, so that it does not pop up in the
    // middle of a slide or during a preview.
    if (!isOnScreen(Roulette) || rouletteButton->hasAction(kSlideTag)) return;
    rouletteButton->setVisible(isRouletteOffered());
    // One answer ends the poll. If the roulette is still not offered, the next ad to arrive starts
    // it again.
    unschedule(kRoulettePoll);
}

void RoomButtonLayer::refreshUIWhenLanguageChanged() {
    for (const auto& [node, place] : members) {
        // A running slide still heads for the place of the old reading direction and would carry
        // the button back there. So it is stopped, and the button is put straight where it would
        // have ended.
        node->stopActionByTag(kSlideTag);
        node->setPosition(restingPlaceOf(place, isOnScreen(place)));
    }
    rouletteButton->refreshReddotPos();
    pigButton->refreshReddotPos();
    dailyBonusButton->refreshReddotPos();
    chooseRoomButton->setReddotPos(px(byDirection(242, 40), 231));
    updateButton->setReddotPos(updateReddotPos());
    progressBar->refreshDirection();
}

}  // namespace game
