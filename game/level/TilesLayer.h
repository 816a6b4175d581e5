#pragma once

#include <vector>

#include "engine/scene/Layer.h"
#include "game/Prelude.h"
#include "game/data/level/CellMap.h"
#include "game/level/TileSprite.h"

namespace game {

class ConveyorArrowSprite;
class TilesLayerData;

/// The floor of a page: a sprite for each tile, the border round them, and the arrows that run along the belts.
class TilesLayer : public Layer {
public:
    /// How an arrow is turned, and how far it is drawn off its straight path to round a bend.
    struct ArrowPose {
        float rotation = 0;
        Vec2 offset;
    };

    TilesLayer();
    ~TilesLayer() override;

    bool init(TilesLayerData* data, Size size);

    TilesLayerData* getTilesLayerData() const { return tilesLayerData.get(); }
    /// By cell key. Holes have no sprite.
    const CellMap<TileSprite>& getAllTileSprite() const { return allTileSprite; }
    TileSprite* getTileSprite(int row, int col) const;
    /// The centre of a cell in this layer's space.
    Vec2 getTilePos(int row, int col) const;

    ArrowPose getConveyorArrowRotation(Vec2 point) const;

private:
    void addConveyorArrows();
    void updateConveyArrowRotation();
    void poseArrow(ConveyorArrowSprite& arrow) const;

    RefPtr<TilesLayerData> tilesLayerData;
    CellMap<TileSprite> allTileSprite;
    std::vector<ConveyorArrowSprite*> conveyorArrows;
};

}  // namespace game
