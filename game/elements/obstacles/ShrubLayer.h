#pragma once

#include "game/elements/obstacles/OverlayLayer.h"

namespace game {

class ShrubSprite;

/// The shrubs of a page, which it collects a group at a time.
class ShrubLayer : public OverlayLayer {
public:
    bool init(ElementsLayerData* data, Size size);

    bool conveyElements(TilesLayerData* tiles) override;
    /// Hits the shrub of a cell; false when there is none, or when it refuses a single hit.
    bool clearShrub(int row, int col, float clearDelay, bool completely);

protected:
    void spriteDidSurvive(ClearableSprite* sprite) override;
    void spriteDidGo(ClearableSprite* sprite) override;

private:
    void sortShrubs();
    /// A full shrub and the rest of its group in the window; empty unless all are full and at rest.
    std::vector<ShrubSprite*> ripeGroupOf(ShrubSprite* shrub) const;
};

}  // namespace game
