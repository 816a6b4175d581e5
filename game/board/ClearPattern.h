#pragma once

#include <vector>

#include "game/board/BoardEnums.h"
#include "game/board/Hit.h"
#include "game/config/GameKey.h"

namespace game {

/// The cells that a blast hits, in order, without its centre.
std::vector<Cell> blastArea(Cell centre, BoomLevel level);

/// Stamps the hit on a piece that is free, scores it and starts its clear.
void strike(ClearableSprite* piece, const Hit& hit, float scoreDelay);

/// What the cells of one sweep or blast have in common, and the way in which each of them is hit.
class ClearPattern {
public:
    ClearPattern(CandyLayer& board, Cell source, ClearableElementData* clearBy, bool includeSource, bool spreadJam);

    /// The same pattern, with the same jam, coming from another cell.
    ClearPattern from(Cell otherSource) const;
    Cell getSource() const { return source; }
    bool inArea(Cell cell) const;

    void hitSource(ClearCause cause, float delay) const;
    void hitSweptCell(Cell cell, ClearCause cause, float delay) const;
    /// Skips a cell outside the window.
    void hitBlastedCell(Cell cell, ClearCause cause, float delay) const;
    /// Hits the cover and the boards of a cell, and leaves its piece alone.
    void hitOtherLayers(Cell cell, ClearCause cause, float delay) const;

private:
    void spreadJamTo(Cell cell, float delay, bool vertical) const;
    /// The cell's piece if this pattern may clear it at all.
    ClearableSprite* targetAt(Cell cell) const;

    CandyLayer& board;
    Cell source;
    ClearableElementData* clearBy;
    bool spreadsJam;
};

}  // namespace game
