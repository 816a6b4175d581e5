/*
 * Reads a board page from its record, builds a default page, and writes a page back. The
 * constructor fills the sizes first, because the window is limited by them, and then files layers
 * and checkpoints under the type or index that each one reports. Writing is not a pure read:
 * createCfgDic first lets fitToTiles shrink the stored sizes, and the element layers are then cut
 * to the new size.
 */
#include "game/config/GamePageCfg.h"

#include <algorithm>

#include "game/config/CfgValue.h"

namespace game {

GamePageCfg::GamePageCfg(VLDictionary* record) {
    if (!record) return;
    const CfgValue in(record);
    in[kCfgKeyGamePage].into(page);
    in[kCfgKeyGamePageNextPage].into(nextPage);
    in[kCfgKeyGamePageInitPos].into(initPos);
    in[kCfgKeyGamePageRowSum].into(rowSum);
    in[kCfgKeyGamePageColSum].into(colSum);
    // The window is the smallest of the recorded number, kMaxGameArea and the page's size, so
    // rowSum and colSum must be read before this. A recorded 12 on a page of 7 columns gives 7.
    gameAreaCol = std::min({in[kCfgKeyGamePageGameAreaCol].number(), kMaxGameArea, colSum});
    gameAreaRow = std::min({in[kCfgKeyGamePageGameAreaRow].number(), kMaxGameArea, rowSum});
    in[kCfgKeyGamePageEditableRowSum].over(editableRowSum);
    in[kCfgKeyGamePageEditableColSum].over(editableColSum);

    in[kCfgKeyGamePageCandyColorNum].over(candyColorNum);
    for (const auto& [color, weight] : in[kCfgKeyGamePageInitCandyColors].entries()) {
        initCandyColors[keyNumber<ElementColor>(color)] = weight.number();
    }
    if (auto* rule = in[kCfgKeyGamePageSpecialRepair].dictionary()) specialRepair = makeOwned<SpecialRepairCfg>(rule);

    for (const auto& [key, layerRecord] : in[kCfgKeyGamePageElementsLayers].entries()) {
        const auto layer = makeOwned<ElementsLayerCfg>(layerRecord.dictionary());
        // The layer's own type decides where it is filed, not the key of the entry. If two records
        // carry the same type, the later one replaces the earlier.
        elementsLayers[layer->getElementsLayerType()] = layer;
    }
    // Made even when the record holds no tiles, so a page built from a record has a tiles layer.
    // LevelCfg::Contents::notePage dereferences it without a check.
    tilesLayer = makeOwned<TilesLayerCfg>(in[kCfgKeyGamePageTilesLayer].dictionary());
    for (const auto& [key, checkpointRecord] : in[kCfgKeyGamePageCheckpoints].entries()) {
        const auto checkpoint = makeOwned<CheckpointCfg>(checkpointRecord.dictionary());
        checkpoints[checkpoint->getIndex()] = checkpoint;
    }
}

void GamePageCfg::initWithDefault() {
    tilesLayer = makeOwned<TilesLayerCfg>();
    const auto candies = makeOwned<ElementsLayerCfg>();
    elementsLayers[candies->getElementsLayerType()] = candies;
    for (int row = 0; row < kMaxGameArea; ++row) {
        for (int col = 0; col < kMaxGameArea; ++col) {
            auto* tile = make<TileCfg>();
            // The top row takes the entry tiles, and the other eight rows are ordinary.
            tile->setTileType(row == 0 ? TileType::Entry : TileType::Ordinary);
            tile->setRow(row);
            tile->setCol(col);
            tilesLayer->addTileCfg(tile);

            ElementCfg* candy = ElementCfgCreator::createElementCfg("001");
            // Row and column are set before addElementCfg, which derives the key from them;
            // otherwise the candies would not be filed under their own cells.
            candy->setRow(row);
            candy->setCol(col);
            candies->addElementCfg(candy);
        }
    }
    checkpoints[0] = makeOwned<CheckpointCfg>();
}

// Finds the extent of the tiles that are not holes and lie inside the editable grid. The count
// starts at row 0 and column 0, so empty rows above or to the left still count: a lowest tile in
// row 6 gives rowSum 7. With no such tile, the page and its window become 0. The tiles layer must
// exist.
void GamePageCfg::fitToTiles() {
    rowSum = 0;
    colSum = 0;
    for (const auto& [key, tile] : tilesLayer->getAllTileCfgsDic()) {
        const bool editable = tile->getRow() < editableRowSum && tile->getCol() < editableColSum;
        if (!editable || tile->getTileType() == TileType::Hole) continue;
        rowSum = std::max(rowSum, tile->getRow() + 1);
        colSum = std::max(colSum, tile->getCol() + 1);
    }
    // The window can shrink here but not grow: 9 rows on a page fitted to 7 become 7, while a
    // window of 5 stays 5.
    gameAreaRow = std::min(gameAreaRow, rowSum);
    gameAreaCol = std::min(gameAreaCol, colSum);
}

VLDictionary* GamePageCfg::createCfgDic() {
    if (!tilesLayer) tilesLayer = makeOwned<TilesLayerCfg>();
    // Must come before the layer records, which are sized by the fitted rowSum and colSum.
    fitToTiles();

    CfgWriter layerRecords;
    for (const auto& [type, layer] : elementsLayers) {
        // An empty layer gets no entry, which matters on reading back: LevelCfg takes the mere
        // presence of some layers as a sign of their contents.
        if (layer->getAllElementsDic().empty()) continue;
        layerRecords.record(CfgWriter::key(type), layer->createCfgDic(rowSum, colSum));
    }
    CfgWriter checkpointRecords;
    for (const auto& [index, checkpoint] : checkpoints) {
        checkpointRecords.record(CfgWriter::key(index), checkpoint->createCfgDic());
    }

    // Tiles are written over the whole editable grid, whereas the element layers cover only the
    // fitted size.
    return CfgWriter()
        .decimal(kCfgKeyGamePage, page)
        .decimal(kCfgKeyGamePageNextPage, nextPage)
        .decimal(kCfgKeyGamePageInitPos, initPos)
        .decimal(kCfgKeyGamePageEditableColSum, editableColSum)
        .decimal(kCfgKeyGamePageEditableRowSum, editableRowSum)
        .decimal(kCfgKeyGamePageCandyColorNum, candyColorNum)
        .record(kCfgKeyGamePageSpecialRepair, specialRepair ? specialRepair->createCfgDic() : nullptr)
        .record(kCfgKeyGamePageTilesLayer, tilesLayer->createCfgDic(editableRowSum, editableColSum))
        .decimal(kCfgKeyGamePageRowSum, rowSum)
        .decimal(kCfgKeyGamePageColSum, colSum)
        .decimal(kCfgKeyGamePageGameAreaCol, gameAreaCol)
        .decimal(kCfgKeyGamePageGameAreaRow, gameAreaRow)
        .record(kCfgKeyGamePageElementsLayers, layerRecords.done())
        .record(kCfgKeyGamePageCheckpoints, checkpointRecords.done())
        .record(kCfgKeyGamePageInitCandyColors, numbersByKey(initCandyColors))
        .done();
}

}  // namespace game
