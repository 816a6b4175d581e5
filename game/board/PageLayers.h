#pragma once

#include "game/board/GameController.h"
#include "game/level/GamePageLayer.h"

namespace game {

/// A layer of the page that is being played, or null. The type of a layer decides its class.
template <class Layer>
Layer* playingLayer(ElementsLayerType type) {
    GamePageLayer* page = rules().getPlayingPage();
    return page ? static_cast<Layer*>(page->getElementLayer(type)) : nullptr;
}

}  // namespace game
