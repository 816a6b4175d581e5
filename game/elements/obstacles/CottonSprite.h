#pragma once

#include <map>

#include "game/data/level/elements/CoverData.h"
#include "game/elements/ClearableSprite.h"

namespace game {

class LouversClearResult;

/// A chain of cotton over several cells. Wherever it is hit, it loses its tail.
class CottonSprite : public SpriteKind<CottonSprite, CottonData, ClearableSprite> {
public:
    CottonData* getCottonData() const { return getData(); }

    void refreshSprite() override;
    void willClear() override;
    void didClear() override;

    /// Takes an ordinary hit and tells which cell it frees; null when it is refused.
    LouversClearResult* clearCotton();
    /// The same for a plane, which may hit each of its cells once, whether it is busy or not.
    LouversClearResult* clearByPlane(int row, int col, float clearDelay);
    void didClearByPlane(Cell hitCell);

private:
    /// Hits that overlap are reported to the layer as one, from the first to the last.
    bool isBusy() const { return isTakingHit || !planeHits.empty(); }
    /// Scores the tail, offers it to the collectors and takes it off the chain.
    Cell takeTail(float collectDelay);
    Action* puffAway(Cell piece, float wait);

    Cell lastCleared;
    bool isTakingHit = false;
    /// The piece that each plane hit under way removes, by the cell that was hit.
    std::map<Cell, Cell> planeHits;
};

}  // namespace game
