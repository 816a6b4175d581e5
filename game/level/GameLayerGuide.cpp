// The level's side of a tutorial.

#include "engine/action/Actions.h"
#include "engine/render/Sprite.h"
#include "game/board/CandyLayer.h"
#include "game/config/DataConfig.h"
#include "game/data/level/GameData.h"
#include "game/level/GameBottomLayer.h"
#include "game/level/GameLayer.h"
#include "game/level/GamePageLayer.h"
#include "game/level/GuideLayer.h"
#include "game/level/RolesLayer.h"
#include "game/level/TilesLayer.h"
#include "game/ui/PropMenuItem.h"

namespace game {
namespace {

// Runs a tutorial on top of a level. startGuide() builds the GuideLayer, tells it where the board
// lies and binds the callbacks through which it passes touches on and asks for positions, hints
// and guests. isGuide stays set from there until endGuide(). In between, hideGuideAndLock() hides
// the overlay without ending the guide and nextGuide() brings it back one step further.
// guideRoleIndex is -1 while no guest is shown.
int jelliesLeft(const GameData& run) {
    int left = 0;
    for (const auto& guest : run.getAllRoles()) {
        const TargetItemData* target = guest->getTargetItem();
        if (target && target->getTargetCollectType() == TargetCollectType::Jelly) left += target->getLeftNum();
    }
    return left;
}

BoostID boosterTaughtBy(GuideID guide) {
    return guide == GuideID::Hammer ? BoostID::Hammer : guide == GuideID::CrossHammer ? BoostID::CrossHammer : BoostID::None;
}

}  // namespace

void GameLayer::startGuide(GuideID id) {
    GuideCfg* cfg = DataConfig::shareInstance()->getGuideCfg(id);
    // A second guide is refused while one is running, since both would share the single guideLayer
    // pointer.
    if (isGuide || !cfg) return;
    guideLayer = make<GuideLayer>(cfg, tableSprite->getPositionY() - 2);
    if (!guideLayer) return;
    guideLayer->setGameTablePosY(boardCentreY);
    // The guide gets the height as seen on screen, so the scale is multiplied in.
    guideLayer->setGameTableHeight(boardHeight * boardScale);
    guideLayer->setGameBottomScale(bottomLayer->getScale());
    guideLayer->setGameTileScale(boardScale);
    // The callbacks must be in place before refresh() and headEntering(), which may already need a
    // position or a text number.
    bindGuide();

    guideLayer->place(Anchor::Bottom, {getWidth() / 2, 0});
    addChild(guideLayer, LevelZ::Overlay);
    guideLayer->refresh(true);
    guideLayer->setOpacity(0);
    guideLayer->runAction(fadeIn(0.2f));
    guideLayer->headEntering();
    if (PropMenuItem* item = bottomLayer->getPropMenuItem(boosterTaughtBy(id))) item->setToGuide(true);

    isGuide = true;
    guideLayer->lock();
    // The first 0.6 seconds are locked. The action holds the overlay's pointer itself instead of
    // reading the member, which endGuide() may have cleared or a later guide replaced.
    guideLayer->runAction(after(0.6f, [overlay = guideLayer] { overlay->unlock(); }));
}

void GameLayer::bindGuide() {
    GuideLayer& guide = *guideLayer;
    guide.touchBeganCallback = [this](const Touch& touch) { return onTouchBegan(touch); };
    guide.touchMovedCallback = [this](const Touch& touch) { onTouchMoved(touch); };
    guide.touchEndedCallback = [this](const Touch& touch) { onTouchEnded(touch); };
    guide.touchCancelledCallback = [this](const Touch& touch) { onTouchCancelled(touch); };
    guide.touchMovingCallback = [this] {
        if (CandyLayer* board = getPlayingCandyLayer()) board->setIsLock(false);
    };
    guide.guideEndCallback = [this] { endGuide(); };
    guide.tilePositionCallback = [this](int key) {
        const GamePageLayer* page = getPlayingPage();
        const TilesLayer* tiles = page ? page->getTilesLayer() : nullptr;
        const auto [row, col] = GameKey::getRowCol(key);
        // Without a page there are no tiles to ask, and the origin is returned.
        return tiles ? tiles->toWorld(tiles->getTilePos(row, col)) : Vec2();
    };
    guide.boosterPositionCallback = [this](BoostID booster) {
        const PropMenuItem* item = bottomLayer->getPropMenuItem(booster);
        return item ? item->getWorldPosition() : Vec2();
    };
    guide.swapHintCallback = [this](GuideStepCfg* step) {
        if (CandyLayer* board = getPlayingCandyLayer()) board->showGuideHint(step);
    };
    guide.showRoleCallback = [this](int index) { showGuideRole(index); };
    guide.hideRoleCallback = [this](int index) { endShowGuideRole(index); };
    // The number is counted anew on each request, so the text follows the orders as they are
    // filled.
    guide.textNumberCallback = [this] { return jelliesLeft(*gameData); };
}

void GameLayer::endGuide() {
    // The exchange clears the member before the overlay is removed, so isOverlayLocked() is false
    // from here on.
    removeChild(std::exchange(guideLayer, nullptr));
    // Tested once for both calls, as the first of them already resets the index to -1.
    if (guideRoleIndex != -1) {
        endShowGuideRole(0);
        endShowGuideRole(1);
    }
    if (CandyLayer* board = getPlayingCandyLayer()) board->stopGuideHint();
    // The guide may end while it is hidden, and then nextGuide() is no longer there to release the
    // lock.
    releaseGuideLock();
    isGuide = false;
}

void GameLayer::hideGuideAndLock() {
    if (!isGuide) return;
    isGuideLock = true;
    guideLayer->setVisible(false);
}

void GameLayer::nextGuide() {
    // Only a hidden guide moves on, so a repeated call does not skip a step.
    if (!isGuide || !isGuideLock) return;
    releaseGuideLock();
    guideLayer->setVisible(true);
    guideLayer->nextStep();
}

void GameLayer::releaseGuideLock() {
    isGuideLock = false;
    // The end of the touch that swapped was held back by the lock, and would have done this.
    if (CandyLayer* board = getPlayingCandyLayer()) board->setLockedAfterOneExchangesLock(false);
}

bool GameLayer::isOverlayLocked() const { return guideLayer && guideLayer->isLock(); }

void GameLayer::showGuideRole(int index) {
    guideRoleIndex = index;
    roleLayer->showGuideRole(index);
    for (Sprite* bottle : bottles) {
        // The drinks are lifted above the overlay together with the guest, or they would stay
        // behind it. Empty slots are skipped.
        if (bottle) bottle->setZOrder(LevelZ::AboveOverlay);
    }
}

void GameLayer::endShowGuideRole(int index) {
    // Reset whichever index is passed, so endGuide() finds nothing left to undo after a guest was
    // hidden normally.
    guideRoleIndex = -1;
    roleLayer->endGuideRole(index);
    for (Sprite* bottle : bottles) {
        if (bottle) bottle->setZOrder(LevelZ::OnCounter);
    }
}

}  // namespace game
