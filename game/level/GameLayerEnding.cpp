// The ends of a run: out of moves and playing on, the win with its last bonus, the fail, and leaving.

#include <algorithm>

#include "engine/action/Actions.h"
#include "game/app/SoundManager.h"
#include "game/board/CandyLayer.h"
#include "game/board/GameController.h"
#include "game/config/DataConfig.h"
#include "game/config/PlayOnCfg.h"
#include "game/config/ScoreCfg.h"
#include "game/data/level/GameData.h"
#include "game/data/player/DataManager.h"
#include "game/data/player/PropData.h"
#include "game/data/player/UserData.h"
#include "game/dialogs/level/PauseLayer.h"
#include "game/dialogs/level/PlayOnAlert.h"
#include "game/elements/GameAnimation.h"
#include "game/level/GameLayer.h"
#include "game/level/GamePageLayer.h"
#include "game/level/GameResManager.h"
#include "game/level/InterstitialPacing.h"
#include "game/level/LevelBanners.h"
#include "game/level/PigCoinLayer.h"
#include "game/platform/FirebaseConfig.h"
#include "game/platform/TAEvents.h"
#include "game/platform/TAManager.h"
#include "game/ui/AlertBase.h"
#include "game/ui/Events.h"
#include "vantrel2d/ui/VLLabelSpriteFrame.h"
#include "vantrel2d/value/VLRandom.h"

namespace game {
namespace {

// Carries a run from its last move to its result. showOutOfMoves() makes an offer; accepting it
// leads through resumeAfterPlayOn() back into play, declining it to the fail dialog. A win first
// waits for collectFlights to empty, then starts the last bonus, which skipLastBonus() can cut
// short on its way to the pig coins and the win dialog. Both result dialogs set ended, and their
// callers or they themselves report the end. Leaving before the first move skips the result and
// gives back what the start had cost.
constexpr int kMovesForVideo = 3;
constexpr float kCompleteBannerSeconds = 2;
constexpr char kCountTimer[] = "countMoves";
constexpr char kFlightsTimer[] = "awaitFlights";

/// What the specials that so many moves would have become are worth, roughly.
int scoreForSkippedMoves(int moves) {
    const ScoreCfg* scores = DataConfig::shareInstance()->getScoreCfg();
    int points = 0;
    for (int move = 0; move < moves; ++move) {
        // Each move counts for two specials of one kind. A draw below 3 takes the row or column
        // score, a 3 the bomb score; with no moves left the sum stays 0.
        points += 2 * (VLRandom::randomIntBetween(1, 3) < 3 ? scores->getRowColScore() : scores->getBombScore());
    }
    return points;
}

void refundStart(const GameData& run) {
    UserData* user = DataManager::currentUser();
    // A run under unlimited life gets no life back, so leaving it cannot add one.
    if (!run.getIsUnlimitedLife()) user->rewardLives(1);
    // The flags keep a booster that was returned during the run from being returned twice.
    // DoubleMissile has no such flag, hence the constant false.
    const std::pair<BoostID, bool> alreadyReturned[] = {{BoostID::RandomSpecials, run.getStartSpecialCake2Returned()},
                                                        {BoostID::SuperCake, run.getStartSameCakeReturned()},
                                                        {BoostID::DoubleMissile, false}};
    for (const auto& [booster, returned] : alreadyReturned) {
        const auto chosen = run.getSelecterBoosters().find(booster);
        if (returned || chosen == run.getSelecterBoosters().end() || !chosen->second) continue;
        // A booster that the player is still to be guided through at this level is not added to
        // the stock.
        if (!user->shouldGuideBoost(run.getLevelID(), booster)) user->getPropData(booster)->addNumber(1);
    }
}

}  // namespace

void GameLayer::showOutOfMoves() {
    // An open dialog has to go before the offer is shown in the same node.
    dismissOpenDialog();
    if (pauseLayer->getIsShow()) pauseLayer->showAndHide();
    // A run stays with the kind of offer that it has first taken.
    if (gameData->getPlayOnCount() == 0 && !gameData->getVideoPlayedOn()) {
        gameData->setPlayOnNew(FirebaseConfig::isNewPlayOn());
    }
    offerMoreMoves();
}

void GameLayer::playOn(bool byVideo) {
    if (byVideo) {
        gameData->setMoves(kMovesForVideo);
        gameData->setVideoPlayedOn(true);
    } else {
        // The grant must come before the count is raised, because it picks its moves and items by
        // the number of offers taken so far. A video does not raise that count.
        grantOlderOffer(gameData->getPlayOnCount());
        gameData->setPlayOnCount(gameData->getPlayOnCount() + 1);
    }
    resumeAfterPlayOn();
}

void GameLayer::playOnNew(int videosWatched) {
    const PlayOnCfg* offers = DataConfig::shareInstance()->getPlayOnCfg();
    const auto grant = [this](const PlayOnRewards& rewards) {
        for (const auto& [type, count] : rewards) {
            if (type == PlayOnItemType::Moves) {
                // Moves are added here, so several rewards, or several videos, sum up. Setting
                // them as playOn() does would keep just the last.
                gameData->setMoves(gameData->getMoves() + count);
            } else if (CandyLayer* board = getPlayingCandyLayer()) {
                board->placeNewPlayOnItem(type, count);
            }
        }
    };
    if (videosWatched < 1) {
        // The index stops at the last coin offer, so further purchases repeat its rewards while
        // the count itself goes on rising.
        grant(offers->getCoinRewards(std::min(gameData->getPlayOnCount(), PlayOnAlert::kLastCoinOffer)));
        gameData->setPlayOnCount(gameData->getPlayOnCount() + 1);
    } else {
        // Each video has rewards of its own: two watched grant those with index 0 and 1.
        for (int video = 0; video < videosWatched; ++video) grant(offers->getVideoRewards(video));
        gameData->setVideoPlayedOn(true);
    }
    resumeAfterPlayOn();
}

void GameLayer::resumeAfterPlayOn() {
    gameData->setGameStatus(GameStatus::Playing);
    if (CandyLayer* board = getPlayingCandyLayer()) board->scheduleUpdate();
    // Counting from zero makes the label run up to the new number; the real moves are already in
    // gameData.
    shownMoves = 0;
    movesLabelCounting = true;
    schedule(kCountTimer, [this](float dt) { updateMovesLabelWhenPlayOn(dt); });
    playAnimation(GameAnimation::AddMoves, movesLabel->toWorld(movesLabel->getContentCenter()), nullptr);
}

void GameLayer::updateMovesLabelWhenPlayOn(float dt) {
    const auto moves = static_cast<float>(gameData->getMoves());
    if (gameData->getGameStatus() != GameStatus::LastBonus && shownMoves < moves) {
        // The speed is twice the gap per second, but at least 10. With 20 moves it starts at 40 a
        // second and slows to 10 once 5 are missing; the outer minimum keeps it from running past
        // the goal.
        shownMoves = std::min(shownMoves + std::max(10.f, 2 * (moves - shownMoves)) * dt, moves);
        showMoves(static_cast<int>(shownMoves));
        return;
    }
    // Reached when the label has caught up, or early when the last bonus begins, so the count does
    // not run on against it.
    movesLabelCounting = false;
    unschedule(kCountTimer);
    refreshInfoNodes();
}

void GameLayer::declinePlayOn() {
    paceInterstitials(gameData->getLevelID(), LevelResult::Fail);
    UserData* user = DataManager::currentUser();
    if (user->getLives() < 1) user->setIsEmptyLifeFirstTime(false);
    showFailAlert();
    reportLevelEnd(TALevelEndStatus::Fail);
}

void GameLayer::beginWaitLevelCompete() {
    schedule(kFlightsTimer, [this] { waitLevelComplete(); });
}

void GameLayer::waitLevelComplete() {
    // Orders are still being delivered while something flies, so the timer simply tries again
    // until the list is empty.
    if (!collectFlights.empty()) return;
    // The timer stops first, or the next tick would start the banner and the last bonus again.
    unschedule(kFlightsTimer);
    onNextStep(this, [this] { showLevelComplete(); });
    // The bonus starts two seconds from now, which leaves the banner its time on screen.
    runAction(after(kCompleteBannerSeconds, [] { rules().beginLastBonus(); }));
}

void GameLayer::showLevelComplete() {
    playLevelComplete(effectLayer);
    GameResManager::sharedInstance()->prepareEnding(gameData->mayFillPiggyBank());
    if (gameData->getLevelID() > 0) skipHint->comeIn();
}

void GameLayer::skipLastBonus() {
    if (const GamePageLayer* page = getPlayingPage()) {
        for (const auto& [type, layer] : page->getAllElementLayer()) {
            // Each sprite is told by a call of its own that its actions end through a skip; the
            // layer's actions are stopped separately afterwards.
            for (auto [key, sprite] : layer->getAllElementSprite()) sprite->stopAllActionCauseSkip();
            layer->stopAllActions();
        }
    }
    if (CandyLayer* board = getPlayingCandyLayer()) {
        // The board must stop updating, or it would go on playing the bonus that is being skipped.
        board->unscheduleUpdate();
        board->addScoreWhenLastBonusSkipped();
    }
    // The unused moves are read from the label, so this has to come before showMoves(0). A label
    // reading 4 adds the estimate for four moves.
    gameData->setScore(gameData->getScore() + scoreForSkippedMoves(std::atoi(movesLabel->getString().c_str())));
    gameData->setIsLastBonusSkipped(true);
    showMoves(0);
    // The score and the skip flag are set by now, so the win is settled with both in place.
    gameData->levelWin();
    showCollectPigCoin();
}

void GameLayer::showCollectPigCoin() {
    skipHint->hide();
    if (gameData->getPigCoin() < 1) return showWinAlert();
    // The win dialog waits for the pig coin layer to finish; with no coins it opens directly.
    addChild(make<PigCoinLayer>(gameData->getPigCoin()), LevelZ::Overlay)->finishCallback = [this] { showWinAlert(); };
}

void GameLayer::showWinAlert() {
    SoundManager::stopBGM();
    SoundManager::playEffect(SoundEffect::GameSuccess);
    dismissOpenDialog();
    paceInterstitials(gameData->getLevelID(), LevelResult::Win);
    ended = true;
    openWinDialog();
    skipHint->fadeAway();
    reportLevelEnd(TALevelEndStatus::Win);
}

void GameLayer::showFailAlert() {
    SoundManager::stopBGM();
    SoundManager::playEffect(SoundEffect::GameFail);
    dismissOpenDialog();
    // Set before the dialog opens, so that code run by the opening already finds the run ended.
    ended = true;
    openFailDialog();
}

void GameLayer::showExitAlert() {
    // A second dialog is not stacked on an open one, and the question waits for an open board.
    if (AlertBase::shownIn(this) || !isBoardOpen()) return;
    // Without a move there is nothing to lose, so the player is not asked and goes home with a
    // refund.
    if (!gameData->getIsMoved()) return exitWithNoMoved();
    askToLeave([this] { giveUp(); });
}

void GameLayer::giveUp() {
    // The move that was still running may have decided the level meanwhile.
    if (!isBoardOpen()) return;
    gameData->levelFail();
    showFailAlert();
    reportLevelEnd(TALevelEndStatus::Quit);
}

void GameLayer::exitWithNoMoved() {
    // A hammer is no move, and may have won the level while the player was being asked.
    const GameStatus status = gameData->getGameStatus();
    if (gameData->getWillWin() || status == GameStatus::LastBonus || status == GameStatus::Won) return;
    // The refund must come before saveUserData(), or the returned life and boosters would be
    // missing from what is saved.
    refundStart(*gameData);
    gameData->levelFail();
    rules().exitGame(true);
    DataManager::saveUserData();
    goHome();
}

void GameLayer::dismissOpenDialog() {
    if (AlertBase* dialog = AlertBase::shownIn(this)) dialog->dismiss();
}

void GameLayer::reportLevelEnd(TALevelEndStatus status) const {
    TAEventLevel* event = gameData->getEvent();
    // A run without an event is not reported.
    if (!event) return;
    event->setEndStatus(status);
    const UserData* user = DataManager::currentUser();
    TAManager::levelEnd(event, user->getCoin(), user->getUnlockLevel());
}

}  // namespace game
