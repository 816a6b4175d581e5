#pragma once

#include "game/data/level/elements/CoverData.h"
#include "game/elements/ClearableSprite.h"

namespace game {

/// One or two layers of maltose under the pieces.
class MaltoseSprite : public SpriteKind<MaltoseSprite, MaltoseData, ClearableSprite> {
public:
    MaltoseData* getMaltoseData() const { return getData(); }

    void refreshSprite() override;
    void clear() override;
    void willClear() override;

    /// Shows it flowing into its cell.
    void playSpreadAni();
};

}  // namespace game
