/*
 * Spends moves, keeps score and chooses what follows once the board has come to rest. A swap
 * merely raises flags, and repairAndClearFinished reads them after the clears: it stops the
 * board's update and goes on to the win, the next area, the failure or the next step of the last
 * bonus. Steps that start new clears call resume to set the board going again. Conveying is
 * separate: conveyElements registers the layers that move, and elementLayerFinishConvey tells the
 * board after the last one.
 */
#include <algorithm>

#include "game/board/CandyLayer.h"
#include "game/board/GameController.h"
#include "game/board/PageLayers.h"
#include "game/config/DataConfig.h"
#include "game/config/ScoreCfg.h"
#include "game/data/level/GameData.h"
#include "game/data/level/GamePageData.h"
#include "game/data/player/DataManager.h"
#include "game/data/player/UserData.h"
#include "game/elements/covers/IceSticksLayer.h"
#include "game/level/GameLayer.h"
#include "game/platform/TAEvents.h"
#include "game/platform/TAManager.h"

namespace game {

namespace {

/// On the first levels, the ice sticks shake after this many moves that freed none.
constexpr int kShakeIceStickForGuideCount = 3;
constexpr int kLastLevelThatShakesIceSticks = 10;
/// The moves left at a win that are paid at the first rate.
constexpr int kFirstRateMoves = 3;

// Five moves left pay 3 at the first rate and 2 at the second; two moves left pay 2 and 0.
int bonusForMovesLeft(int moves) {
    const ScoreCfg* scores = DataConfig::shareInstance()->getScoreCfg();
    const int first = std::min(moves, kFirstRateMoves);
    return first * scores->getLeftMoveScore() + (moves - first) * scores->getLeftMoveAfter3Score();
}

// The count goes up in oneElementSwapped and is reset here, so without a freed stick the shake
// returns after three more moves. Level 10 is still included.
void remindOfIceSticks(GameData& run) {
    if (run.getShakeIceStickCount() < kShakeIceStickForGuideCount) return;
    if (run.getLevelID() > kLastLevelThatShakesIceSticks) return;
    if (auto* sticks = playingLayer<IceSticksLayer>(ElementsLayerType::IceSticks)) sticks->shakeForGuide();
    run.setShakeIceStickCount(0);
}

/// Restarts the board's step, for the clears that have just been started.
void resume(CandyLayer& board) {
    board.beginToRepair();
    board.scheduleUpdate();
}

}  // namespace

void GameController::oneElementWillSwap() {
    if (isRunning()) currentGamelayer->hideGuideAndLock();
}

void GameController::oneElementSwapped() {
    if (!isRunning()) return;
    GameData& run = *currentGameData;
    run.setIsMoved(true);
    if (run.getMoves() > 0) run.setMoves(run.getMoves() - 1);
    // Raises a flag and no more: clears from this last swap can still bring a win, which
    // repairAndClearFinished tests first.
    if (run.getMoves() < 1 && run.getGameStatus() != GameStatus::LastBonus) run.setWillFail(true);
    currentGamelayer->refreshInfoNodes();
    run.setWillConvey(true);
    run.setCompassWillRotate(true);
    run.setShakeIceStickCount(run.getShakeIceStickCount() + 1);
}

void GameController::showScore(ElementColor color, int points, float delay, Vec2 position) {
    if (!isRunning()) return;
    // The score changes at once; the delay is for the display alone.
    currentGameData->setScore(currentGameData->getScore() + points);
    currentGamelayer->showScore(points, color, position, delay);
}

bool GameController::hasSomewhereToGo() const {
    const GamePageData* page = getPlayingPageData();
    if (!page || currentGameData->getGameStatus() == GameStatus::LastBonus) return false;
    return page->getCurCheckpointIndex() < page->getEndCheckpointIndex() ||
           currentGameData->getGamePageData(page->getNextPage());
}

void GameController::repairAndClearFinished() {
    CandyLayer* board = getPlayingCandyLayer();
    if (!board) return;
    GameData& run = *currentGameData;
    GameLayer& level = *currentGamelayer;

    level.showTextEffect(run.getCombo());
    run.setCombo(0);
    run.resetGirlBusyAddedRecord();
    checkAndSpreadButter();
    checkIceStickCanCollect();
    remindOfIceSticks(run);
    level.setWillNextGuide();

    // Several flags can be set together. A win beats moving on, and moving on beats a failure, so
    // a last move that finishes the level counts.
    if (run.getWillWin() || run.getWillMoveTile() || run.getWillFail()) {
        level.hideItemUse();
        board->unscheduleUpdate();
        if (run.getWillWin()) {
            completeLevel();
        } else if (run.getWillMoveTile()) {
            moveOnwards(*board);
        } else {
            runOutOfMoves();
        }
    } else if (run.getGameStatus() == GameStatus::LastBonus) {
        board->unscheduleUpdate();
        beginLastBonus();
    }
    level.refreshInfoNodes();
}

void GameController::completeLevel() {
    GameData& run = *currentGameData;
    run.setWillWin(false);
    run.setWillMoveTile(false);
    // All three flags go, so a move-on or failure left from the winning move cannot interrupt the
    // last bonus.
    run.setWillFail(false);
    run.setGameStatus(GameStatus::LastBonus);
    currentGamelayer->beginWaitLevelCompete();
    run.setScore(run.getScore() + bonusForMovesLeft(run.getMoves()));
}

void GameController::runOutOfMoves() {
    // Lowered now, or the next rest of the board would fail the level again.
    currentGameData->setWillFail(false);
    currentGameData->levelFail();
    currentGamelayer->showOutOfMoves();
}

void GameController::moveOnwards(CandyLayer& board) {
    // WillMoveTile stays set on this path, so the next repairAndClearFinished comes back to this
    // method. The area is left when clearLeftSryup has nothing more to clear.
    if (board.clearLeftSryup()) return resume(board);

    currentGameData->setWillMoveTile(false);
    const bool isPanning = getPlayingPage()->moveToNextCheckpoint() ||
                           currentGamelayer->moveToGamePage(getPlayingPageData()->getNextPage(), true);
    // Neither a next checkpoint nor a next page started a pan. The update was stopped in
    // repairAndClearFinished, so the board must be started again here.
    if (!isPanning) {
        board.setIsNeedCheck();
        resume(board);
    }
    currentGamelayer->refreshTargetSprite();
}

void GameController::beginLastBonus() {
    CandyLayer* board = getPlayingCandyLayer();
    if (!board || currentGameData->getIsLastBonusSkipped()) return;
    // One step of the bonus per call; true means that it started clears to wait for. False ends
    // the level as won.
    if (board->doLastBonus(currentGameData)) return resume(*board);

    currentGameData->levelWin();
    currentGamelayer->showCollectPigCoin();
}

void GameController::failedCauseNoMatch() {
    if (!isRunning()) return;
    if (CandyLayer* board = getPlayingCandyLayer()) board->unscheduleUpdate();

    UserData* player = DataManager::currentUser();
    if (player->getLives() <= 0) player->setIsEmptyLifeFirstTime(false);
    player->setIsFailedFirstTime(false);

    currentGameData->levelFail();
    currentGamelayer->showFailAlert();
    if (TAEventLevel* event = currentGameData->getEvent()) {
        event->setEndStatus(TALevelEndStatus::NoMatch);
        TAManager::levelEnd(event, player->getCoin(), player->getUnlockLevel());
    }
}

void GameController::conveyElements() {
    GamePageLayer* page = getPlayingPage();
    if (!page) return;
    for (const auto type : {ElementsLayerType::Candy, ElementsLayerType::Jam, ElementsLayerType::Shrub}) {
        ElementLayer* layer = page->getElementLayer(type);
        if (layer && layer->conveyElements(getTileLayerData())) page->addConveyingLayer(layer);
    }
    currentGameData->setWillConvey(false);
}

void GameController::elementLayerFinishConvey(ElementLayer* layer) {
    CandyLayer* board = getPlayingCandyLayer();
    if (!board) return;
    // Removed before the check below, or this layer would still count as conveying and
    // allConveyFinished would not be reached.
    getPlayingPage()->delConveyingLayer(layer);
    if (getAllLayerFinishConvey()) board->allConveyFinished();
}

void GameController::checkIceStickCanCollect() {
    if (auto* sticks = playingLayer<IceSticksLayer>(ElementsLayerType::IceSticks)) sticks->collectIceStick();
}

}  // namespace game
