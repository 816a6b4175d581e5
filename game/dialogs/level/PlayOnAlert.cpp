/*
 * The container is emptied and rebuilt for each state of the offer, so no view is ever patched in
 * place. Two values pick the view: whether a video can be watched, and how many have been watched
 * so far. A finished video lands in rewardVideo, which records it, raises the count and has the
 * next view drawn. The same step sets isPlayOn, which closeAction reads to choose between playing
 * on and giving up.
 */
#include "game/dialogs/level/PlayOnAlert.h"

#include <algorithm>

#include "engine/core/Text.h"
#include "engine/render/NineSlice.h"
#include "game/app/SoundManager.h"
#include "game/config/DataConfig.h"
#include "game/config/PlayOnCfg.h"
#include "game/data/level/GameData.h"
#include "game/data/player/DataManager.h"
#include "game/data/player/UserData.h"
#include "game/data/player/VideoData.h"
#include "game/dialogs/level/LevelLooks.h"
#include "game/platform/AdManager.h"
#include "game/platform/TAEvents.h"
#include "game/platform/TAManager.h"

namespace game {
namespace {

constexpr Sheet kOfferSheet{"AlertLayer/Game/PlayOnAlert"};
constexpr std::array kStepScenes{TAVideoAdScene::NewPlayOn1, TAVideoAdScene::NewPlayOn2, TAVideoAdScene::NewPlayOn3};

}  // namespace

std::string PlayOnAlert::getItemName(PlayOnItemType type, int count) {
    if (type == PlayOnItemType::Moves) return format("PlayOnAlert/%d.png", count);
    return format("PlayOnAlert/item_%d.png", static_cast<int>(type));
}

// The base has to succeed first, because refreshUI reads the base's menu and container before it
// replaces their contents.
bool PlayOnAlert::init(GameData* run) {
    closeOnBackKey = false;
    if (!MoreMovesAlert::init(run)) return false;
    refreshUI();
    return true;
}

void PlayOnAlert::loadResources() { loadSheets({kTopInfoSheet, kOfferSheet, kAlertBaseSheet}); }

Node* PlayOnAlert::getBGNode() {
    NineSlice* band =
        makeBand(gradedPicture(videoWatchedCount > 0 ? "PlayOnAlert/bg_noclose_" : "PlayOnAlert/bg", levelDifficulty));
    band->setContentSize({band->getWidth(), px(1020)});
    return band;
}

// The two video pointers are cleared and the menu's z-order is read before removeAllChildren,
// since afterwards they would refer to removed nodes. The container takes its size from the new
// background, so that is added before anything a view places.
void PlayOnAlert::refreshUI() {
    videoItem = videoLoadingNode = nullptr;
    const int menuZ = alertMenu->getZOrder();
    containerNode->removeAllChildren();
    bgNode = getBGNode();
    containerNode->setContentSize(bgNode->getScaledSize());
    add(bgNode, containerNode->getContentCenter());
    alertMenu = containerNode->addChild(make<Menu>(), menuZ);

    if (!canWatchVideo) {
        initNoVideo();
    } else if (videoWatchedCount > 0) {
        initVideoProgress();
    } else {
        initVideoStart();
    }
}

// Play-ons 0 to 4 each have their own offer; with 7 already used, the index stays at 4.
int PlayOnAlert::getOfferIndex() const { return std::min(gameData->getPlayOnCount(), kLastCoinOffer); }

int PlayOnAlert::getPrice() const { return DataConfig::shareInstance()->getPlayOnCfg()->getCostCoin(getOfferIndex()); }

void PlayOnAlert::checkCanWatchVideo() {
    MoreMovesAlert::checkCanWatchVideo();
    if (videoLoadingNode && videoLoadingNode->isVisible()) AdManager::prepareAdVideo();
}

// The count is the index of the step just watched until it is raised: at 0, the counter for video
// 1 and the first scene are used, and the view is then drawn with 1. The check at the top keeps a
// further reward from indexing past the three scenes.
void PlayOnAlert::rewardVideo() {
    if (videoWatchedCount >= kVideoSteps) return;
    // The whole ladder is one of the day's play-ons.
    if (videoWatchedCount == 0) recordPlayOnVideo();
    DailyCounter& step = DataManager::currentUser()->getVideoData()->newPlayOnVideos(videoWatchedCount + 1);
    step.record();
    TAManager::videoAdCompleted(make<TAEventVideoAd>(kStepScenes[videoWatchedCount], step.today()));

    isPlayOn = true;
    ++videoWatchedCount;
    refreshUI();
}

void PlayOnAlert::closeAction() {
    SoundManager::playButtonEffect();
    if (isPlayOn) {
        leaveToPlayOn();
    } else {
        leaveToGiveUp();
    }
}

}  // namespace game
