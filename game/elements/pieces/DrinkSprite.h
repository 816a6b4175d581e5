#pragma once

#include "game/data/level/elements/CollectibleData.h"
#include "game/elements/MoveableSprite.h"

namespace game {

/// A drink, which falls and swaps until it reaches an exit. Hits only take off what holds it.
class DrinkSprite : public SpriteKind<DrinkSprite, DrinkData, MoveableSprite> {
public:
    DrinkData* getDrinkData() const { return getData(); }

    /// Leaves through its exit and is counted; nothing while it is busy.
    void collect();
    void clear() override;

private:
    bool loosenLock();
    void leave();
};

}  // namespace game
