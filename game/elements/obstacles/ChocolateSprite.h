#pragma once

#include "game/data/level/elements/CoverData.h"
#include "game/elements/ClearableSprite.h"

namespace game {

/// A block of chocolate, which loses a layer to each hit.
class ChocolateSprite : public SpriteKind<ChocolateSprite, ChocolateData, ClearableSprite> {
public:
    ChocolateData* getChocolateData() const { return getData(); }

    void clear() override;
    void clearCompletely() override;
    void willClear() override;
};

}  // namespace game
