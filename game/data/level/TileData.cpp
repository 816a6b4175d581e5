/*
 * Fills one floor cell from its configuration. The constructor first gives it an empty refill rule
 * and a start speed, so both are there without a configuration too. Conveyor ends are copied as
 * rows and columns; the pointers to other tiles are not touched.
 */
#include "game/data/level/TileData.h"

#include "game/data/player/ConstantRes.h"

namespace game {

TileData::TileData(const TileCfg* cfg)
    : specialRepairData(makeOwned<SpecialRepairData>()),
      savedMoveVelocityForEnter(ConstantRes::getElementStartMoveVelocity()) {
    initWithCfg(cfg);
}

void TileData::initWithCfg(const TileCfg* cfg) {
    if (!cfg) return;
    tileType = cfg->getTileType();
    row = cfg->getRow();
    col = cfg->getCol();
    inDirection = cfg->getInDirection();
    outDirection = cfg->getOutDirection();

    conveyType = cfg->getConveyType();
    enterConveyTileRow = cfg->getEnterConveyTileRow();
    enterConveyTileCol = cfg->getEnterConveyTileCol();
    exitConveyTileRow = cfg->getExitConveyTileRow();
    exitConveyTileCol = cfg->getExitConveyTileCol();

    useOwnRepairRule = cfg->getUseOwnRepairRule();
    candyColors = cfg->getInitCandyColors();
    showSpecialRepair = cfg->getShowSpecialRepair();
    // A new object takes the place of the old rule, so a pointer got earlier from
    // getSpecialRepairData has to be fetched again.
    specialRepairData = makeOwned<SpecialRepairData>(cfg->getSpecialRepairCfg());
}

}  // namespace game
