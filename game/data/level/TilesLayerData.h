#pragma once

#include <vector>

#include "game/config/GameKey.h"
#include "game/data/level/CellMap.h"
#include "game/data/level/ConveyorData.h"
#include "game/data/level/PageLayerData.h"
#include "game/data/level/TileData.h"

namespace game {

class TilesLayerCfg;

/// The fixed floor of one page: its tiles, its belts, and the routes by which empty cells are refilled.
class TilesLayerData : public PageLayerData {
public:
    explicit TilesLayerData(const TilesLayerCfg* cfg = nullptr);

    /// The tile of a cell, holes included; null where the page has none.
    TileData* getTileData(int row, int col) const { return tiles.get(GameKey::getKey(row, col)); }
    /// The tile of a cell; null for a hole too.
    TileData* getPlayableTile(int row, int col) const {
        TileData* tile = getTileData(row, col);
        return tile && !tile->isHole() ? tile : nullptr;
    }
    CellMap<TileData>& getAllTileDataDic() { return tiles; }
    const CellMap<TileData>& getAllTileDataDic() const { return tiles; }
    const std::vector<RefPtr<ConveyorData>>& getAllConveyorData() const { return belts; }

    /// Moves the window, and with `refresh` works out its entry tiles and refill routes.
    void setToCheckpoint(const CheckpointData* checkpoint, bool refresh);
    /// Turns the ordinary tiles that are fed from outside the window into entry tiles, for good.
    void refreshEnterTile();
    /// Works out the side and diagonal refill sources of every tile in the window.
    void refreshTilesMinorRepair();
    /// Appends the tiles of the window that pieces flow through after this cell, each once.
    void getNextTiles(std::vector<TileData*>& chain, int row, int col) const;

private:
    void linkTile(const TileCfg& cfg);
    TileData* nextOnBelt(const TileData& tile) const;
    void buildBelts();
    void buildBeltFrom(const TileData& first);
    void refreshMinorRepair(TileData& tile);

    CellMap<TileData> tiles;
    std::vector<RefPtr<ConveyorData>> belts;
};

}  // namespace game
