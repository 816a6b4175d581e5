#pragma once

#include "game/data/level/elements/CoverData.h"
#include "game/elements/ClearableSprite.h"

namespace game {

/// A shrub over a cell. Hits make it grow, and it is collected when its whole group is full.
class ShrubSprite : public SpriteKind<ShrubSprite, ShrubData, ClearableSprite> {
public:
    ShrubData* getShrubData() const { return getData(); }

    void refreshSprite() override;
    void clear() override;
    void clearCompletely() override;
    void willClear() override;

    /// The last clear, of a full shrub.
    void collect();

private:
    void growTo(int level);

    bool jumpedFromLevelOne = false;
    bool collectedByTarget = false;
};

}  // namespace game
