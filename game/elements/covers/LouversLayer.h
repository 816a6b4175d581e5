#pragma once

#include <vector>

#include "game/data/level/elements/LouversData.h"
#include "game/elements/obstacles/OverlayLayer.h"

namespace game {

/// The louvres and cotton chains of a page.
class LouversLayer : public OverlayLayer {
public:
    /// Hits what covers a cell, and tells which cell that frees. Null when nothing takes the hit.
    LouversClearResult* clear(int row, int col, float clearDelay, ClearCause cause);
    /// A plane passes a cell. It takes away a louvre that is fixed there and runs along its way, and hits cotton.
    std::vector<RefPtr<LouversClearResult>> clearInPath(int row, int col, float clearDelay, Direction direction);

    /// How many louvres and chains are taking a hit.
    int getClearingLouvers() const { return getClearingCount(); }

protected:
    void didAddElementSprite(ElementSprite* sprite) override;
};

}  // namespace game
