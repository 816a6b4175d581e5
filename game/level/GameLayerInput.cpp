// Touches, the hammers, the settings button and the back key.

#include "game/app/SoundManager.h"
#include "game/board/CandyLayer.h"
#include "game/config/GuideCfg.h"
#include "game/data/level/GameData.h"
#include "game/data/player/DataManager.h"
#include "game/data/player/PropData.h"
#include "game/data/player/UserData.h"
#include "game/dialogs/level/PauseLayer.h"
#include "game/level/GameBottomLayer.h"
#include "game/level/GameLayer.h"
#include "game/level/GamePageLayer.h"
#include "game/level/GuideLayer.h"
#include "game/level/LevelBanners.h"
#include "game/ui/AlertBase.h"
#include "game/ui/Events.h"
#include "game/ui/PropMenuItem.h"

namespace game {
namespace {

// Sends each touch or key to whatever may take it at that moment, by testing the states in a fixed
// order: banner, overlay, preview, item in hand, last bonus, board. The item in hand is shared
// through itemInUse: selectItem() sets it, strikeWithItem() acts with it and hideItemUse() sets it
// back to None. An item must be paid for before it is put away, because putting it away forgets
// which one it was.
bool isTeachingToStrike(const GuideLayer* overlay) {
    const GuideStepCfg* step = overlay ? overlay->getCurrentStep() : nullptr;
    return step && step->getGuideStepType() == GuideStepType::UseBooster;
}

}  // namespace

bool GameLayer::onTouchBegan(const Touch& touch) {
    // Comes before the lock test, so a touch can send the banner off even under an overlay. It
    // does nothing until the banner has had its least time.
    dismissTargetAlert();
    if (isOverlayLocked()) return false;
    // Dismissing the banner sets previewing, so the very touch that dismisses it also hurries the
    // preview.
    if (previewing) {
        hurryPreview();
        return true;
    }
    if (itemInUse != BoostID::None) {
        // A hammer strikes when the finger is lifted; only the tutorial's, which is free, does so at once.
        if (isTeachingToStrike(guideLayer)) putItemAway(strikeWithItem(touch.location));
        return true;
    }

    CandyLayer* board = getPlayingCandyLayer();
    // Tested after the item branch, so the tutorial's strike gets through even while isGuideLock
    // is set.
    if (isGuideLock || !board) return false;
    if (gameData->getGameStatus() == GameStatus::LastBonus && skipHint->isReady()) {
        skipHint->use();
        skipLastBonus();
        return true;
    }
    if (!isBoardOpen()) return false;
    // The two flags tell the phase of the touch: true and false at its start, both false as it
    // moves, false and true at its end.
    board->didTouchIn(touch.location, true, false);
    return true;
}

void GameLayer::onTouchMoved(const Touch& touch) {
    if (itemInUse != BoostID::None || isGuideLock || isOverlayLocked() || !isBoardOpen()) return;
    if (CandyLayer* board = getPlayingCandyLayer()) board->didTouchIn(touch.location, false, false);
}

void GameLayer::onTouchEnded(const Touch& touch) {
    if (isGuideLock || isOverlayLocked()) return;
    if (itemInUse != BoostID::None) {
        const bool acted = strikeWithItem(touch.location);
        UserData* user = DataManager::currentUser();
        // The prop is spent only if the strike did something and the user is not being taught this
        // booster here. It has to precede putItemAway(), which resets itemInUse and reloads the
        // menu.
        if (acted && !user->shouldGuideBoost(gameData->getLevelID(), itemInUse)) user->getPropData(itemInUse)->use();
        putItemAway(acted);
        return;
    }

    CandyLayer* board = getPlayingCandyLayer();
    if (!board) return;
    // The flag swallows the end of one touch: it is cleared here and the board is not told.
    if (board->getLockedAfterOneExchangesLock()) {
        board->setLockedAfterOneExchangesLock(false);
    } else if (isBoardOpen()) {
        board->didTouchIn(touch.location, false, true);
    }
}

void GameLayer::selectItem(BoostID booster) {
    if (gameData->getGameStatus() != GameStatus::Playing) return;
    // Choosing any item while one is in hand puts that one away and does not pick up the new one.
    if (itemInUse != BoostID::None || !gameData->isPlayingOn()) return hideItemUse();
    if (guideLayer) guideLayer->nextStep();
    itemInUse = booster;
    dimLayer->setVisible(true);
    if (GamePageLayer* page = getPlayingPage()) page->hideMask();
    if (PropMenuItem* item = bottomLayer->getPropMenuItem(booster)) item->playReadyAni();
}

bool GameLayer::strikeWithItem(Vec2 point) {
    CandyLayer* board = getPlayingCandyLayer();
    // The order matters: the item reaches the board last, once the point is known to lie on a
    // board that is open.
    return board && board->hitTest(point) && isBoardOpen() && board->didTouchInWithItem(point, itemInUse);
}

void GameLayer::putItemAway(bool acted) {
    hideItemUse();
    // After a miss the item is gone from the hand, but the guide stays up and the menu is not
    // reloaded.
    if (!acted) return;
    bottomLayer->reloadItemMenu();
    hideGuideAndLock();
}

void GameLayer::hideItemUse() {
    // Must come before the reset, since itemInUse tells which menu item to stop.
    if (PropMenuItem* item = bottomLayer->getPropMenuItem(itemInUse)) item->stopReadyAni();
    itemInUse = BoostID::None;
    dimLayer->setVisible(false);
    showPlayingMask();
}

void GameLayer::showBuyItem(BoostID booster) {
    if (!AlertBase::shownIn(this) && isBoardOpen() && itemInUse == BoostID::None) offerBooster(booster);
}

void GameLayer::refreshPropNum() { bottomLayer->reloadItemMenu(); }

void GameLayer::settingsAction() {
    SoundManager::playButtonEffect();
    if (isBoardOpen()) pauseLayer->showAndHide();
}

void GameLayer::onKeyReleased(KeyEvent& event) {
    if (AlertBase::forwardKey(this, event) || !isBoardOpen() || isGuide) return;
    onNextStep(this, [this] {
        if (gameData->getIsMoved()) {
            showExitAlert();
        } else if (!AlertBase::shownIn(this)) {
            askToLeave([this] { exitWithNoMoved(); });
        }
    });
}

}  // namespace game
