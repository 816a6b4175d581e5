#pragma once

#include "game/config/Cfg.h"
#include "game/config/Direction.h"
#include "game/config/ElementColor.h"
#include "game/config/SpecialRepairCfg.h"
#include "game/config/TileType.h"

namespace game {

/// How likely each colour is among new candies.
using ColorWeights = std::map<ElementColor, int>;

/// One board cell as its tile code describes it. A row or column of -1 names no cell.
class TileCfg : public Ref {
public:
    /// Sets the fields that the code names; a malformed part counts as absent.
    void initWithCode(const std::string& code);
    std::string getCfgCode() const;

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

    /// The portal partner from which pieces come.
    int getEnterTileRow() const { return enterTileRow; }
    void setEnterTileRow(int value) { enterTileRow = value; }
    int getEnterTileCol() const { return enterTileCol; }
    void setEnterTileCol(int value) { enterTileCol = value; }
    /// The portal partner to which pieces go.
    int getExitTileRow() const { return exitTileRow; }
    void setExitTileRow(int value) { exitTileRow = value; }
    int getExitTileCol() const { return exitTileCol; }
    void setExitTileCol(int value) { exitTileCol = value; }

    ConveyType getConveyType() const { return conveyType; }
    void setConveyType(ConveyType value) { conveyType = value; }
    /// The conveyor cell that feeds this one.
    int getEnterConveyTileRow() const { return enterConveyTileRow; }
    void setEnterConveyTileRow(int value) { enterConveyTileRow = value; }
    int getEnterConveyTileCol() const { return enterConveyTileCol; }
    void setEnterConveyTileCol(int value) { enterConveyTileCol = value; }
    /// The conveyor cell that this one feeds.
    int getExitConveyTileRow() const { return exitConveyTileRow; }
    void setExitConveyTileRow(int value) { exitConveyTileRow = value; }
    int getExitConveyTileCol() const { return exitConveyTileCol; }
    void setExitConveyTileCol(int value) { exitConveyTileCol = value; }

    /// The tile's own refill rule, or null.
    SpecialRepairCfg* getSpecialRepairCfg() const { return specialRepair.get(); }
    void setSpecialRepairCfg(SpecialRepairCfg* value) { specialRepair = value; }
    /// Whether a marker shows that the tile has a refill rule.
    bool getShowSpecialRepair() const { return showSpecialRepair; }
    void setShowSpecialRepair(bool value) { showSpecialRepair = value; }

    /// Whether new candies take their colour from the tile's own weights.
    bool getUseOwnRepairRule() const { return useOwnRepairRule; }
    void setUseOwnRepairRule(bool value) { useOwnRepairRule = value; }
    const ColorWeights& getInitCandyColors() const { return initCandyColors; }
    ColorWeights& getInitCandyColors() { return initCandyColors; }

private:
    TileType tileType = TileType::Hole;
    int row = 0;
    int col = 0;
    Direction inDirection = Direction::Down;
    Direction outDirection = Direction::Down;
    int enterTileRow = -1;
    int enterTileCol = -1;
    int exitTileRow = -1;
    int exitTileCol = -1;
    ConveyType conveyType = ConveyType::None;
    int enterConveyTileRow = -1;
    int enterConveyTileCol = -1;
    int exitConveyTileRow = -1;
    int exitConveyTileCol = -1;
    bool showSpecialRepair = true;
    bool useOwnRepairRule = false;
    RefPtr<SpecialRepairCfg> specialRepair;
    ColorWeights initCandyColors;
};

}  // namespace game
