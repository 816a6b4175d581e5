/*
 * Looks after the covers of the board as they come, spread and go. New ones pass through
 * addHidden, which enters their data at once but hides the sprite until its delay is over, so a
 * cell counts as taken before anything shows. The look of jam depends on its neighbours, so its
 * edges are redrawn after the layer is set up, after a belt has moved and when new jam appears.
 * Butter spreads at random from one patch, or pours out of a bottle over a whole block.
 */
#include "game/elements/covers/JamLayer.h"

#include <algorithm>
#include <cstdlib>

#include "engine/action/Eases.h"
#include "engine/anim/Armature.h"
#include "engine/core/Random.h"
#include "engine/render/Sprite.h"
#include "game/board/GameController.h"
#include "game/config/CellShapes.h"
#include "game/config/DataConfig.h"
#include "game/config/ScoreCfg.h"
#include "game/data/level/TileData.h"
#include "game/data/level/elements/CollectorData.h"
#include "game/elements/GameAnimationCache.h"
#include "game/elements/covers/ButterSprite.h"
#include "game/elements/covers/JamSprite.h"
#include "game/elements/obstacles/MaltoseSprite.h"
#include "game/level/RoleSprite.h"
#include "game/level/TargetSprite.h"

namespace game {

namespace {

constexpr int kSplashZ = 3;
/// How long the splash takes to cover its cell.
constexpr float kJamSplashSeconds = 0.33f;
constexpr int kFreshMaltoseLevel = 2;

/// Butter that the player cannot get at stays as it is.
bool isSheltered(const ButterSprite& butter) {
    const auto [row, col] = butter.getCell();
    const TileData* tile = rules().getTileData(row, col);
    if (tile && (tile->getIsCovered() || tile->getIsShrubed())) return true;
    return elementCast<PlaneData>(rules().getElementData(row, col, ElementsLayerType::Candy)) != nullptr;
}

}  // namespace

bool JamLayer::init(ElementsLayerData* data, Size size) {
    if (!OverlayLayer::init(data, size)) return false;
    // Waits until the base class has set up the layer, since the edges of a jam depend on the jam
    // around it.
    refreshJam();
    return true;
}

void JamLayer::reinitLayer() {
    OverlayLayer::reinitLayer();
    refreshJam();
}

bool JamLayer::conveyElements(TilesLayerData* tiles) {
    if (!OverlayLayer::conveyElements(tiles)) return false;
    refreshJam();
    return true;
}

void JamLayer::didAddElementSprite(ElementSprite* sprite) {
    OverlayLayer::didAddElementSprite(sprite);
    if (const auto* jam = spriteCast<JamSprite>(sprite)) {
        // The borders are placed relative to the jam's lower left corner but become children of
        // the layer. For a jam at (100, 100) with its anchor at (35, 35), a border at (0, 35) goes
        // to (65, 100).
        const Vec2 corner = jam->getPosition() - jam->getAnchorInPoints();
        for (Sprite* border : jam->getBorders()) addChildAt(border, corner + border->getPosition());
    }
}

// Any cover that goes may have been the last one over a stick.
void JamLayer::spriteDidGo(ClearableSprite*) { rules().checkIceStickCanCollect(); }

// Enters the cover's data in the layer and returns its sprite, still hidden; the caller must show
// it. Null if no sprite of type T results.
template <class T>
T* JamLayer::addHidden(typename T::Data* cover, Cell cell) {
    cover->setCell(cell);
    elementsLayerData->setElementData(cell.row, cell.col, cover);
    T* sprite = spriteCast<T>(addElementSprite(cover));
    if (sprite) sprite->setVisible(false);
    return sprite;
}

void JamLayer::playSplash(GameAnimation id, Cell cell) {
    auto* animations = GameAnimationCache::sharedInstance();
    animations->playAnimation(id, addChildAt(animations->createArmature(id), getTilePos(cell), kSplashZ), true);
}

void JamLayer::clearIce(int row, int col, float clearDelay) {
    auto* cover = getSprite<ClearableSprite>(row, col);
    if (!cover) return;
    ClearableElementData* data = cover->getClearableElementData();
    // Locked butter is still growing and cannot be hit yet.
    if (data->is<ButterData>() && cover->getIsLock()) return;
    if (data->is<MaltoseData>()) {
        rules().showScore(data->getElementColor(), rules().getScore(data, 1, 0), data->getClearDelay(),
                          cover->getWorldCenter());
    }
    data->setClearDelay(clearDelay);
    cover->clear();
}

void JamLayer::addJam(int row, int col, float spreadDelay, bool vertical) {
    // Jam does not replace another cover, nor itself.
    if (elementsLayerData->getElementData(row, col)) return;
    auto* jam = addHidden<JamSprite>(make<JamData>(), {row, col});
    if (!jam) return;
    jam->refreshEdgeAndCorner(this);
    // Hiding the jam does not hide its borders, because they belong to the layer.
    for (Sprite* border : jam->getBorders()) border->setVisible(false);
    // With a delay of 0.2 the splash starts at 0.2 and the jam appears at 0.53, once the splash
    // has covered the cell. It must be shown before refreshJam, which passes over hidden jam.
    jam->runAction(sequence(delay(spreadDelay + kJamSplashSeconds), showSelf(), [this] { refreshJam(); }));

    const int points = DataConfig::shareInstance()->getScoreCfg()->getTargetJamScore();
    rules().showScore(jam->getData()->getElementColor(), points, spreadDelay, jam->getWorldCenter());
    const GameAnimation splash = vertical ? GameAnimation::JamSpread2 : GameAnimation::JamSpread1;
    runAction(after(spreadDelay, [=, this] { playSplash(splash, {row, col}); }));
    rules().checkElementCanBeCollected(jam, spreadDelay);
}

void JamLayer::refreshJam() {
    for (JamSprite* jam : getSprites<JamSprite>()) {
        if (jam->isVisible()) jam->refreshEdgeAndCorner(this);
    }
}

void JamLayer::refreshOneJamEdge(ElementSprite* sprite) {
    auto* centre = spriteCast<JamSprite>(sprite);
    if (!centre) return;
    centre->refreshEdgeAndCorner(this);
    // Corners depend on diagonal neighbours too, so the whole 3 by 3 block is redrawn, limited to
    // the current area.
    for (const auto [row, col] : rectangleCells({centre->getRow() - 1, centre->getCol() - 1}, 3, 3)) {
        auto* jam = getSprite<JamSprite>(row, col);
        if (jam && elementsLayerData->InCurArea(row, col)) jam->refreshEdgeAndCorner(this);
    }
}

// Tells whether the amount of maltose grows. Replacing a live one returns false, as does a cell
// under another cover, where nothing is added. Replacing one that is being cleared or has gone
// returns true.
bool JamLayer::addMaltose(int row, int col, float spreadDelay) {
    bool addsOne = true;
    if (auto* old = getSprite<MaltoseSprite>(row, col)) {
        // Read first, because takeOutMaltose removes the sprite.
        addsOne = old->getStatus() == ElementStatus::Clearing || old->getStatus() == ElementStatus::Gone;
        takeOutMaltose(old);
    } else if (elementsLayerData->getElementData(row, col)) {
        return false;
    }
    auto* fresh = make<MaltoseData>();
    fresh->setMaltoseLevel(kFreshMaltoseLevel);
    if (auto* maltose = addHidden<MaltoseSprite>(fresh, {row, col}))
        maltose->runAction(sequence(delay(spreadDelay), showSelf(), [maltose] { maltose->playSpreadAni(); }));
    return addsOne;
}

void JamLayer::takeOutMaltose(ClearableSprite* maltose) {
    stopWaitingFor(maltose);
    const bool wasConveying = std::erase(conveyingSprites, maltose) > 0;
    removeElementSprite(maltose);
    // If this was the last sprite that the belt was moving, nothing else is left to finish the
    // move, so the end is reported here.
    if (wasConveying && !isConveying()) rules().elementLayerFinishConvey(this);
}

bool JamLayer::spreadButter() {
    std::vector<ButterSprite*> candidates = getSprites<ButterSprite>();
    // What remains has at least one free neighbour, so the pick below has a cell to grow into.
    std::erase_if(candidates, [](ButterSprite* butter) { return !butter->canSpreadNow() || isSheltered(*butter); });
    return !candidates.empty() && spreadAButter(rng::pick(candidates));
}

bool JamLayer::spreadAButter(ButterSprite* butter) {
    if (!butter) return false;
    const TilePosList cells = butter->getCanSpreadTile();
    if (cells.empty()) return false;
    const auto [row, col] = rng::pick(cells)->getCell();
    return spreadAButter(row, col, 0);
}

bool JamLayer::spreadAButter(int row, int col, float spreadDelay) {
    auto* butter = addHidden<ButterSprite>(make<ButterData>(), {row, col});
    if (!butter) return false;
    butter->setScale(0.2f);
    // Until the growth ends, the lock keeps this butter from being cleared through clearIce and
    // from spreading itself.
    butter->setIsLock(true);
    // The splash asks for the cell when the delay is over, not when the action is built.
    butter->runAction(sequence(
        delay(spreadDelay), showSelf(), [this, butter] { playSplash(GameAnimation::ButterSpread, butter->getCell()); },
        easeBackOut(scaleTo(0.25f, 1)), [butter] { butter->unlock(); }));
    return true;
}

void JamLayer::spreadButterFromBottle(int row, int col) {
    for (const Cell cell : rectangleCells({row - 1, col - 1}, 3, 3)) {
        if (!ButterSprite::ifCanSpreadTile(cell.row, cell.col, true)) continue;
        // The butter flows outwards: the middle cell starts after 0.3 seconds, its sides after
        // 0.433 and the corners after 0.566.
        const int steps = std::abs(cell.row - row) + std::abs(cell.col - col);
        if (!spreadAButter(cell.row, cell.col, 0.3f + 0.133f * static_cast<float>(steps))) continue;
        // Reached once for each patch laid, so the guest's target rises by as many calls as there
        // is new butter.
        const RoleSprite* guest = rules().getFirstRoleSpriteCollectButter();
        if (guest && guest->getTargetSprite()) guest->getTargetSprite()->targetIncrease();
    }
}

}  // namespace game
