#pragma once

#include <functional>
#include <map>
#include <set>
#include <vector>

#include "engine/scene/Layer.h"
#include "game/Prelude.h"
#include "game/config/ElementsLayerType.h"

namespace engine {
class Sprite;
}

namespace vantrel2d {
class VLClipLayer;
}

namespace game {

class CheckpointData;
class ElementLayer;
class ElementsLayerData;
class GamePageData;
class TileData;
class TileSprite;
class TilesLayer;

/// Shows one page of the board: its tiles, its element layers, and what happens to them as a whole. Of a page with
/// several checkpoints only the window of the current one is seen.
class GamePageLayer : public Layer {
public:
    GamePageLayer();
    ~GamePageLayer() override;

    /// The page starts out showing its last checkpoint, ready for the preview.
    bool init(GamePageData* data);

    GamePageData* getGamePageData() const { return gamePageData.get(); }
    TilesLayer* getTilesLayer() const { return tilesLayer; }
    /// Null when the page has no such layer.
    ElementLayer* getElementLayer(ElementsLayerType type) const;
    const std::map<ElementsLayerType, ElementLayer*>& getAllElementLayer() const { return elementLayers; }
    /// Adds an empty layer, and its data, unless the page has one of that type.
    void addElementLayer(ElementsLayerType type);

    // Checkpoints

    /// Play starts again when an animated move arrives.
    void moveToCheckpoint(int index, bool animated);
    /// False when the current checkpoint is the page's last.
    bool moveToNextCheckpoint();
    /// Pans from the last checkpoint back to the first, then calls `previewFinishedCallback`.
    void previewAllCheckpoint();
    /// Lets the board fade into the lower background, which has that world position and scale, at the window's edges.
    void showMask(Vec2 worldPosition, float backgroundScale);
    void hideMask();
    /// On squat screens, hides the portals and spawn points that lie outside the window.
    void hideOutNotClipSprite();

    std::function<void(GamePageLayer*)> previewFinishedCallback;

    // Effects on the whole page

    /// Sends a gust along every path on which pieces fall.
    void showWind();
    void showWindOnATile(TileData* tile, float delay);
    /// Levels run from 1 to 3. A running shake gives way only to a stronger one.
    void shake(int level, float delay);
    /// Rebuilds the caps at the ends of the wooden boards.
    void refreshBoardEndSprite();

    // The layers whose pieces are riding the belts

    void addConveyingLayer(ElementLayer* layer) { conveyingLayers.push_back(layer); }
    void delConveyingLayer(ElementLayer* layer);
    bool isConveying() const { return !conveyingLayers.empty(); }

private:
    void buildFrames();
    ElementLayer* buildElementLayer(ElementsLayerData* data);
    void takeDecorations(const TileSprite& tile);
    Node* buildBoardEnds(bool permanent);
    void buildMask(Vec2 worldPosition, float backgroundScale);

    Vec2 boardPositionAt(const CheckpointData& checkpoint) const;
    void placeBoard(Vec2 point);
    void updateForPreviewMove(float dt);
    void synchronizeTheNotClip();
    void endShake();

    RefPtr<GamePageData> gamePageData;
    float margin = 0;
    VLClipLayer* pageClip = nullptr;
    /// The page's whole grid, which moves behind the window.
    Node* boardLayer = nullptr;
    /// Moves with the board, and holds the decorations that may reach beyond the window.
    Node* notClipLayer = nullptr;
    Vec2 notClipOffset;
    TilesLayer* tilesLayer = nullptr;
    std::map<ElementsLayerType, ElementLayer*> elementLayers;
    Node* boardEndLayer = nullptr;
    Node* clearableBoardEndLayer = nullptr;
    Node* mask = nullptr;
    /// 0 while the board is still.
    int shakeLevel = 0;
    float previewSpeed = 0;
    /// The keys of the cells that the wind has reached.
    std::set<int> windTiles;
    std::vector<ElementLayer*> conveyingLayers;
};

}  // namespace game
