#pragma once

#include <vector>

#include "game/elements/ClearableSprite.h"
#include "game/elements/ElementLayer.h"

namespace game {

/// A layer of obstacles that lie over or under the pieces. It knows which are taking a hit, and removes those that go.
class OverlayLayer : public ElementLayer {
public:
    bool hasClearingElement() const { return !clearingSprites.empty(); }
    void clearableSpriteBeginClear(ClearableSprite* sprite);
    void clearableSpriteDidClear(ClearableSprite* sprite);

protected:
    void didAddElementSprite(ElementSprite* sprite) override;
    /// Hits the obstacle of a cell and hands it back; null when there is none.
    ClearableSprite* hitCell(int row, int col, float clearDelay, bool completely);

    int getClearingCount() const { return static_cast<int>(clearingSprites.size()); }
    /// Forgets the hit of an obstacle that is taken away in the middle of it.
    void stopWaitingFor(ClearableSprite* sprite);

    /// An obstacle has come to rest after a hit.
    virtual void spriteDidSurvive(ClearableSprite*) {}
    /// An obstacle has gone, and the layer has let go of it.
    virtual void spriteDidGo(ClearableSprite*) {}

private:
    std::vector<RefPtr<ClearableSprite>> clearingSprites;
};

}  // namespace game
