// The dialogs that open by themselves, one after the other, and the story scenes that follow them.

#include "engine/scene/Director.h"
#include "game/config/DataConfig.h"
#include "game/config/RoomCfg.h"
#include "game/data/player/AppInfo.h"
#include "game/data/player/CareerData.h"
#include "game/data/player/DataManager.h"
#include "game/data/player/LevelData.h"
#include "game/data/player/PigData.h"
#include "game/data/player/UserData.h"
#include "game/home/BuildMainLayer.h"
#include "game/home/BuildMainLayerAutoPopTask.h"
#include "game/home/Stories.h"
#include "game/home/dialogs/DesignAlert.h"
#include "game/home/room/BuildRoomLayer.h"
#include "game/home/widgets/RoomButtonLayer.h"
#include "game/home/widgets/ScenarioLayer.h"

namespace game {
namespace {

using Task = BuildMainLayerAutoPopTask;

CareerData& career() { return *DataManager::currentUser()->getCareerData(); }

bool isYetToWinALevel() {
    UserData* user = DataManager::currentUser();
    return user->getUnlockLevel() == 1 && user->getLevelData(1)->getLevelStars() < 1;
}

}  // namespace

// Only fills the queue; doNextAction starts it. Tasks run in the order in which they are added
// here, so moving a line changes what the player sees first.
void BuildMainLayer::initAutoPop() {
    using enum BuildMainLayerAutoPopTaskType;
    UserData* user = DataManager::currentUser();
    AppInfo* app = DataManager::sharedAppInfo();
    AppUpdate* news = app->getAppUpdate();
    PigData* pig = user->getPigData();

    if (!app->isGDPR()) queueTask(Consent);
    queuePurchaseResults();
    if (news->hasUpdateBonus()) queueTask(UpdateReward);
    if (user->shouldAutoPopDailyBonusAlert()) queueTask(DailyBonus);
    if (user->shouldAutoPopRouletteAlert()) queueTask(Roulette);
    if (app->shouldAutoPopupUMPConsent()) queueTask(PersonalizedAds);
    if (roomData->currentBonusSlotCanClaim()) queueTask(RoomBonus);
    if (user->shouldAutoPopRateAlert()) queueTask(InviteRate);
    if (news->shouldAutoPopUpdateAlert()) queueTask(UpdateOffer);
    if (pig->getShowUnlock()) {
        // Cleared on queueing and not on showing, so the unlock is queued once.
        pig->setShowUnlock(false);
        queueTask(PigUnlock);
    }
    if (pig->shouldAutoPopFull()) queueTask(PigFull);
    // The total is remembered, not a plain yes. A player told at 500 levels isn't told again until
    // the total changes, say to 600, and those are passed as well.
    if (const int total = DataConfig::shareInstance()->getTotalLevelNum();
        user->ifAllLevelPassed() && user->getHintPassAllLevel() != total) {
        user->setHintPassAllLevel(total);
        queueTask(AllLevelsPassed);
    }
    // A room that came with an update. One that the player opens by building is announced with the last bonus.
    if (!roomData->currentBonusSlotCanClaim() && news->hasUpdateBonus() && career().getShowRoomReddot() != 0)
        queueTask(NewRoom);
    // Reset after the questions above, so that any of them that looks at this flag still sees its
    // old value.
    user->setInterstitialJustShowed(false);
}

// Hands the task back so that the caller can add its data before the queue reaches it. The
// callback is what moves the queue on: a task that never finishes would hold up those behind it.
Task* BuildMainLayer::queueTask(BuildMainLayerAutoPopTaskType type) {
    Task* task = autoPopTasks.emplace_back(make<Task>(type));
    task->finishCallback = [this](Task* done) { autoPopTaskFinished(done); };
    return task;
}

void BuildMainLayer::queuePurchaseResults() {
    auto& orders = DataManager::currentUser()->getSuccessIAPTransactions();
    // Handled orders are dropped from the user's list first, or their result would be announced
    // again.
    std::erase_if(orders, [](const auto& order) { return order->getHandled(); });
    for (const auto& order : orders) {
        Task* task = queueTask(Task::Type::BuyResult);
        task->setBuySuccess(true);
        task->setResultIAPTransaction(order);
    }
}

// Runs the front task and leaves it in the queue until it reports back. An empty queue ends the
// automatic part and gives a story its chance.
void BuildMainLayer::doNextAction() {
    isAutoPopping = !autoPopTasks.empty();
    if (!isAutoPopping) return checkIfShowScenario();
    setButtonEnabled(false);
    // The extra reference keeps the task alive if it finishes inside doTask, since
    // autoPopTaskFinished then takes it out of the queue.
    RefPtr(autoPopTasks.front())->doTask(this);
}

void BuildMainLayer::autoPopTaskFinished(Task* task) {
    std::erase(autoPopTasks, RefPtr(task));
    // Done before doNextAction, because a story started there switches the buttons off again and
    // must have the last word.
    if (autoPopTasks.empty()) setButtonEnabled(true);
    doNextAction();
}

// Opens at most one of the two, the daily bonus first, and only while the screen is free of guides
// and stories.
void BuildMainLayer::openDailyBonusOrRoulette() {
    if (!takesButtons() || getIsGuide() || scenarioLayer) return;
    const UserData* user = DataManager::currentUser();
    // These stand outside the queue: nothing waits for them.
    if (user->shouldAutoPopDailyBonusAlert())
        make<Task>(Task::Type::DailyBonus)->doTask(this);
    else if (user->shouldAutoPopRouletteAlert())
        make<Task>(Task::Type::Roulette)->doTask(this);
}

// Starts one story at most: the welcome, then the room's opening, then the cat. The welcome is not
// marked as played here, so it returns if the player leaves before finishing its tutorial.
void BuildMainLayer::checkIfShowScenario() {
    const RoomCfg* cfg = roomData->getRoomCfg();
    if (!career().getScenarioPlayed(story::kWelcome)) {
        showScenario(story::kWelcome);
    } else if (cfg && !career().getScenarioPlayed(cfg->getOpenScenerio())) {
        showScenario(cfg->getOpenScenerio());
        career().setScenarioPlayed(cfg->getOpenScenerio());
    } else if (isCatDue()) {
        showAndSaveScenario(story::kCat);
    }
}

// Asked both after a slot is furnished and when the queue runs empty, so a cat that was missed
// still comes on a later visit. Reaching more than 13 slots counts too.
bool BuildMainLayer::isCatDue() const {
    return roomData->getRoomID() == story::kCatRoom && roomData->getCurrentBuyedSlot(true) >= story::kCatSlotCount &&
           !career().getScenarioPlayed(story::kCat);
}

bool BuildMainLayer::isPopcornDue() const {
    // A room without this slot yields an empty pointer, which the test below reads as not due.
    const auto slot = valueOrEmpty(roomData->getAllSlots(), story::kPopcornSlot);
    return roomData->getRoomID() == story::kPopcornRoom && slot && slot->getBuyed() &&
           !career().getScenarioPlayed(story::kPopcorn);
}

// The story counts as played from the moment it is shown and is saved at once, so leaving halfway
// doesn't bring it back.
void BuildMainLayer::showAndSaveScenario(ScenarioID id) {
    showScenario(id);
    career().setScenarioPlayed(id);
    DataManager::currentUser()->saveRoom(roomData->getRoomID());
    DataManager::saveUserData();
}

// Replaces a running story. An unknown id shows nothing, yet the buttons are still set, which
// callers rely on after turning them off for their wait.
void BuildMainLayer::showScenario(ScenarioID id) {
    if (scenarioLayer) removeScenario();
    ScenarioCfg* cfg = DataConfig::shareInstance()->getScenarioCfg(id);
    if (cfg) scenarioLayer = addChildAt(make<ScenarioLayer>(cfg), winCenter(), Z::Overlay);
    // The buttons may have been turned off while the story was on its way.
    setButtonEnabled(!scenarioLayer && !isAutoPopping);
    if (!scenarioLayer) return;

    scenarioLayer->endCallback = [this](ScenarioID ended) { endScenario(ended); };
    scenarioLayer->headEntering();
    // All that is hidden from here on is brought back by removeScenario; anything added here needs
    // its counterpart there.
    hideAllButton();
    roomLayer->hideAllSlots();
    roomButtonLayer->setScrollArrowVisible(false);
}

void BuildMainLayer::removeScenario() {
    removeChild(std::exchange(scenarioLayer, nullptr));
    roomButtonLayer->setScrollArrowVisible(true);
    setButtonEnabled(true);
    showAllButton();
    roomLayer->refreshSlots(false);
}

// The screen is restored first, because a guide or dialog opened below sets the buttons for itself
// and would be overruled by a later removeScenario.
void BuildMainLayer::endScenario(ScenarioID id) {
    removeScenario();
    if (id == story::kWelcome) showGuide(GuideID::HomeBuild);
    // A player who has already won a level needs no guide to the start button, so the story simply
    // ends.
    if (id == story::kOffToWork && isYetToWinALevel()) showGuide(GuideID::HomeStart);
    if (id == story::kCat) roomLayer->refreshCat(true);
    if (id == story::kPopcorn) roomLayer->refreshPopcorn(true);
    // Scene 5 brings up the design, while 14 only refreshes the popcorn above.
    if (story::endsWithDesign(id)) make<DesignAlert>(roomData)->showInNode(this);
}

}  // namespace game
