#pragma once

#include "game/elements/obstacles/OverlayLayer.h"

namespace game {

/// The walls on the right edges of cells, or those on the bottom edges.
class BoardLayer : public OverlayLayer {
protected:
    void spriteDidGo(ClearableSprite*) override;
};

}  // namespace game
