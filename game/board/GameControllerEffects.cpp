/*
 * Hands requests for visual effects on to the scene or to the playing page. Where the target is
 * tested and missing, the request is dropped and a float result becomes 0. Game data is read to
 * find portal exits and to decide on wind, and it is not changed here. The gift box, umbrella,
 * crystal and puzzle releases return whether the level is running, not whether something was
 * drawn.
 */
#include "game/board/GameController.h"
#include "game/config/LevelCfg.h"
#include "game/data/level/GameData.h"
#include "game/data/level/TileData.h"
#include "game/elements/ClearableSprite.h"
#include "game/level/GameLayer.h"
#include "game/level/GamePageLayer.h"
#include "game/level/TileSprite.h"
#include "game/level/TilesLayer.h"
#include "vantrel2d/value/VLArray.h"
#include "vantrel2d/value/VLGeometry.h"
#include "vantrel2d/value/VLNumber.h"

namespace game {

float GameController::missileCleared(ClearableSprite* source, int row, int col, EffectType carried, float delay) {
    GamePageLayer* page = getPlayingPage();
    if (!page || !source) return 0.0f;
    const TilesLayer* tiles = page->getTilesLayer();
    // Tile positions are relative to the tiles layer, so both ends are converted to world
    // coordinates before the scene gets them.
    const Vec2 from = tiles->toWorld(getTilePos(source->getRow(), source->getCol()));
    const Vec2 to = tiles->toWorld(getTilePos(row, col));
    return scene()->playMissileAni(carried, from, to, delay);
}

void GameController::playSameArrowAnimation(Vec2 from, Vec2 to, ElementColor color) {
    if (scene()) scene()->playSameArrowAni(from, to, color);
}

// The position is converted to the scene's own space here, whereas playSameActiveAni passes its
// position on unchanged, so the caller must not convert it beforehand.
float GameController::playLeftStepArrowAnimation(Vec2 position, float delay) {
    return scene() ? scene()->playLeftStepArrowAnimation(scene()->toLocal(position), delay) : 0.0f;
}

void GameController::playSameActiveAni(Vec2 position, float delay) {
    if (scene()) scene()->playSameActiveAni(position, delay);
}

void GameController::playUmbrellaClearAni(Vec2 position) {
    if (scene()) scene()->playUmbrellaClearAni(position);
}

void GameController::playPlaneTakeOffAni(PlaneSprite* plane) {
    if (scene()) scene()->playPlaneTakeOffAni(plane);
}

float GameController::playPlaneCollectAni(ElementSprite* sprite, PlaneSprite* plane, float delay) {
    return scene() ? scene()->playPlaneCollectAni(sprite, plane, delay) : 0.0f;
}

float GameController::playPuzzleCollectAni(ElementSprite* sprite, PuzzleSprite* puzzle, float delay) {
    return scene() ? scene()->playPuzzleCollectAni(sprite, puzzle, delay) : 0.0f;
}

float GameController::playBlastCandyCollectAni(ElementSprite* sprite, BlastCandySprite* blastCandy, float delay) {
    return scene() ? scene()->playBlastCandyCollectAni(sprite, blastCandy, delay) : 0.0f;
}

void GameController::playSpineAnimation(GameAnimation animation, Vec2 position, ElementSprite* sprite) {
    if (scene()) scene()->playSpineAnimation(animation, position, sprite);
}

void GameController::playAnimation(GameAnimation animation, Vec2 position, ElementSprite* sprite) {
    if (scene()) scene()->playAnimation(animation, position, sprite);
}

// Unpacks an animation request sent as one object: an array of exactly two items, the animation's
// number and then its position. A null, another type, a wrong count or a missing item ends it
// without an effect.
void GameController::playAnimationWithRef(Ref* request) {
    const auto* items = dynamic_cast<VLArray*>(request);
    if (!items || items->count() != 2) return;
    const auto* animation = items->get<VLNumber>(0);
    const auto* position = items->get<VLVec2>(1);
    // The number is cast as it stands, so it must be the value of a GameAnimation. No sprite is
    // passed, so the default applies.
    if (animation && position) playAnimation(static_cast<GameAnimation>(animation->intValue()), position->getVec2());
}

void GameController::playClearRowColAnimation(bool isRow, Vec2 position, int countBefore, int countAfter, float delay) {
    if (scene()) scene()->playClearRowColAnimation(isRow, position, countBefore, countAfter, delay);
}

// The given cell is the side where a piece goes in; the far side is found through the tile's exit
// link. The flag tells the two ends apart: true at the entry, false at the exit. Without a linked
// exit the entry still plays its half.
void GameController::playPortalAnimation(int row, int col) {
    GamePageLayer* page = getPlayingPage();
    TileSprite* entry = page ? page->getTilesLayer()->getTileSprite(row, col) : nullptr;
    if (!entry) return;
    entry->playPortalAnimation(true);

    const TileData* tile = getTileData(row, col);
    const TileData* farSide = tile ? tile->getExitPortalTileData() : nullptr;
    TileSprite* exit = farSide ? page->getTilesLayer()->getTileSprite(farSide->getRow(), farSide->getCol()) : nullptr;
    if (exit) exit->playPortalAnimation(false);
}

void GameController::playBoardClearAni(BoardSprite* board) {
    if (scene()) scene()->playBoardClearAni(board);
}

bool GameController::playElementFromGiftBoxAni(Vec2 from, ElementSprite* released, ElementSprite* replaced) {
    if (scene()) scene()->playElementFromGiftBoxAni(from, released, replaced);
    return isRunning();
}

bool GameController::playElementFromUmbrellaAni(Vec2 from, ElementSprite* released, ElementSprite* replaced) {
    if (scene()) scene()->playElementFromUmbrellaAni(from, released, replaced);
    return isRunning();
}

bool GameController::playElementFromCrystalAni(CrystalSprite* crystal, CandySprite* candy) {
    if (scene()) scene()->playElementFromCrystalAni(crystal, candy);
    return isRunning();
}

bool GameController::playElementFromPuzzleAni(Vec2 from, int slot, ElementSprite* released, ElementSprite* replaced) {
    if (scene()) scene()->playElementFromPuzzleAni(from, slot, released, replaced);
    return isRunning();
}

// Goes to the page rather than the scene, and is not tied to a game status as showWind is.
void GameController::shakeTheTiles(int level, float delay) {
    if (GamePageLayer* page = getPlayingPage()) page->shake(level, delay);
}

void GameController::showWind() {
    GamePageLayer* page = getPlayingPage();
    // Wind belongs to normal play and is held back in other states such as the last bonus. The
    // page is tested first, and currentGameData is read once a playing page is known to exist.
    if (!page || currentGameData->getGameStatus() != GameStatus::Playing) return;
    const LevelCfg* level = currentGameData->getLevelCfg();
    if (level && level->getContainsWindTile()) page->showWind();
}

void GameController::playDoubleMissileAni() {
    if (scene()) scene()->playDoubleMissileAni();
}

void GameController::showNomatches(bool willShuffle) {
    if (scene()) scene()->showNomatches(willShuffle);
}

}  // namespace game
