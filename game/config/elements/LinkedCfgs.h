#pragma once

#include "game/config/EffectType.h"
#include "game/config/TilePos.h"
#include "game/config/elements/ElementCfg.h"

namespace game {

/// A tie that is linked to the ties in neighbouring cells and goes together with them.
class TieCfg : public ElementCfg {
public:
    int getTieLevel() const { return tieLevel; }
    void setTieLevel(int value) { tieLevel = value; }

    const TilePosList& getAllLinkedPos() const { return linked; }
    void addLinkedTilePos(int tileRow, int tileCol) { appendNewTilePos(linked, tileRow, tileCol); }
    void removeLinkedTilePos(int tileRow, int tileCol) { removeTilePos(linked, tileRow, tileCol); }

private:
    void layOut(ElementCode& code) override;

    int tieLevel = 5;
    TilePosList linked;
};

/// A ball of wool with the line that it rolls along, or the end piece of such a line.
class WoolCfg : public ElementCfg {
public:
    bool getIsEnd() const { return isEnd; }
    void setIsEnd(bool value) { isEnd = value; }

    const TilePosList& getAllLinePos() const { return line; }
    void addLineTilePos(int tileRow, int tileCol) { appendTilePos(line, tileRow, tileCol); }
    void removeLineTilePos(int tileRow, int tileCol) { removeTilePos(line, tileRow, tileCol); }

private:
    void layOut(ElementCode& code) override;

    bool isEnd = false;
    TilePosList line;
};

/// A crystal that gives its colour to the candies in its target cells.
class CrystalCfg : public ElementCfg {
public:
    CandyEffect getEffectType() const { return effectType; }
    void setEffectType(CandyEffect value) { effectType = value; }

    const TilePosList& getAllTargetAreas() const { return targetAreas; }
    bool containPos(int tileRow, int tileCol) const { return containsTilePos(targetAreas, tileRow, tileCol); }
    void addTargetTilePos(int tileRow, int tileCol) { appendNewTilePos(targetAreas, tileRow, tileCol); }
    void removeTargetTilePos(int tileRow, int tileCol) { removeTilePos(targetAreas, tileRow, tileCol); }

private:
    void layOut(ElementCode& code) override;

    CandyEffect effectType = CandyEffect::None;
    TilePosList targetAreas;
};

/// A hot-air balloon, held down by laces on the pieces along its line.
class HABalloonCfg : public ElementCfg {
public:
    const TilePosList& getAllLinePos() const { return line; }
    bool isLinedPos(int tileRow, int tileCol) const { return containsTilePos(line, tileRow, tileCol); }
    void addLineTilePos(int tileRow, int tileCol) { appendNewTilePos(line, tileRow, tileCol); }
    void removeLineTilePos(int tileRow, int tileCol) { removeTilePos(line, tileRow, tileCol); }

private:
    void layOut(ElementCode& code) override;

    TilePosList line;
};

/// A chain of cotton over neighbouring cells.
class CottonCfg : public ElementCfg {
public:
    /// The picture of one link, given its neighbours in the chain (null at the ends); empty if they are not adjacent.
    static std::string getFrameName(const TilePos* previous, const TilePos* current, const TilePos* next);

    const TilePosList& getAllLinkedPos() const { return linked; }
    bool isCovered(int tileRow, int tileCol) const { return containsTilePos(linked, tileRow, tileCol); }
    void addLinkedTilePos(int tileRow, int tileCol) { appendTilePos(linked, tileRow, tileCol); }
    /// Cuts the chain so that it ends at this cell.
    void removeLinkedTilePosAfter(int tileRow, int tileCol);

private:
    void layOut(ElementCode& code) override;

    TilePosList linked;
};

/// A puzzle whose pieces are thrown onto its target cells.
class PuzzleCfg : public ElementCfg {
public:
    const TilePosList& getAllTargetPos() const { return targets; }
    bool containPos(int tileRow, int tileCol) const { return containsTilePos(targets, tileRow, tileCol); }
    void addTargetTilePos(int tileRow, int tileCol) { appendTilePos(targets, tileRow, tileCol); }
    void removeTargetTilePos(int tileRow, int tileCol) { removeTilePos(targets, tileRow, tileCol); }

private:
    void layOut(ElementCode& code) override;

    TilePosList targets;
};

}  // namespace game
