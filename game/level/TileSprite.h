#pragma once

#include "engine/scene/Node.h"
#include "game/Prelude.h"

namespace engine {
class Armature;
class Sprite;
}  // namespace engine

namespace game {

class TileData;
class TilesLayer;
class TilesLayerData;

/// The background of one cell. It also makes the cell's belt piece and decorations, in its own space, but leaves it to
/// the tiles layer and the page to show them. A decoration that the cell does not have is null.
class TileSprite : public Node {
public:
    TileSprite();
    ~TileSprite() override;

    bool init(TileData* tile, TilesLayerData* layer);

    TileData* getTileData() const { return tileData.get(); }
    /// Adds the pieces of the board's border that belong to this cell.
    void addEdges(TilesLayer* layer) const;
    /// Flashes the portal by which a piece leaves this cell (`isIn`), or the one by which it arrives.
    void playPortalAnimation(bool isIn);

    Sprite* getConveyorSprite() const { return conveyorSprite.get(); }
    Sprite* getPortalConveyInSprite() const { return portalConveyInSprite.get(); }
    Sprite* getPortalConveyOutSprite() const { return portalConveyOutSprite.get(); }
    /// The two arrows of a drink exit.
    Sprite* getTileOutSprite() const { return tileOutSprite.get(); }
    Sprite* getTileOutSprite2() const { return tileOutSprite2.get(); }
    Armature* getPortalInSprite() const { return portalIn.glow.get(); }
    Sprite* getPortalInBotSprite() const { return portalIn.frame.get(); }
    Node* getPortalInParticle() const { return portalIn.sparks.get(); }
    Armature* getPortalOutSprite() const { return portalOut.glow.get(); }
    Sprite* getPortalOutTopSprite() const { return portalOut.frame.get(); }
    Node* getPortalOutParticle() const { return portalOut.sparks.get(); }
    /// The marker of an entry tile with a refill rule of its own, and the leaf that spins on it.
    Sprite* getEffectEnterSprite() const { return effectEnterSprite.get(); }
    Sprite* getEffectEnterLeafSprite() const { return effectEnterLeafSprite.get(); }

private:
    struct Portal {
        RefPtr<Armature> glow;
        RefPtr<Sprite> frame;
        RefPtr<Node> sparks;
    };

    void buildBelt();
    void buildOutArrows();
    Portal buildPortal(bool isIn) const;
    void buildSpawnMarker();

    RefPtr<TileData> tileData;
    RefPtr<TilesLayerData> tilesLayerData;
    Sprite* backgroundSprite = nullptr;
    RefPtr<Sprite> conveyorSprite;
    RefPtr<Sprite> portalConveyInSprite;
    RefPtr<Sprite> portalConveyOutSprite;
    RefPtr<Sprite> tileOutSprite;
    RefPtr<Sprite> tileOutSprite2;
    Portal portalIn;
    Portal portalOut;
    RefPtr<Sprite> effectEnterSprite;
    RefPtr<Sprite> effectEnterLeafSprite;
    bool isPlayingPortal = false;
};

}  // namespace game
