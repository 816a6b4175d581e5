/*
 * Picks a cart at random among those in the current area that can take an element, and has the
 * element fly there. The record counts it before it lands, while the visible changes wait for the
 * landing time.
 */
#include "game/elements/covers/PicnicLayer.h"

#include "engine/core/Random.h"
#include "game/board/GameController.h"
#include "game/elements/covers/PicnicSprite.h"
#include "game/level/GameLayer.h"

namespace game {

bool PicnicLayer::checkAndCollect(ElementSprite* element, float flightDelay) {
    if (!element) return false;
    std::vector<PicnicSprite*> carts = getSprites<PicnicSprite>();
    std::erase_if(carts, [&](const PicnicSprite* cart) {
        return !elementsLayerData->InCurArea(cart->getRow(), cart->getCol()) ||
               !cart->getData()->canCollect(element->getElementData());
    });
    if (carts.empty()) return false;

    PicnicSprite* cart = rng::pick(carts);
    GameLayer* scene = rules().getCurrentGamelayer();
    const float landing = flightDelay + (scene ? scene->playPicnicCollectAni(element, cart, flightDelay) : 0);
    cart->collect(element, landing);
    // The last element finishes the record while still in flight, so the cart leaves the data and
    // the map now and cannot be picked again. Its sprite stays until runUncoverAni() removes it.
    if (cart->getData()->isFinished()) {
        rules().uncoverPicnic(cart->getData(), landing);
        elementsLayerData->removeElementData(cart->getRow(), cart->getCol());
        allElementSprites.erase(GameKey::getKey(cart->getRow(), cart->getCol()));
        cart->runUncoverAni(landing);
    }
    return true;
}

}  // namespace game
