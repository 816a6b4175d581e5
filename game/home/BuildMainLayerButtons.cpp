// What the home screen's buttons and counters do, and when they can be pressed.

#include <algorithm>

#include "game/app/LoadingCloud.h"
#include "game/app/SoundManager.h"
#include "game/config/ConfigConstants.h"
#include "game/data/level/GameData.h"
#include "game/data/player/AppInfo.h"
#include "game/data/player/Calendar.h"
#include "game/data/player/DataManager.h"
#include "game/data/player/LevelData.h"
#include "game/data/player/RoomData.h"
#include "game/data/player/UserData.h"
#include "game/dialogs/level/BeginLevelAlert.h"
#include "game/dialogs/settings/SettingsAlert.h"
#include "game/dialogs/settings/UpdateAlert.h"
#include "game/home/BuildMainLayer.h"
#include "game/home/dialogs/ChooseRoomAlert.h"
#include "game/home/dialogs/DesignAlert.h"
#include "game/home/dialogs/NotEnoughSilverAlert.h"
#include "game/home/room/BuildRoomLayer.h"
#include "game/home/widgets/BuildHelpLayer.h"
#include "game/home/widgets/RoomButtonLayer.h"
#include "game/home/widgets/TopInfoNode.h"
#include "game/level/GameLayer.h"
#include "game/platform/AdManager.h"
#include "game/platform/TAEvents.h"
#include "game/store/BuyCoinAlert.h"
#include "game/store/BuyLivesAlert.h"
#include "game/store/PigAlert.h"
#include "game/store/daily/DailyBonusAlert.h"
#include "game/store/roulette/RouletteAlert.h"

namespace game {
namespace {

// Past the end it stays on the last level: with the last one at 100 and an unlock level of 101,
// this gives level 100.
LevelData* nextLevel() {
    UserData* user = DataManager::currentUser();
    return user->getLevelData(std::min(user->getUnlockLevel(), kGameTotalLevelNum));
}

/// These only change what is in view, and so work whatever else goes on.
bool isAlwaysTaken(RoomButtonTag button) {
    using enum RoomButtonTag;
    return button == Preview || button == ScrollLeft || button == ScrollRight;
}

}  // namespace

// Switches the counters, the buttons, the slots and the touches on the room together, so that none
// of them stays live alone. isIdle() looks at the room menu, so switching off here also means the
// screen is not idle.
void BuildMainLayer::setButtonEnabled(bool enabled) {
    topInfoNode->setMenuEnabled(enabled);
    roomButtonLayer->getRoomButtonMenu()->setEnabled(enabled);
    roomLayer->setRoomMenuEnabled(enabled);
    roomLayer->setRoomTouchEnabled(enabled);
}

void BuildMainLayer::showAllButton() {
    roomButtonLayer->showButton(roomData);
    // A preview keeps the counters away, so a dialog that closes during one must not bring them
    // back.
    if (!roomLayer->getIsPreview()) topInfoNode->show();
}

void BuildMainLayer::hideAllButton() {
    roomButtonLayer->hideButton();
    topInfoNode->hide(true);
}

void BuildMainLayer::setControlsVisible(bool shown) {
    roomButtonLayer->setVisible(shown);
    topInfoNode->setVisible(shown);
    if (shown)
        roomLayer->showAllSlots();
    else
        roomLayer->hideAllSlots();
}

void BuildMainLayer::onButtonPressed(RoomButtonTag button) {
    // While a dialog is open or the queue runs, only the preview and the two arrows get through.
    // ExitPreview is not among them and waits.
    if (!takesButtons() && !isAlwaysTaken(button)) return;
    RoomBgLayer* picture = roomLayer->getRoomBgLayer();
    using enum RoomButtonTag;
    switch (button) {
        case Start: return startAction();
        case Progress: return;
        case BonusBox: return roomButtonLayer->showBonusTip(roomData);
        case Design: return make<DesignAlert>(roomData)->showInNode(this);
        case Preview: return enterPreview();
        case ExitPreview: return leavePreview();
        case Roulette: return make<RouletteAlert>()->showInNode(this);
        case Settings: return make<SettingsAlert>()->showInNode(this);
        case ScrollLeft: return picture->scrollToX(0, true);
        // Offsets run from 0 at the left end into the negative, so a scroll width of 2000 goes to
        // -1000.
        case ScrollRight: return picture->scrollToX(-picture->getScrollSize().width / 2, true);
        case ChooseRoom: return make<ChooseRoomAlert>(roomData->getBuildingID(), false)->showInNode(this);
        case Update: return openUpdate();
        case Pig: return make<PigAlert>()->showInNode(this);
        case DailyBonus: return make<DailyBonusAlert>()->showInNode(this);
    }
}

void BuildMainLayer::startAction() {
    // Noted before anything opens or starts, so that the tutorial ends whichever branch is taken,
    // even when all levels are passed and no level starts.
    const bool wasGuide = getIsGuide();
    if (DataManager::currentUser()->ifAllLevelPassed())
        make<NotEnoughSilverAlert>(true)->showInNode(this);
    else if (wasGuide)
        quickStartForGuide();
    else
        showBeginLevelAlert(nextLevel());
    if (wasGuide) endGuide();
}

void BuildMainLayer::showBeginLevelAlert(LevelData* level) {
    SoundManager::playButtonEffect();
    // The alert can fail to be made, and then nothing opens.
    if (auto* alert = make<BeginLevelAlert>(level, "Start_Button")) alert->showInNode(this, AlertBase::Animation::Pop);
}

void BuildMainLayer::quickStartForGuide() {
    // A level whose package is missing or damaged, which has been reported, cannot be played.
    if (!nextLevel()->getLevelCfg()) return;
    UserData* user = DataManager::currentUser();
    // Read once and used twice, so that the run is told the same thing that decided whether a life
    // was taken.
    const bool unlimited = user->checkIfUnlimitedLife();
    if (!unlimited) {
        user->useLife();
        // The wait for a new life starts only when the count drops from full. With a limit of 5,
        // going from 5 to 4 resets the timer, while going from 4 to 3 leaves the one that is
        // already running.
        if (user->getLives() == kMaxLives - 1) user->resetLifeCoolTime();
    }
    LevelData* level = nextLevel();
    const RefPtr<GameData> run = make<GameData>(level, make<TAEventLevel>(TALevelType::Normal, level->getLevelID()));
    run->setIsUnlimitedLife(unlimited);
    // Has to come before the change of scenes, while the room's picture is still there to be
    // asked.
    saveContentOffsetX();
    // The lambda holds its own reference, so the run lives on until the game layer has been made
    // from it.
    LoadingCloud::goTo([run] { return make<GameLayer>(run); });
    // Writes down the life that has just been used.
    DataManager::saveUserData();
}

// Clears the room for a plain view: the open slot's details go, and the buttons and counters give
// way to those of the preview. leavePreview() undoes these steps, so a change in one usually needs
// its match in the other.
void BuildMainLayer::enterPreview() {
    roomLayer->refreshSlots(false);
    roomLayer->hideSlotDetail();
    roomLayer->showPreview();
    roomButtonLayer->showPreview(roomData);
    topInfoNode->hide(true);
}

void BuildMainLayer::leavePreview() {
    roomLayer->refreshSlots(false);
    roomLayer->hidePreview();
    roomButtonLayer->hidePreview();
    topInfoNode->show();
}

void BuildMainLayer::openUpdate() {
    AppUpdate* news = DataManager::sharedAppInfo()->getAppUpdate();
    // Opening the news is what puts its red dot out.
    if (news->shouldShowRedDot()) news->didTouchRedDot();
    make<UpdateAlert>(false)->showInNode(this);
}

void BuildMainLayer::openCoinStore() {
    // The counters call this directly and not through onButtonPressed(), so the check is made
    // again here, as in openLivesStore() and openHelp().
    if (!takesButtons()) return;
    SoundManager::playButtonEffect();
    make<BuyCoinAlert>(TAPayScene::HomeCoins)->showInNode(this);
    UserData* user = DataManager::currentUser();
    // Noted only if a video could really be watched, with one left today and one cached. Otherwise
    // the visit does not count as having seen the offer.
    if (user->getTodayWatchVideoForCoinsRemainTimes() >= 1 && AdManager::isAdVideoCached(true))
        user->setLastReddotWatchVideoForCoinsTime(currentTime());
}

void BuildMainLayer::openLivesStore() {
    if (!takesButtons()) return;
    SoundManager::playButtonEffect();
    // Only a dot that is showing counts as seen, and it is looked up before the dialog opens,
    // because opening one hides the counters.
    if (topInfoNode->getLiveReddotVisible())
        DataManager::currentUser()->setLastReddotWatchVideoForLivesTime(currentTime());
    make<BuyLivesAlert>(TAPayScene::HomeLives)->showInNode(this);
}

void BuildMainLayer::openHelp() {
    if (!takesButtons()) return;
    SoundManager::playButtonEffect();
    // Z::Help is 100, far above the flying silver at 5, so the help covers the screen's other
    // layers.
    addChild(make<BuildHelpLayer>(), Z::Help);
}

}  // namespace game
