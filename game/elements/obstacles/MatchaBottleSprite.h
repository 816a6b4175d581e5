#pragma once

#include "game/data/level/elements/CollectibleData.h"
#include "game/elements/MoveableSprite.h"

namespace game {

/// A bottle of matcha, which falls and swaps like a candy and bursts on its third hit.
class MatchaBottleSprite : public SpriteKind<MatchaBottleSprite, MatchaBottleData, MoveableSprite> {
public:
    MatchaBottleData* getMatchaBottleData() const { return getData(); }

    void refreshSprite() override;
    void clear() override;
    void clearCompletely() override;
    void willClear() override;

private:
    void shake();
    void burst();
};

}  // namespace game
