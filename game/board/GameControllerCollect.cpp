/*
 * Decides who gets a collected piece and when the guest reacts to it. checkElementCanBeCollected
 * first offers the piece to takers on the board and, if none accepts it, to the first guest who
 * wants it. The guest's data is updated at once, while flyToGuest starts the matching animation
 * and returns the time for the guest's reaction. The flags for moving on and winning are just
 * raised here; repairAndClearFinished acts on them later.
 */
#include "game/board/CandyLayer.h"
#include "game/board/GameController.h"
#include "game/board/Hit.h"
#include "game/board/PageLayers.h"
#include "game/data/level/GameData.h"
#include "game/data/level/RoleData.h"
#include "game/data/level/elements/ElementDatas.h"
#include "game/data/player/ConstantRes.h"
#include "game/elements/covers/PicnicLayer.h"
#include "game/elements/obstacles/LampsSprite.h"
#include "game/elements/obstacles/PuzzlePieceSprite.h"
#include "game/level/GameLayer.h"
#include "game/level/RoleSprite.h"
#include "game/level/TargetSprite.h"

namespace game {

namespace {

// How long these kinds show themselves off before the guest has them.
constexpr float kIceStickTime = 1.2f;
constexpr float kToyTime = 0.8f;
constexpr float kShrubTime = 0.8f;
constexpr float kBreadTime = 0.567f;

// The order decides who gets a piece that several could use, because the first taker ends the
// search. True means that no guest receives it.
bool isTakenOnTheBoard(ElementSprite* sprite, float delay) {
    auto* cloths = playingLayer<PicnicLayer>(ElementsLayerType::Picnic);
    if (cloths && cloths->checkAndCollect(sprite, delay)) return true;
    CandyLayer* board = rules().getPlayingCandyLayer();
    if (!board) return false;
    if (board->planeCharge(sprite, delay) || board->blastCandyCharge(sprite, delay)) return true;
    return board->collectPuzzlePiece(spriteCast<PuzzlePieceSprite>(sprite), delay);
}

/// Where the collected part of a piece is: a string's lit bulb, a chain's tail, or else the middle.
Vec2 flightStartOf(ElementSprite* sprite) {
    const ElementData* element = sprite->getElementData();
    if (const auto* lamps = elementCast<LampsData>(element)) {
        const int bulb = lamps->getCurrentBulb();
        // Tells whether the bulb index is used as it is or counted from the other end. With 5
        // bulbs and current bulb 1, the mirrored index is 5 - 1 - 1 = 3.
        const bool isInOrder = lamps->getIsVertical() == lamps->getIsReverse();
        return spriteCast<LampsSprite>(sprite)->getBulbPosInWorld(isInOrder ? bulb : lamps->getBulbCount() - 1 - bulb);
    }
    if (const auto* cotton = elementCast<CottonData>(element); cotton && !cotton->getAllCottons().empty()) {
        const Cell tail = cotton->getAllCottons().back()->getCell();
        // Rows grow downwards and y grows upwards, so the row difference is reversed. For a piece
        // at row 2, column 3 with its tail at row 4, column 5, the offset is (2, -2) cells.
        const Vec2 cells(static_cast<float>(tail.col - cotton->getCol()),
                         static_cast<float>(cotton->getRow() - tail.row));
        return sprite->toWorld(sprite->getContentCenter() + cells * ConstantRes::getTileSize());
    }
    return sprite->getWorldCenter();
}

// Reads the delay and resets it, so that a second collection of the same element does not wait
// again.
float takeCollectDelay(ElementData* element) {
    auto* clearable = elementCast<ClearableElementData>(element);
    if (!clearable) return 0.0f;
    const float delay = clearable->getCollectDelay();
    clearable->setCollectDelay(0.0f);
    return delay;
}

}  // namespace

bool GameController::checkElementCanBeCollected(ElementSprite* sprite, float delay) {
    if (!isRunning() || !sprite || isTakenOnTheBoard(sprite, delay)) return false;
    GameData& run = *currentGameData;
    ElementData* element = sprite->getElementData();
    RoleData* guest = firstGuestWanting(element);
    const float collectDelay = takeCollectDelay(element);

    if (guest) {
        guest->collect(element);
        if (const auto* clearable = elementCast<ClearableElementData>(element)) {
            run.addGirlBusyCount(clearable->getClearByGroupID(), clearable->getClearByElementData());
        }
        currentGamelayer->checkRoleWhenCollected(guest, flyToGuest(sprite, guest, delay, collectDelay));
        currentGamelayer->checkAndPlayGirlBusyAni();
    }

    currentGamelayer->refreshInfoNodes();
    if (run.isTimeToGoToNext(guest ? element : nullptr)) run.setWillMoveTile(true);
    // The last bonus already follows a win, so collections during it must not raise the flag
    // again.
    if (run.getGameStatus() != GameStatus::LastBonus && run.allRolesFinished()) run.setWillWin(true);
    return guest != nullptr;
}

float GameController::flyToGuest(ElementSprite* sprite, RoleData* guest, float delay, float collectDelay) {
    GameLayer& level = *currentGamelayer;
    ElementData* element = sprite->getElementData();
    const Vec2 from = flightStartOf(sprite);
    switch (element->getElementType()) {
        case ElementType::IceStick:
            level.playCollectIceStickAni(elementCast<IceStickData>(element), from, guest, delay + kIceStickTime);
            // oneElementSwapped counts this up with each move; the reset puts off the reminder
            // shake.
            currentGameData->setShakeIceStickCount(0);
            return delay + kIceStickTime;
        case ElementType::ToyBox:
            level.playCollectToyShakeAnimation(from, delay);
            level.playCollectAni(element->getCollectFrameName(), from, guest, delay + kToyTime);
            return delay + kToyTime;
        case ElementType::Shrub:
            level.playCollectShrubAnimation(element->getCollectFrameName(), from, guest, delay);
            return delay + kShrubTime;
        case ElementType::Jam: level.playCollectJamAni(guest, delay); return delay;
        case ElementType::Toaster: level.playCollectBreadAni(from, guest, delay); return delay + kBreadTime;
        default: break;
    }
    // A guest who is still walking in gets no flying piece; the target sprite is updated directly.
    // collectDelay holds back the flight but is not part of the returned time.
    if (!guest->getIsEntering()) {
        level.playCollectAni(element->getCollectFrameName(), from, guest, collectDelay + delay);
    } else if (RoleSprite* walking = spriteOfGuest(guest); walking && walking->getTargetSprite()) {
        walking->getTargetSprite()->collect();
    }
    return delay;
}

}  // namespace game
