/*
 * Shows a popup that presents a newly opened room or, without one, says that more is coming or
 * asks for an update. Whether `roomData` is null decides the picture, the wording, the timing and
 * what the button does, so `init` stores it before anything is built. `showInNode` then starts all
 * the motions at once, each with its own delay, and `dismiss` fades the whole alert out. The lit
 * card and the two skeletons exist only with a room, so `revealPicture` tests their pointers.
 */
#include "game/home/dialogs/UnlockNewRoomAlert.h"

#include "engine/action/Actions.h"
#include "engine/core/BuildSettings.h"
#include "engine/render/Clips.h"
#include "engine/render/ColorLayer.h"
#include "engine/scene/Director.h"
#include "game/app/SoundManager.h"
#include "game/data/player/CareerData.h"
#include "game/data/player/DataManager.h"
#include "game/data/player/UserData.h"
#include "game/home/dialogs/RoomEntry.h"
#include "game/ui/DeviceUtil.h"
#include "vantrel2d/service/VLAppHelper.h"

namespace game {
namespace {

/// The keys of the texts, and the button's name.
struct Wording {
    const char* title;
    const char* subtitle;
    const char* caption;
    const char* buttonName;
};

constexpr Wording kNewRoom{"UnlockNewRoomAlert-New", "UnlockNewRoomAlert-Unlock", "UnlockNewRoomAlert-Enter", "enter"};
constexpr Wording kUpdate{"UnlockNewRoomAlert-New", "UnlockNewRoomAlert-More", "UnlockNewRoomAlert-Update", "update"};
constexpr Wording kComingSoon{"ChooseRoomAlert-next", "UnlockNewRoomAlert-Coming", "ExitGameAlert-continue",
                              "continue"};

/// Enough to push a card's own border out of the frame.
constexpr float kCardZoom = 1.2f;

// Starts from nothing, overshoots to 1.2 and settles at 1, taking 0.33 s after the delay. Earlier
// actions are stopped so that two scalings never compete.
void popInAfter(Node* node, float seconds) {
    node->stopAllActions();
    node->setScale(0);
    node->runAction(sequence(delay(seconds), scaleTo(0.17f, 1.2f), scaleTo(0.16f, 1)));
}

}  // namespace

// A virtual call in a destructor no longer reaches a subclass, and the qualified name makes that
// plain.
UnlockNewRoomAlert::~UnlockNewRoomAlert() { UnlockNewRoomAlert::unloadResources(); }

bool UnlockNewRoomAlert::init(RoomData* room, UnlockNewRoomTag withoutRoom) {
    roomData = room;
    // None keeps the default, so an alert with neither room nor tag says that a room is coming
    // soon.
    if (withoutRoom != UnlockNewRoomTag::None) unlockTag = withoutRoom;
    closeOnTapOutside = closeOnBackKey = false;
    // The sheets must be in before the steps below ask for frames by name.
    loadResources();
    if (!AlertBase::init()) return false;
    setAnimation(Animation::None);
    // Without this, the fade in `dismiss` would not reach the children.
    setCascadeOpacity(true);
    containerNode->setContentSize(winSize());

    // The picture comes first, because the subtitle is fitted into the gap below the frame.
    addPicture();
    addWordsAndButton();
    if (roomData) {
        ribbonAnimation = add(effects.skeleton(UISpineFileID::RoomUnlock, "Idle"), containerNode->getContentCenter());
        lightAnimation = add(effects.skeleton(UISpineFileID::UnlockNewRoom), containerNode->getContentCenter());
    }
    return true;
}

void UnlockNewRoomAlert::loadResources() {
    loadSheets({kAlertBaseSheet, {"AlertLayer/Build/ChooseRoomAlert"}, {"AlertLayer/Build/UnlockNewRoomAlert"}});
}

void UnlockNewRoomAlert::unloadResources() {
    if (roomData) unloadRoomCards(roomData->getRoomID());
}

void UnlockNewRoomAlert::addPicture() {
    frame = addSprite("UnlockNewRoomAlert/bg.png", containerNode->getContentCenter());
    const Vec2 middle = frame->getContentCenter();

    // The shadow picture is not drawn for itself here: as the stencil, its shape decides where the
    // cards show.
    Node* opening = frameSprite("UnlockNewRoomAlert/shadow.png");
    opening->setPosition(middle);
    auto* clip = frame->addChild(make<StencilClip>(opening));
    clip->setAlphaThreshold(0.5f);
    // Passes the frame's opacity on to the cards, which would otherwise show before the frame
    // fades in.
    clip->setCascadeOpacity(true);

    if (!roomData) {
        darkSprite = clip->addChildAt(frameSprite("ChooseRoomAlert/nextroom.png"), middle);
        darkSprite->setScale(kCardZoom);
        return;
    }
    const auto addCard = [&](bool lit) {
        Node* card = clip->addChildAt(SpriteUtil::create(roomCardFile(roomData->getRoomID(), lit)), middle);
        card->setScale(kCardZoom * backgroundScale());
        return card;
    };
    // Both cards lie at the same point with the lit one on top, ready for the cross-fade.
    darkSprite = addCard(false);
    roomSprite = addCard(true);
}

void UnlockNewRoomAlert::addWordsAndButton() {
    const bool asksToUpdate = unlockTag == UnlockNewRoomTag::Update;
    // A room outranks the tag. The button's callback tests in the same order, so caption and
    // action agree.
    const Wording& words = roomData ? kNewRoom : asksToUpdate ? kUpdate : kComingSoon;
    const float middle = containerNode->getHeight() / 2;
    const float lineWidth = 0.9f * containerNode->getWidth();

    titleLabel = addLabel(words.title,
                          {.size = px(170),
                           .color = Color(255, 229, 1),
                           .outline = {{Color(252, 124, 20), px(5)}},
                           .shadow = {{Color(166, 20, 0), px(0, -6)}},
                           .fitBox = {lineWidth, px(280)}},
                          centered(middle + px(766)));

    Sprite* face = frameSprite(frameOf(Button::BigGreen));
    const TextLook look{.size = pxByLanguage(126, {{Lang::Russian, 110}, {Lang::Thai, 147}}),
                        .effect = TextEffect::GreenButton};
    Node* caption = addCaption(face, words.caption, look, px(20));
    if (isChinese()) caption->setPositionX(caption->getPositionX() + px(18));
    actionButton = makeButton(words.buttonName, face, [this, asksToUpdate] {
        if (roomData) return enterAction();
        asksToUpdate ? updateAction() : closeAction();
    });
    alertMenu->addChildAt(actionButton, centered(middle - px(DeviceUtil::isScaleForPad() ? 942 : 1072)));

    // The subtitle fills the gap between button and frame. If the button's top is at 250 and the
    // frame's bottom at 550, its box is 300 high and centred at 400.
    const float buttonTop = actionButton->getPositionY() + actionButton->getHeight() / 2;
    const float frameBottom = frame->getPositionY() - frame->getHeight() / 2;
    subtitleLabel = addLabel(words.subtitle,
                             {.size = px(80),
                              .lineSpacing = pxByLanguage(0, {{Lang::SimpleChinese, 21}}),
                              .fitBox = {lineWidth, frameBottom - buttonTop}},
                             centered((buttonTop + frameBottom) / 2));
}

void UnlockNewRoomAlert::showInNode(Node* node, Animation) {
    if (!beginShow(node)) return;
    SoundManager::playEffect(SoundEffect::PopupClick);
    shadowLayer->setOpacity(static_cast<int>(alertShadowOpacity() * 255));
    revealPicture();

    // A new room is unwrapped first.
    const float wait = roomData ? 1 : 0;
    // With a room, the button starts at 1.8 s, the subtitle at 1.9 s and the title at 2 s; without
    // one, each starts a second sooner.
    popInAfter(actionButton, wait + 0.8f);
    popInAfter(subtitleLabel, wait + 0.9f);
    popInAfter(titleLabel, wait + 1);

    setTag(alertTag());
    enterNode(node);
    // Falls at 2.13 s with a room, while the title is still popping in until 2.33 s.
    runAction(after(wait + 1.13f, [this] { didShow(); }));
}

void UnlockNewRoomAlert::revealPicture() {
    frame->setScale(1.5f);
    frame->setOpacity(0);
    // Fade and scaling run side by side: the frame is visible from 0.33 s, when it has already
    // shrunk most of the way, and comes to rest at 0.83 s.
    frame->runAction(sequence(delay(0.33f), fadeIn(0.1f)));
    frame->runAction(sequence(delay(0.16f), scaleTo(0.24f, 0.5f), scaleTo(0.23f, 1.1f), scaleTo(0.2f, 1)));

    if (roomSprite) {
        darkSprite->runAction(sequence(delay(1.7f), fadeOut(0.5f)));
        // The lit card covers the dark one, so it must start out invisible.
        roomSprite->setOpacity(0);
        roomSprite->runAction(sequence(delay(1.7f), fadeIn(0.5f)));
    }
    // The ribbon comes to rest at 1.17 s, and only then plays its own animation.
    if (ribbonAnimation) {
        ribbonAnimation->setScale(0);
        ribbonAnimation->runAction(sequence(delay(0.5f), scaleTo(0.16f, 1.5f), scaleTo(0.17f, 0.9f),
                                            scaleTo(0.17f, 1.1f), scaleTo(0.17f, 1),
                                            [this] { ribbonAnimation->setAnimation("Show", false); }));
    }
    if (lightAnimation) {
        lightAnimation->setAnimation("Light", false);
        lightAnimation->runAction(sequence(delay(0.27f), scaleTo(0.33f, 1.5f), scaleTo(0.33f, 1)));
    }
}

void UnlockNewRoomAlert::dismiss(Animation) {
    if (!beginDismiss()) return;
    // Also cancels a `didShow` that is still waiting, so it cannot arrive during the dismissal.
    stopAllActions();
    runAction(sequence(fadeOut(0.1f), [this] { didDismiss(); }));
}

void UnlockNewRoomAlert::enterAction() {
    DataManager::currentUser()->getCareerData()->setShowRoomReddot(0);
    enterRoom(roomData);
}

void UnlockNewRoomAlert::updateAction() {
    // Taps are ignored while the alert is still moving. After that it starts to close before the
    // store opens.
    if (isAnimating()) return;
    dismiss();
    VLAppHelper::showStore(settings::kAppID, "");
}

}  // namespace game
