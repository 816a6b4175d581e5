#pragma once

#include "game/elements/obstacles/OverlayLayer.h"

namespace game {

/// The clouds of a page.
class CloudLayer : public OverlayLayer {
public:
    /// Hits the cloud of a cell and tells its status afterwards: Clearing when it goes, Idle when there is none.
    ElementStatus clearCloud(int row, int col, float clearDelay, bool completely);
};

}  // namespace game
