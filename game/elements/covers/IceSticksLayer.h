#pragma once

#include "game/elements/ElementLayer.h"

namespace game {

class IceStickSprite;

/// The lollies under the ice of a page.
class IceSticksLayer : public ElementLayer {
public:
    /// Collects every stick that has no ice left on any of its cells.
    void collectIceStick();
    void shakeForGuide();

protected:
    void didAddElementSprite(ElementSprite* sprite) override;

private:
    void collect(IceStickSprite* stick);
};

}  // namespace game
