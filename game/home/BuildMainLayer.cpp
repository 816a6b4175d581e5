// The home screen's parts, its life on the stage, and what it hears of keys and purchases.

#include "game/home/BuildMainLayer.h"

#include "engine/core/Singleton.h"
#include "engine/render/ParallelLoading.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "game/app/LoadingCloud.h"
#include "game/app/SoundManager.h"
#include "game/config/RoomCfg.h"
#include "game/data/player/AppInfo.h"
#include "game/data/player/CareerData.h"
#include "game/data/player/DataManager.h"
#include "game/data/player/UserData.h"
#include "game/data/player/VideoData.h"
#include "game/dialogs/settings/ExitAlert.h"
#include "game/home/BuildMainLayerAutoPopTask.h"
#include "game/home/Stories.h"
#include "game/home/room/BuildResManager.h"
#include "game/home/room/BuildRoomLayer.h"
#include "game/home/widgets/RoomButtonLayer.h"
#include "game/home/widgets/TopInfoNode.h"
#include "game/platform/AdManager.h"
#include "game/platform/IAPProduct.h"
#include "game/platform/IAPTransaction.h"
#include "game/platform/PlatformEvents.h"
#include "game/store/BuyResultAlert.h"
#include "game/store/PigLayers.h"
#include "game/store/ShopAlert.h"
#include "game/ui/ReddotMenuItem.h"
#include "vantrel2d/service/VLAppHelper.h"
#include "vantrel2d/service/VLResolutionManager.h"

namespace game {
namespace {

/// The rooms whose opening stories are told in front of their right halves.
constexpr std::pair<int, ScenarioID> kStoriesAtRight[] = {{2, 4}, {5, 8}};

CareerData& career() { return *DataManager::currentUser()->getCareerData(); }

/// A shop tells of its purchases itself.
bool isShopOpen(const Node* home) { return dynamic_cast<ShopAlert*>(AlertBase::shownIn(home)) != nullptr; }

}  // namespace

BuildMainLayer::BuildMainLayer() = default;

// A failed init() leaves roomData null and has loaded nothing, so there is nothing to unload.
BuildMainLayer::~BuildMainLayer() {
    if (roomData) unloadResources();
}

Scene* BuildMainLayer::scene(int openedLevel, RoomData* room) {
    return make<Scene>(make<BuildMainLayer>(openedLevel, room));
}

void BuildMainLayer::goHome(int openedLevel) {
    // The current room is looked up when the new screen is made, not when goHome() is called, so a
    // change of room in between counts.
    LoadingCloud::goTo([openedLevel] { return make<BuildMainLayer>(openedLevel, career().getCurrentRoom()); });
}

bool BuildMainLayer::init(int openedLevel, RoomData* room) {
    if (!room) return false;
    // Must stay a named local: it lives until init() returns and so spans all the loading below.
    const ParallelLoading pictures;
    openedLevelID = openedLevel;
    roomData = room;
    // The room is saved before the player. A kill in between must not leave a tutorial that waits for a sold slot.
    if (const auto first = valueOrEmpty(room->getAllSlots(), 1); first && first->isFurnished())
        career().setScenarioPlayed(story::kWelcome);

    // The order matters. The art comes before the nodes that show it, and the room before the
    // buttons, because buildButtons() reads the room's picture to set the scroll arrows.
    loadResources();
    buildTopBar();
    buildRoom();
    buildButtons();
    initTempProgress();
    scrollToOpeningStory();
    // Without consent the room opens bare. The queue's Consent dialog brings the controls back as
    // it closes.
    if (!DataManager::sharedAppInfo()->isGDPR()) setControlsVisible(false);

    if (const RoomCfg* cfg = room->getRoomCfg()) career().setCurrentBuildID(cfg->getBelongBuildingID());
    // Uses the building ID set just above, so the room is noted as current in its own building.
    career().getBuilding(career().getCurrentBuildID())->setCurrentRoomID(room->getRoomID());
    SoundManager::playMapBGM();
    listenToKeys();
    return true;
}

void BuildMainLayer::loadResources() {
    BuildResManager::sharedInstance()->loadBasicResource();
    BuildResManager::sharedInstance()->loadSpecificResource(roomData);
}

void BuildMainLayer::unloadResources() {
    // Asks for an existing manager only, so that tearing the screen down does not create one just
    // to empty it.
    if (auto* art = existingSingleton<BuildResManager>(); art && unloadAllRes) art->unloadAllResource();
}

void BuildMainLayer::buildTopBar() {
    topInfoNode = addChild(
        make<TopInfoNode>([this] { openCoinStore(); }, [this] { openLivesStore(); }, [this] { openHelp(); }, true),
        Z::TopBar);
}

void BuildMainLayer::buildRoom() {
    roomLayer = addChild(make<BuildRoomLayer>(roomData), Z::Room);
    roomLayer->silverNotEnoughCallback = [this] { showSilevrNotEnough(); };
    roomLayer->chooseItemCallback = std::bind_front(&BuildMainLayer::showChooseItem, this);
    // roomButtonLayer is still null here, as buildButtons() runs later. These two callbacks read
    // it when they are called, so the room must not call them while it is being built.
    roomLayer->leftButtonAreaBottomCallback = [this] { return roomButtonLayer->getLeftButtonAreaBottom(); };
    roomLayer->rightButtonAreaBottomCallback = [this] { return roomButtonLayer->getRightButtonAreaBottom(); };
}

void BuildMainLayer::buildButtons() {
    roomButtonLayer = addChild(make<RoomButtonLayer>(), Z::Buttons);
    roomButtonLayer->buttonCallback = [this](RoomButtonTag button) { onButtonPressed(button); };
    roomButtonLayer->refreshButton(roomData, false);
    roomButtonLayer->refreshScrollArrow(roomLayer->getRoomBgLayer());
}

void BuildMainLayer::scrollToOpeningStory() {
    RoomBgLayer* picture = roomLayer->getRoomBgLayer();
    const bool squat = VLResolutionManager::sharedInstance()->getPortraitScreenRatio() > 0.6f;
    for (const auto& [roomID, scenario] : kStoriesAtRight) {
        // Only a story that has not been played moves the picture. A ratio of 0.75 goes to the
        // picture's far end, while 0.5625 moves it by one screen width; offsets are negative
        // towards the right.
        if (roomData->getRoomID() == roomID && !career().getScenarioPlayed(scenario))
            picture->scrollToX(squat ? picture->minOffsetX() : -winSize().width, false);
    }
}

void BuildMainLayer::saveContentOffsetX() {
    const float offset = roomLayer->getRoomBgLayer()->getContentOffset().x;
    // An unmoved room is not written again.
    if (offset == roomData->getContentOffsetX()) return;
    roomData->setContentOffsetX(offset);
    // Playing a level writes no room file, so the next start would open the room somewhere else.
    DataManager::currentUser()->saveRoom(roomData->getRoomID());
}

bool BuildMainLayer::isAlertDisplay() const { return AlertBase::shownIn(this) || !getChildren<PigOverlay>().empty(); }

// A scheduled update stands for a finished transition, since onTransitionFinished() is what
// schedules it. The room menu's switch covers the times when setButtonEnabled() has turned
// everything off.
bool BuildMainLayer::isIdle() const {
    return isUpdateScheduled() && takesButtons() && !getIsGuide() && !isChooseItemLayerShow &&
           roomLayer->getRoomMenu()->isEnabled();
}

// Gives the world point where flying rewards land. Boosters head for the start button.
// getDesNode() must name the matching node for each type, so change both together.
Vec2 BuildMainLayer::getDesPos(CollectAniType type) {
    switch (type) {
        case CollectAniType::Coins: return topInfoNode->getCoinIconPosInWorld();
        case CollectAniType::Lives: return topInfoNode->getLiveIconPosInWorld();
        case CollectAniType::Boosters: return roomButtonLayer->getStartPosInWorld();
        case CollectAniType::Room: return roomButtonLayer->getRoomPosInWorld();
    }
    return {};
}

Node* BuildMainLayer::getDesNode(CollectAniType type) {
    switch (type) {
        case CollectAniType::Coins: return topInfoNode->getCoinItem();
        case CollectAniType::Lives: return topInfoNode->getLivesItem();
        case CollectAniType::Boosters: return roomButtonLayer->getStartButton();
        case CollectAniType::Room: return roomButtonLayer->getChooseRoomButton();
    }
    return nullptr;
}

void BuildMainLayer::onEnter() {
    // The queue is only filled here; doNextAction() starts it once the transition is over, so no
    // dialog opens during the change of scenes.
    initAutoPop();
    listenToEvents();
    // onEnter() can run more than once in a node's life; the flag keeps it to one request for each
    // screen, and a cached video needs none.
    if (!videoRequested && DataManager::currentUser()->getVideoData()->isOpen() && !AdManager::isAdVideoCached(true)) {
        videoRequested = true;
        AdManager::prepareAdVideo();
    }
}

void BuildMainLayer::onTransitionFinished() {
    doNextAction();
    scheduleUpdate();
}

void BuildMainLayer::onExit() {
    BonusCollectAniDelegate::onExit();
    // The handlers capture this screen, so they go when it leaves the stage. onEnter() registers
    // them again.
    stopListening(this);
}

// Runs each frame, so the arrows follow the scrolling, and a daily bonus or roulette that falls
// due while the screen is open is noticed.
void BuildMainLayer::update(float) {
    roomButtonLayer->refreshScrollArrow(roomLayer->getRoomBgLayer());
    openDailyBonusOrRoulette();
}

void BuildMainLayer::listenToEvents() {
    listenLater(this, kIAPCallbackEventPurchaseCompleted, 0, [this](VLEvent* event) { showPurchaseCompleted(event); });
    listenLater(this, kIAPCallbackEventPurchaseFailed, 0, [this](VLEvent* event) { showPurchaseFailed(event); });
    listen(this, AlertBase::kEventAlertWillShow, [this] { hideAllButton(); });
    listen(this, AlertBase::kEventAlertWillDismiss, [this] {
        // A closing dialog brings the buttons back only if nothing else keeps them away: the item
        // choice, a running story, or a welcome story that is still to come.
        if (!isChooseItemLayerShow && !scenarioLayer && career().getScenarioPlayed(story::kWelcome)) showAllButton();
    });
}

void BuildMainLayer::showPurchaseCompleted(VLEvent* event) {
    if (isShopOpen(this)) return;
    if (auto* order = event->getUserData<IAPTransaction>()) {
        // Marked as handled because the player is told right here, just as a BuyResult task does
        // once its dialog is up.
        order->setHandled(true);
        make<BuyResultAlert>(true, order->getProduct(), order->getQuantity())->showInNode(this);
    }
    // Runs even when the event carries no order, as a purchase may change which buttons are due.
    roomButtonLayer->refreshButton(nullptr, false);
}

void BuildMainLayer::showPurchaseFailed(VLEvent* event) {
    // A failure brings only the product and no order, so the quantity is given as 1.
    if (auto* product = event->getUserData<IAPProduct>(); product && !isShopOpen(this))
        make<BuyResultAlert>(false, product, 1)->showInNode(this);
}

void BuildMainLayer::onKeyReleased(KeyEvent& event) {
    // An open dialog has the first claim on a key. What it leaves over counts only as Back, and
    // not while the queue or a tutorial is running.
    if (AlertBase::forwardKey(this, event)) return;
    if (event.isBack() && !isAutoPopping && !getIsGuide()) backAction();
}

// Each press undoes one thing, innermost first: the item choice, then a slot's details, then the
// preview. Only with none of them open does it ask about leaving the game.
void BuildMainLayer::backAction() {
    if (isChooseItemLayerShow)
        hideChooseItem(0);
    else if (roomLayer->getCurrentSlotMenuItem())
        roomLayer->hideSlotDetail();
    else if (roomLayer->getIsPreview())
        leavePreview();
    else
        onNextStep(this, [this] { askToExit(); });
}

void BuildMainLayer::askToExit() {
    // Checked here and not in backAction(), because this runs a step later and a dialog may have
    // opened by then.
    if (isAlertDisplay()) return;
    auto* question = make<ExitAlert>();
    question->confirmCallback = [this] {
        // Confirming twice saves and exits once. The save has to come before the exit.
        if (std::exchange(isExiting, true)) return;
        DataManager::saveDataManager();
        VLAppHelper::exitGame();
    };
    question->showInNode(this);
}

}  // namespace game
