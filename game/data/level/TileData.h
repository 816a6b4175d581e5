#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "game/Prelude.h"
#include "game/config/CellShapes.h"
#include "game/config/Direction.h"
#include "game/config/GameKey.h"
#include "game/config/TileType.h"
#include "game/data/level/ColorDraw.h"
#include "game/data/level/SpecialRepairData.h"
#include "game/data/level/elements/ClearableElementData.h"

namespace game {

/// One cell of a page's floor: how pieces flow through it, and what the board remembers about it.
/// Tiles are owned by their layer, and borrow each other.
class TileData : public Ref {
public:
    explicit TileData(const TileCfg* cfg = nullptr);
    /// Copies the configuration. Portal and conveyor links are resolved by the layer.
    void initWithCfg(const TileCfg* cfg);

    Cell getCell() const { return {row, col}; }
    bool isHole() const { return tileType == TileType::Hole; }

    /// The neighbour against the in-direction. Portals play no part.
    Cell getDirectRepairFrom() const { return stepFrom(getCell(), inDirection, -1); }
    /// A colour drawn by the tile's own weights.
    ElementColor randomCandyColor() const { return drawColor(candyColors); }

    /// The side and diagonal tiles that may refill this one, in order of preference.
    std::vector<TileData*>& getMinorRepairFromTiles() { return minorRepairFromTiles; }
    const std::vector<TileData*>& getMinorRepairFromTiles() const { return minorRepairFromTiles; }
    /// The pieces left upstream of this entry tile when the window moved on. They come in first.
    std::vector<RefPtr<MoveableElementData>>& getSavedNewElementDatas() { return savedNewElementDatas; }
    const std::vector<RefPtr<MoveableElementData>>& getSavedNewElementDatas() const { return savedNewElementDatas; }
    ColorWeights& getAllCandyColors() { return candyColors; }
    const ColorWeights& getAllCandyColors() const { return candyColors; }

    TileType getTileType() const { return tileType; }
    void setTileType(TileType value) { tileType = value; }
    int getRow() const { return row; }
    void setRow(int value) { row = value; }
    int getCol() const { return col; }
    void setCol(int value) { col = value; }
    Direction getInDirection() const { return inDirection; }
    void setInDirection(Direction value) { inDirection = value; }
    Direction getOutDirection() const { return outDirection; }
    void setOutDirection(Direction value) { outDirection = value; }
    /// The tile that feeds this one through a portal.
    TileData* getEnterPortalTileData() const { return enterPortalTileData; }
    void setEnterPortalTileData(TileData* value) { enterPortalTileData = value; }
    /// The tile that this one feeds through a portal.
    TileData* getExitPortalTileData() const { return exitPortalTileData; }
    void setExitPortalTileData(TileData* value) { exitPortalTileData = value; }

    ConveyType getConveyType() const { return conveyType; }
    void setConveyType(ConveyType value) { conveyType = value; }
    /// The cell that hands its piece to this one by a conveyor link; -1 for none.
    int getEnterConveyTileRow() const { return enterConveyTileRow; }
    void setEnterConveyTileRow(int value) { enterConveyTileRow = value; }
    int getEnterConveyTileCol() const { return enterConveyTileCol; }
    void setEnterConveyTileCol(int value) { enterConveyTileCol = value; }
    TileData* getEnterConveyTileData() const { return enterConveyTileData; }
    void setEnterConveyTileData(TileData* value) { enterConveyTileData = value; }
    /// The cell that this one hands its piece to by a conveyor link; -1 for none.
    int getExitConveyTileRow() const { return exitConveyTileRow; }
    void setExitConveyTileRow(int value) { exitConveyTileRow = value; }
    int getExitConveyTileCol() const { return exitConveyTileCol; }
    void setExitConveyTileCol(int value) { exitConveyTileCol = value; }
    TileData* getExitConveyTileData() const { return exitConveyTileData; }
    void setExitConveyTileData(TileData* value) { exitConveyTileData = value; }

    /// Whether candies made here take the tile's own colours instead of the page's.
    bool getUseOwnRepairRule() const { return useOwnRepairRule; }
    void setUseOwnRepairRule(bool value) { useOwnRepairRule = value; }
    /// The tile's own refill rule: empty, not null, when it has none.
    SpecialRepairData* getSpecialRepairData() const { return specialRepairData.get(); }
    void setSpecialRepairData(SpecialRepairData* value) { specialRepairData = value; }
    bool getShowSpecialRepair() const { return showSpecialRepair; }
    void setShowSpecialRepair(bool value) { showSpecialRepair = value; }
    /// The speed with which the next piece made here starts.
    float getSavedMoveVelocityForEnter() const { return savedMoveVelocityForEnter; }
    void setSavedMoveVelocityForEnter(float value) { savedMoveVelocityForEnter = value; }

    /// Whether the cell is empty and found nothing to refill it.
    bool getIsDeadTile() const { return isDeadTile; }
    void setIsDeadTile(bool value) { isDeadTile = value; }
    /// Whether a picnic cloth, a louvre or cotton lies over the cell.
    bool getIsCovered() const { return isCovered; }
    void setIsCovered(bool value) { isCovered = value; }
    bool getIsShrubed() const { return isShrubed; }
    void setIsShrubed(bool value) { isShrubed = value; }
    /// The seconds during which the cell takes no refill.
    float getTempForbiddenDuration() const { return tempForbiddenDuration; }
    void setTempForbiddenDuration(float value) { tempForbiddenDuration = value; }

private:
    std::vector<TileData*> minorRepairFromTiles;
    std::vector<RefPtr<MoveableElementData>> savedNewElementDatas;
    ColorWeights candyColors;
    TileType tileType = TileType::Ordinary;
    int row = 0;
    int col = 0;
    Direction inDirection = Direction::Down;
    Direction outDirection = Direction::Down;
    TileData* enterPortalTileData = nullptr;
    TileData* exitPortalTileData = nullptr;
    ConveyType conveyType = ConveyType::None;
    int enterConveyTileRow = -1;
    int enterConveyTileCol = -1;
    TileData* enterConveyTileData = nullptr;
    int exitConveyTileRow = -1;
    int exitConveyTileCol = -1;
    TileData* exitConveyTileData = nullptr;
    bool useOwnRepairRule = false;
    RefPtr<SpecialRepairData> specialRepairData;
    bool showSpecialRepair = true;
    float savedMoveVelocityForEnter = 0.0f;
    bool isDeadTile = false;
    bool isCovered = false;
    bool isShrubed = false;
    float tempForbiddenDuration = 0.0f;
};

}  // namespace game
