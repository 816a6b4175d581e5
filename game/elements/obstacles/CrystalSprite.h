#pragma once

#include "game/data/level/elements/BlockerData.h"
#include "game/elements/ClearableSprite.h"

namespace game {

/// A crystal, which gives its colour to other candies on every third hit.
class CrystalSprite : public SpriteKind<CrystalSprite, CrystalData, ClearableSprite> {
public:
    CrystalData* getCrystalData() const { return getData(); }

    void refreshSprite() override;
    void clear() override;
    void willClear() override;
};

}  // namespace game
