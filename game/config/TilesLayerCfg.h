#pragma once

#include "game/config/GameKey.h"
#include "game/config/TileCfg.h"

namespace game {

/// The cells of a page, filed under their GameKey. Holes are tiles too.
class TilesLayerCfg : public Ref {
public:
    static constexpr const char* kCfgKeyTilesLayerCol = "a";
    static constexpr const char* kCfgKeyTilesLayerRow = "b";
    static constexpr const char* kCfgKeyTilesLayerSpecialRepair = "c";
    static constexpr const char* kCfgKeyTilesLayerTiles = "d";
    static constexpr const char* kCfgKeyTilesLayerUseOwnInit = "e";

    explicit TilesLayerCfg(VLDictionary* record = nullptr);

    /// Reads one text of comma-separated tile codes per row.
    void initTileCfgs(VLArray* rows);

    TileCfg* getTileCfg(int key) const { return findCfg(tiles, key); }
    const CfgMap<int, TileCfg>& getAllTileCfgsDic() const { return tiles; }
    void addTileCfg(TileCfg* tile) { tiles[GameKey::getKey(tile->getRow(), tile->getCol())] = tile; }
    void deleteTileCfg(int key) { tiles.erase(key); }

    /// The record of the cells within a grid of this size.
    VLDictionary* createCfgDic(int rows, int cols) const;

private:
    CfgMap<int, TileCfg> tiles;
};

}  // namespace game
