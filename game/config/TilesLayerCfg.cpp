/*
 * Turns a page's record into tiles filed by key, and back. The grid of codes is read first,
 * because the refill rules and colour weights sit in separate lists and find their tile by row and
 * column. Writing walks the grid once, giving the code texts and gathering both lists on the way.
 */
#include "game/config/TilesLayerCfg.h"

#include "game/config/CfgValue.h"
#include "game/config/CodeGrid.h"

namespace game {

TilesLayerCfg::TilesLayerCfg(VLDictionary* record) {
    const CfgValue in(record);
    initTileCfgs(in[kCfgKeyTilesLayerTiles].array());

    const auto tileOf = [this](CfgValue entry) {
        return getTileCfg(GameKey::getKey(entry[kCfgKeyTilesLayerRow].number(), entry[kCfgKeyTilesLayerCol].number()));
    };
    for (const CfgValue entry : in[kCfgKeyTilesLayerSpecialRepair].itemRecords()) {
        if (TileCfg* tile = tileOf(entry)) {
            tile->setSpecialRepairCfg(makeOwned<SpecialRepairCfg>(entry[kCfgKeyTilesLayerSpecialRepair].dictionary()));
        }
    }
    for (const CfgValue entry : in[kCfgKeyTilesLayerUseOwnInit].itemRecords()) {
        TileCfg* tile = tileOf(entry);
        const CfgValue colors = entry[kCfgKeyTilesLayerUseOwnInit];
        // The tile turns to its own weights only if the entry carries a dictionary of them.
        if (!tile || !colors.dictionary()) continue;
        tile->setUseOwnRepairRule(true);
        for (const auto& [color, weight] : colors.entries()) {
            tile->getInitCandyColors().emplace(keyNumber<ElementColor>(color), weight.number());
        }
    }
}

void TilesLayerCfg::initTileCfgs(VLArray* rows) {
    readCodeGrid(rows, [this](Cell cell, const std::string& code) {
        const auto tile = makeOwned<TileCfg>();
        tile->initWithCode(code);
        // The position must be set before the tile is added, as addTileCfg builds the key from it.
        tile->setRow(cell.row);
        tile->setCol(cell.col);
        addTileCfg(tile);
    });
}

VLDictionary* TilesLayerCfg::createCfgDic(int rows, int cols) const {
    std::vector<VLDictionary*> rules;
    std::vector<VLDictionary*> ownColors;
    // This callback also fills rules and ownColors, so both are complete only after the grid is
    // written.
    const auto lines = writeCodeGrid(rows, cols, [&](Cell cell) -> std::string {
        const TileCfg* tile = getTileCfg(GameKey::getKey(cell));
        // A cell without a tile is written as a hole, whose type digit is 0.
        if (!tile) return "0";
        const auto addEntry = [cell](std::vector<VLDictionary*>& entries, const char* key, VLDictionary* value) {
            if (!value) return;
            CfgWriter entry;
            entry.decimal(kCfgKeyTilesLayerRow, cell.row).decimal(kCfgKeyTilesLayerCol, cell.col).record(key, value);
            entries.push_back(entry.done());
        };
        if (const auto* rule = tile->getSpecialRepairCfg()) {
            addEntry(rules, kCfgKeyTilesLayerSpecialRepair, rule->createCfgDic());
        }
        if (tile->getUseOwnRepairRule()) {
            addEntry(ownColors, kCfgKeyTilesLayerUseOwnInit, numbersByKey(tile->getInitCandyColors()));
        }
        return tile->getCfgCode();
    });

    CfgWriter out;
    out.texts(kCfgKeyTilesLayerTiles, lines);
    if (!rules.empty()) out.records(kCfgKeyTilesLayerSpecialRepair, rules);
    if (!ownColors.empty()) out.records(kCfgKeyTilesLayerUseOwnInit, ownColors);
    return out.done();
}

}  // namespace game
