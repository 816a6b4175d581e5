#pragma once

#include "game/elements/ElementLayer.h"

namespace game {

/// The picnic cloths of a page.
class PicnicLayer : public ElementLayer {
public:
    /// Sends a cleared element to one of the carts in the window that want it. False when none does.
    bool checkAndCollect(ElementSprite* element, float flightDelay);
};

}  // namespace game
