// What moves on a page as a whole: the window over its checkpoints, the shake and the wind.

#include <algorithm>

#include "engine/action/Actions.h"
#include "engine/anim/Armature.h"
#include "engine/render/TextureCache.h"
#include "game/board/GameController.h"
#include "game/data/player/ConstantRes.h"
#include "game/elements/ElementLayer.h"
#include "game/elements/GameAnimationCache.h"
#include "game/level/BeltShape.h"
#include "game/level/GamePageLayer.h"
#include "game/level/PageMask.h"
#include "game/level/Pan.h"
#include "game/level/Shake.h"
#include "game/level/TilesLayer.h"
#include "vantrel2d/ui/VLClipLayer.h"

namespace game {
namespace {

constexpr int kShakeTag = 401;
constexpr int kWindZ = 99;
constexpr float kWindSecondsPerCell = 0.2f;
constexpr char kPreviewTimer[] = "preview";
constexpr char kFollowTimer[] = "follow";

// Cells outside the current window count as having no tile, so a gust neither starts nor goes on
// there.
TileData* tileInWindow(const TilesLayerData& tiles, Cell cell) {
    return tiles.InCurArea(cell.row, cell.col) ? tiles.getPlayableTile(cell.row, cell.col) : nullptr;
}

}  // namespace

// Y grows upwards, so a later start row lifts the board and a later start column pulls it left. A
// checkpoint at row 9, column 2 puts the board 9 tiles higher and 2 tiles further left than one at
// (0, 0).
Vec2 GamePageLayer::boardPositionAt(const CheckpointData& checkpoint) const {
    const Vec2 cells(static_cast<float>(-checkpoint.getStartCol()), static_cast<float>(checkpoint.getStartRow()));
    return Vec2(margin, getHeight() - margin) + cells * ConstantRes::getTileSize();
}

void GamePageLayer::placeBoard(Vec2 point) {
    boardLayer->setPosition(point);
    synchronizeTheNotClip();
}

void GamePageLayer::synchronizeTheNotClip() { notClipLayer->setPosition(boardLayer->getPosition() + notClipOffset); }

void GamePageLayer::moveToCheckpoint(int index, bool animated) {
    const CheckpointData* checkpoint = gamePageData->getCheckpointData(index);
    if (!checkpoint) return;
    gamePageData->setToCheckpoint(index);
    // A shake acts on the same node, so it must end before the board's position is read and a new
    // move begins.
    endShake();

    const Vec2 target = boardPositionAt(*checkpoint);
    if (animated) {
        if (GameData* run = rules().getCurrentGameData()) run->setGameStatus(GameStatus::Panning);
        // The time follows the distance, so long and short moves have the same mean speed: a
        // distance of 900 at a speed of 600 takes 1.5 seconds.
        const float seconds = boardLayer->getPosition().distance(target) / ConstantRes::getGamePageMoveSpeed();
        boardLayer->runAction(sequence(easeSineIn(moveTo(seconds, target)), [this] {
            rules().startGame();
            hideOutNotClipSprite();
        }));
        // The same duration, easing and offset keep the two layers together, so this move needs no
        // follow timer.
        notClipLayer->runAction(easeSineIn(moveTo(seconds, target + notClipOffset)));
    } else {
        placeBoard(target);
    }
    // For an animated move this runs as the pan begins, not on arrival.
    if (ElementLayer* pieces = getElementLayer(ElementsLayerType::Candy)) pieces->refreshLayer();
}

bool GamePageLayer::moveToNextCheckpoint() {
    const int next = gamePageData->getCurCheckpointIndex() + 1;
    if (!gamePageData->getCheckpointData(next)) return false;
    moveToCheckpoint(next, true);
    return true;
}

// previewFinishedCallback must be set beforehand: where the start and end checkpoints are the
// same, it is called before this returns.
void GamePageLayer::previewAllCheckpoint() {
    if (gamePageData->getStartCheckpointIndex() != gamePageData->getEndCheckpointIndex()) {
        schedule(kPreviewTimer, [this](float dt) { updateForPreviewMove(dt); });
    } else if (previewFinishedCallback) {
        previewFinishedCallback(this);
    }
}

// Each tick heads for the checkpoint before the current one and lowers the index on arrival. From
// index 2 with a start of 0 the board pans to 1, then to 0, and the tick after that ends the
// preview.
void GamePageLayer::updateForPreviewMove(float dt) {
    const int current = gamePageData->getCurCheckpointIndex();
    const CheckpointData* previous = gamePageData->getCheckpointData(current - 1);
    if (current == gamePageData->getStartCheckpointIndex() || !previous) {
        unschedule(kPreviewTimer);
        if (previewFinishedCallback) previewFinishedCallback(this);
        return;
    }
    if (const GameData* run = rules().getCurrentGameData()) previewSpeed = accelerated(previewSpeed, *run);
    const Vec2 target = boardPositionAt(*previous);
    placeBoard(stepTowards(boardLayer->getPosition(), target, previewSpeed * dt));
    if (boardLayer->getPosition() == target) gamePageData->setCurCheckpointIndex(current - 1);
}

void GamePageLayer::showMask(Vec2 worldPosition, float backgroundScale) {
    if (gamePageData->getAllCheckpointDic().size() < 2) return;
    if (!mask) buildMask(worldPosition, backgroundScale);
    if (mask) mask->setVisible(true);
}

// If the picture does not load, the mask stays null and the next showMask tries again.
void GamePageLayer::buildMask(Vec2 worldPosition, float backgroundScale) {
    Texture* background = textures().load("GameLayer/BG/GameBg2.webp");
    if (!background) return;
    // The mask lives in the page's space, so the page's own scale is divided out: a background at
    // 1.5 on a page at 0.75 gives 2.
    const float pictureScale = backgroundScale / getScale();
    const Rect picture = Rect::around(toLocal(worldPosition), background->getSize() * pictureScale);
    // The feather is as many pixels of the picture as the margin has points.
    const float feather = margin / background->getPixelsPerPoint() * pictureScale;
    // Hung on the clip and not on the board, so that it stays at the window's edges while the
    // board moves behind it.
    mask = pageClip->addChild(make<PageMask>(getContentSize(), feather, background, picture));
}

void GamePageLayer::hideMask() {
    if (mask) mask->setVisible(false);
}

void GamePageLayer::shake(int level, float wait) {
    constexpr float kSeconds[] = {0.22f, 0.26f, 0.3f};
    level = std::clamp(level, 1, 3);
    // The level is taken as soon as a shake is accepted, so one still waiting out its delay also
    // turns away equal and weaker ones.
    if (level <= shakeLevel) return;
    endShake();
    shakeLevel = level;
    // With a tile size of 60, levels 1 to 3 give strengths of about 4, 5.7 and 6.9.
    const float strength = std::sqrt(static_cast<float>(level)) * ConstantRes::getTileSize() / 15;
    boardLayer->runAction(sequence(delay(wait), make<Shake>(kSeconds[level - 1], strength), [this] { endShake(); }),
                          kShakeTag);
    schedule(kFollowTimer, [this] { synchronizeTheNotClip(); });
}

// Reached when a shake runs out, when a stronger one replaces it and when the page changes
// checkpoint. The follow timer stops here, so one last call brings notClipLayer to where the board
// has been left.
void GamePageLayer::endShake() {
    if (shakeLevel == 0) return;
    shakeLevel = 0;
    boardLayer->stopActionByTag(kShakeTag);
    unschedule(kFollowTimer);
    synchronizeTheNotClip();
}

void GamePageLayer::showWind() {
    windTiles.clear();
    if (!tilesLayer) return;
    const TilesLayerData& tiles = *tilesLayer->getTilesLayerData();
    tiles.forEachCurCell([&](int row, int col) {
        TileData* tile = tileInWindow(tiles, {row, col});
        // A gust starts only at the head of a path, a tile that no tile in the window feeds.
        if (!tile || tileInWindow(tiles, tile->getDirectRepairFrom())) return;
        float wait = 0;
        // Each further cell waits 0.2 seconds more, so the third one starts at 0.4. The path ends
        // at the window's edge, at a cell without a playable tile, or where the wind has already
        // been, as when two paths merge.
        do {
            showWindOnATile(tile, wait);
            wait += kWindSecondsPerCell;
            tile = tileInWindow(tiles, stepFrom(tile->getCell(), tile->getOutDirection()));
        } while (tile && !windTiles.contains(GameKey::getKey(tile->getCell())));
    });
}

// Inserting the key is also the test: a cell already reached since the last showWind gets no
// second gust.
void GamePageLayer::showWindOnATile(TileData* tile, float wait) {
    if (!tile || !windTiles.insert(GameKey::getKey(tile->getCell())).second || !tilesLayer) return;
    Armature* gust = GameAnimationCache::sharedInstance()->createArmature(GameAnimation::TileGravity);
    if (!gust) return;
    const Vec2 centre = tilesLayer->getTransform().apply(tilesLayer->getTilePos(tile->getRow(), tile->getCol()));
    boardLayer->addChildAt(gust, centre, kWindZ);
    gust->setRotation(beltRotation(tile->getOutDirection()));
    // The captured reference keeps the gust alive until its turn, even if the board lets go of it
    // first.
    runAction(after(wait, [gust = RefPtr(gust)] {
        GameAnimationCache::sharedInstance()->playAnimation(GameAnimation::TileGravity, gust, true, 0);
    }));
}

}  // namespace game
