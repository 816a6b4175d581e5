#pragma once

#include "game/data/level/elements/CollectorData.h"
#include "game/elements/ElementSprite.h"

namespace game {

/// A lolly under the ice, scaled and turned to fill its block of cells.
class IceStickSprite : public SpriteKind<IceStickSprite, IceStickData, ElementSprite> {
public:
    bool init(IceStickData* stick);
    IceStickData* getIceStickData() const { return getData(); }

    /// From the middle of its top left cell to its own middle.
    Vec2 getPositionBaseLeftUp() const;
    /// Wiggles to draw the eye, unless it is doing so already.
    void runShakeActionForGuide();

private:
    bool hasKnownTurn() const;
    bool isLying() const;
};

}  // namespace game
