#pragma once

#include "game/data/level/elements/CollectibleData.h"
#include "game/elements/MoveableSprite.h"

namespace game {

/// A conjurer's hat. Matches of its colour charge it, and once charged it clears its row or its column.
class HatSprite : public SpriteKind<HatSprite, HatData, MoveableSprite> {
public:
    HatData* getHatData() const { return getData(); }

    void refreshSprite() override;
    void clear() override;
    void willClear() override;

    /// Shows the release. The hat stays busy until the board frees it.
    void releasePower();

private:
    void charge();
};

}  // namespace game
