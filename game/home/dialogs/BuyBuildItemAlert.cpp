/*
 * Offers one item of a slot for coins or for a watched video, and hands it over the same way for
 * both. Whether videos are available is settled first, because the panel's size and the height of
 * its contents depend on it. Paying and completing a video both lead to rewardGiftItem, which
 * records the choice, saves, and then lets the home screen show a prompt and close its strip of
 * items. Only after that is the dialog dismissed. A video that is merely closed gives nothing and
 * leaves the offer open.
 */
#include "game/home/dialogs/BuyBuildItemAlert.h"

#include <algorithm>

#include "engine/action/Actions.h"
#include "game/data/player/DataManager.h"
#include "game/data/player/UserData.h"
#include "game/data/player/VideoData.h"
#include "game/home/BuildMainLayer.h"
#include "game/platform/AdManager.h"
#include "game/platform/TAManager.h"
#include "game/store/BuyCoinAlert.h"
#include "game/ui/AutoCenterNode.h"

namespace game {
namespace {

using enum VLLanguageType;

/// A shared button's picture with a row of things on it.
Sprite* faceWithRow(Button kind, std::vector<Node*> row, float gap) {
    Sprite* face = frameSprite(frameOf(kind));
    Node* content = face->addChildAt(makeRow(std::move(row), gap), centeredIn(face, px(120)));
    // The row may take up 84 percent of the button and is never enlarged. A row 1000 wide on a
    // face of 600 is scaled by 504 / 1000, one of 400 stays as it is.
    content->setScale(std::min(1.f, 0.84f * face->getWidth() / content->getWidth()));
    return face;
}

Node* coinFace(int price) {
    const LanguageFitNumber size =
        pxByLanguage(92, {{Russian, 75}, {Spanish, 60}, {Portuguese, 60}, {German, 75}, {French, 70}, {Italian, 55}});
    return faceWithRow(Button::Green,
                       {localizedLabel("BuyBuildItemAlert-buy", {.size = size, .effect = TextEffect::GreenButton}),
                        frameSprite("BuyBuildItemAlert/coin.png"),
                        numberLabel(price, {.size = px(90), .effect = TextEffect::GreenButton})},
                       px(20));
}

Node* videoFace() {
    const LanguageFitNumber size =
        pxByLanguage(92, {{Russian, 75}, {Spanish, 75}, {Portuguese, 75}, {German, 75}, {French, 75}});
    return faceWithRow(Button::Green,
                       {frameSprite("BuyBuildItemAlert/video.png"),
                        localizedLabel("BuyLivesAlert-watch", {.size = size, .effect = TextEffect::GreenButton})},
                       px(20));
}

Node* loadingPlate() {
    constexpr Color kGrey{162, 162, 162};
    const LanguageFitNumber size = pxByLanguage(91, {{Russian, 78},
                                                     {Spanish, 78},
                                                     {Portuguese, 65},
                                                     {German, 65},
                                                     {French, 58.5f},
                                                     {Arabic, 58.5f},
                                                     {Italian, 65}});
    // Outline and shadow shrink with the letters, so smaller languages don't look heavier. A size
    // of 91 gives 0.7, thus an outline of 3.5 and a shadow 4.2 below.
    const float weight = size.floatValue() / 130;
    Node* word = localizedLabel("BuyLivesAlert-loading", {.size = size,
                                                          .color = kWhite,
                                                          .outline = {{kGrey, 5 * weight}},
                                                          .shadow = {{kGrey, {0, -6 * weight}}},
                                                          .lineSpacing = px(-12)});

    Node* spinner = frameSprite("BuyBuildItemAlert/loading.png");
    // One turn takes 1.3 seconds, and it goes on for as long as the plate exists;
    // checkCanWatchVideo only shows or hides the plate.
    spinner->runAction(repeatForever(rotateBy(1.3f, 360)));
    return faceWithRow(Button::Dark, {spinner, word}, px(isChinese() ? 40 : 20));
}

}  // namespace

// The order matters. The flags and sheets are ready before AlertBase::init, so that getBGNode
// picks the right panel whenever the base asks for it. The buttons must exist before
// checkCanWatchVideo, which uses them unchecked.
bool BuyBuildItemAlert::init(RoomData* room, int slot, int item) {
    roomData = room;
    slotID = slot;
    buildItemID = item;
    noVideo = !DataManager::currentUser()->getVideoData()->ifShowVideoAD();
    showCoinItem = listenVideoAds = true;
    loadResources();
    if (!AlertBase::init()) return false;

    initUI();
    addButtons();
    checkCanWatchVideo();
    return true;
}

// The larger panel makes room for the lift that initUI applies when there are no videos.
Node* BuyBuildItemAlert::getBGNode() { return makePanel(noVideo ? 1.23f : 1.12f); }

void BuyBuildItemAlert::loadResources() {
    loadSheets({kTopInfoSheet, {"AlertLayer/Build/BuyBuildItemAlert"}, kAlertBaseSheet});
}

void BuyBuildItemAlert::initUI() {
    // The hint that there are no videos is longer, and pushes up all that is above it.
    const float lift = noVideo ? 142 : 0;
    addCloseButton(mirrored(px(1425, 1227 + lift)));
    addTitle(
        "BuyBuildItemAlert-title",
        pxByLanguage(
            86,
            {{Russian, 82}, {SimpleChinese, 110}, {TraditionalChinese, 110}, {French, 94}, {Italian, 80}, {Thai, 100}}),
        px(1310 + lift));
    addSprite("BuyBuildItemAlert/bg.png", centered(px(833 + lift)))->setScale(2);
    addLabel("BuyBuildItemAlert-content",
             {.size = pxByLanguage(60, {{Russian, 46}, {Italian, 56}, {French, 56}, {Thai, 75}}),
              .outline = {{Color(71, 20, 166), px(5)}},
              .fitWidth = px(1200)},
             centered(px(1033 + lift)));
    // The text box grows upwards only. Without videos it is 342 high instead of 200 and its middle
    // moves from 417 to 488, so its lower edge stays at 317, clear of the buttons.
    addLabel(noVideo ? "BuyBuildItemAlert-novideo" : "BuyBuildItemAlert-coin",
             {.size = pxByLanguage(68, {{Russian, 60}, {German, 62}, {Italian, 62}, {French, 62}, {Thai, 78}}),
              .effect = TextEffect::Body,
              .lineSpacing = pxByLanguage(0, {{SimpleChinese, 15}}),
              .fitBox = px(Size(1260, 200 + lift))},
             centered(px(417 + lift / 2)));
}

void BuyBuildItemAlert::addButtons() {
    const Vec2 middle{containerNode->getWidth() / 2, px(203)};
    const Vec2 apart = px(333, 0);
    alertMenu->addChildAt(makeButton("buy", coinFace(kPrice), [this] { buyAction(); }), middle - apart);
    watchButton = alertMenu->addChildAt(makeButton("watch", videoFace(), [this] { watchAction(); }), middle + apart);
    // Shares its place with the watch button, so just one of the two may be visible at a time.
    loadingNode = add(loadingPlate(), middle + apart);
    loadingNode->setName("loading");
}

// Shows the watch button when a video is ready to play and the loading plate otherwise. With
// noVideo set, the plate stays whatever the cache says.
void BuyBuildItemAlert::checkCanWatchVideo() {
    const bool ready = !noVideo && AdManager::isAdVideoCached();
    watchButton->setVisible(ready);
    loadingNode->setVisible(!ready);
}

// Having exactly the price is enough. With less, the coin shop is pushed and this offer stays open
// with nothing taken. Without a room nothing is charged, and the dialog just closes.
void BuyBuildItemAlert::buyAction() {
    UserData* user = DataManager::currentUser();
    if (roomData) {
        if (user->getCoin() < kPrice) return pushAlert(make<BuyCoinAlert>(TAPayScene::BuildItem));
        // Taken before rewardGiftItem, whose save then holds both the payment and the item.
        user->useCoin(kPrice);
        rewardGiftItem();
        TAManager::coinsChanged(make<TAEventCoins>(TACoinConsume::BuildItem, kPrice));
    }
    dismiss();
}

void BuyBuildItemAlert::watchAction() {
    // If no video could be started, the buttons are checked again, and the loading plate takes
    // over when none is ready.
    if (!watchVideo()) checkCanWatchVideo();
}

// Closing a video earns nothing by itself. The menu is enabled again so the player can pay or try
// another one.
void BuyBuildItemAlert::videoAdsDidDismiss(VLEvent*) {
    enableMenuForVideoAd();
    checkCanWatchVideo();
}

void BuyBuildItemAlert::videoAdsDidCompleted(VLEvent*) {
    // Must come before dismiss, since rewardGiftItem finds the home screen through this dialog's
    // parent.
    if (roomData) rewardGiftItem();
    enableMenuForVideoAd();
    dismiss();
    TAManager::videoAdCompleted(make<TAEventVideoAd>(TAVideoAdScene::BuildItem, 1));
}

// Shared by both ways of getting the item. The choice is recorded and saved before the screen is
// touched, so it is kept even if the animations are cut short. A slot missing from the room skips
// the choice, but the steps after it still run.
void BuyBuildItemAlert::rewardGiftItem() {
    if (const auto slot = roomData->getAllSlots().find(slotID); slot != roomData->getAllSlots().end())
        slot->second->chooseItem(buildItemID);
    roomData->nextSlot();
    DataManager::currentUser()->saveRoom(roomData->getRoomID());
    DataManager::saveUserData();

    // With another parent, or none, only the prompt and the closing of the strip are left out. On
    // the home screen, hideChooseItem goes on to celebrate the item and, for a first choice, to
    // move the progress.
    if (auto* home = dynamic_cast<BuildMainLayer*>(getParent())) {
        home->showPrompt(PromptType::ItemObtained);
        home->hideChooseItem(slotID);
    }
}

}  // namespace game
