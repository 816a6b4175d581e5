#pragma once

#include "game/data/level/elements/CollectibleData.h"
#include "game/elements/MoveableSprite.h"

namespace game {

/// A balloon, which falls and swaps like a candy and pops with a blast.
class BalloonSprite : public SpriteKind<BalloonSprite, BalloonData, MoveableSprite> {
public:
    BalloonData* getBalloonData() const { return getData(); }

    void clear() override;
    void clearCompletely() override;
    void willClear() override;
};

}  // namespace game
