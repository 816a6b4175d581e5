/*
 * Gives the rest of the game access to the running level and answers questions that need both its
 * data and its scene. The run and the scene are set separately, and most methods first check that
 * both are there, falling back to null, 0 or false. Layer lookups go through playingLayer, so they
 * concern the page being played. Questions about guests all pass through firstGuestWanting, which
 * scoring uses too.
 */
#include "game/board/GameController.h"

#include "engine/core/Singleton.h"
#include "game/board/CandyLayer.h"
#include "game/board/PageLayers.h"
#include "game/config/DataConfig.h"
#include "game/config/RoleCfg.h"
#include "game/config/ScoreCfg.h"
#include "game/data/level/GameData.h"
#include "game/data/level/RoleData.h"
#include "game/data/level/elements/CoverData.h"
#include "game/elements/covers/JamLayer.h"
#include "game/elements/covers/LouversLayer.h"
#include "game/elements/obstacles/BoardLayer.h"
#include "game/elements/obstacles/CloudLayer.h"
#include "game/elements/obstacles/ShrubLayer.h"
#include "game/level/GameLayer.h"
#include "game/level/RolesLayer.h"

namespace game {

namespace {

// A layer that the page lacks counts as not clearing, so it cannot hold up getAllLayerFinishClear.
template <class Layer>
bool isClearing(ElementsLayerType type) {
    Layer* layer = playingLayer<Layer>(type);
    return layer && layer->hasClearingElement();
}

}  // namespace

GameController* GameController::sharedInstance() { return &singleton<GameController>(); }

void GameController::setCurrentGameData(GameData* run) { currentGameData = run; }

// The status, the guests and the wind are handled even when the page has no candy layer; the rest
// needs one. The board's per-frame update is scheduled last, after its clipping, first match check
// and wool are dealt with.
void GameController::startGame() {
    if (!isRunning()) return;
    currentGameData->setGameStatus(GameStatus::Playing);
    if (RolesLayer* guests = currentGamelayer->getRoleLayer()) guests->nextRole(0);
    showWind();

    CandyLayer* board = getPlayingCandyLayer();
    if (!board) return;
    board->refreshClippingNodeForNewElement();
    board->checkMatchAndRepair();
    board->setIsNeedCheck();
    board->moveWool(true);
    board->scheduleUpdate();
}

void GameController::exitGame(bool unloadResources) {
    if (isRunning()) currentGamelayer->exitGame(unloadResources);
}

GamePageData* GameController::getPlayingPageData() const {
    return isRunning() ? currentGameData->getCurrentGamePageData() : nullptr;
}

GamePageLayer* GameController::getPlayingPage() const {
    return isRunning() ? currentGamelayer->getPlayingPage() : nullptr;
}

CandyLayer* GameController::getPlayingCandyLayer() const { return playingLayer<CandyLayer>(ElementsLayerType::Candy); }

CloudLayer* GameController::getCloudLayer() const { return playingLayer<CloudLayer>(ElementsLayerType::Cloud); }

ShrubLayer* GameController::getShrubLayer() const { return playingLayer<ShrubLayer>(ElementsLayerType::Shrub); }

// Needs the run alone, so it answers without a scene, unlike getCombo.
bool GameController::isDoubleButterfly() const { return currentGameData && currentGameData->getDoubleButterfly(); }

bool GameController::showDoubleMissile() const { return currentGameData && currentGameData->getShowDoubleMissile(); }

int GameController::getCombo() const { return isRunning() ? currentGameData->getCombo() : 0; }

void GameController::addCombo() {
    if (isRunning()) currentGameData->setCombo(currentGameData->getCombo() + 1);
}

// The score also depends on whether a guest on stage wants the element, so the same piece can be
// worth a different amount once the guests change.
int GameController::getScore(ElementData* element, int groupSize, int combo) const {
    if (!isRunning()) return 0;
    return DataConfig::shareInstance()->getScoreCfg()->getScore(element, groupSize, combo, ifCurrentTarget(element));
}

bool GameController::ifCurrentTarget(const ElementData* element) const { return firstGuestWanting(element) != nullptr; }

// Compares the guests' configured index, not the map's key. If guests with index 4 and 2 both want
// the element, the one with 2 is returned, whichever comes first in the map. The entries are used
// without a null check, so the map must not hold empty ones.
RoleData* GameController::firstGuestWanting(const ElementData* element) const {
    if (!isRunning()) return nullptr;
    RoleData* first = nullptr;
    for (const auto& [position, guest] : currentGameData->getCurrentRoleDatas()) {
        if (!guest->canCollect(element)) continue;
        if (!first || guest->getRoleCfg()->getIndex() < first->getRoleCfg()->getIndex()) first = guest;
    }
    return first;
}

// Reads the scene without checking it when a guest is given. That holds because firstGuestWanting
// returns a guest only while both run and scene exist; another caller must ensure the same.
RoleSprite* GameController::spriteOfGuest(const RoleData* guest) const {
    RolesLayer* guests = guest ? currentGamelayer->getRoleLayer() : nullptr;
    return guests ? guests->getRoleSprite(guest->getRoleCfg()->getIndex()) : nullptr;
}

RoleSprite* GameController::getFirstRoleSpriteCollectButter() const {
    // A default butter on the stack serves as the question to the guests; it is gone after this
    // call, so nothing may keep its address.
    const ButterData butter;
    return spriteOfGuest(firstGuestWanting(&butter));
}

// Without a run this is false, not true, so code waiting for the layers does not go ahead with no
// level. Boards are asked twice because bottom and right edges are separate layers, and louvres
// are counted instead of asked through isClearing.
bool GameController::getAllLayerFinishClear() const {
    return isRunning() && !isClearing<JamLayer>(ElementsLayerType::Jam) &&
           !isClearing<BoardLayer>(ElementsLayerType::BoardBottom) &&
           !isClearing<BoardLayer>(ElementsLayerType::BoardRight) && getClearingLouvers() <= 0 &&
           !isClearing<CloudLayer>(ElementsLayerType::Cloud) && !isClearing<ShrubLayer>(ElementsLayerType::Shrub);
}

// No page also gives false, so a caller cannot read false as proof that a belt is moving.
bool GameController::getAllLayerFinishConvey() const {
    GamePageLayer* page = getPlayingPage();
    return page && !page->isConveying();
}

int GameController::getClearingLouvers() const {
    auto* louvres = playingLayer<LouversLayer>(ElementsLayerType::Louvers);
    return louvres ? louvres->getClearingLouvers() : 0;
}

bool GameController::getIsGuide() const { return currentGamelayer && currentGamelayer->getIsGuide(); }

void GameController::setWillNextGuide() {
    if (currentGamelayer) currentGamelayer->setWillNextGuide();
}

// Goes straight to the scene instead of through getPlayingPage, so it works even when no run is
// set.
void GameController::refreshClearableBoardEnd() {
    GamePageLayer* page = currentGamelayer ? currentGamelayer->getPlayingPage() : nullptr;
    if (page) page->refreshBoardEndSprite();
}

}  // namespace game
