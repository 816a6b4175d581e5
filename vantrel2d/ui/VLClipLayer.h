#pragma once

#include "engine/scene/Layer.h"
#include "vantrel2d/Prelude.h"

namespace vantrel2d {

/// A layer that cuts its children off at its own rectangle. Inside another clip layer it replaces that layer's
/// rectangle, so it may draw beyond it.
class VLClipLayer : public Layer {
public:
    /// Without a size it is as large as the window.
    bool init() { return true; }
    bool init(Size size);

    void setClipToBounds(bool clip) { clipToBounds = clip; }
    bool getClipTopBounds() const { return clipToBounds; }
    /// The upright world rectangle that is clipped to; rotation only moves its corner.
    Rect getWorldClipBoundRect() const;
    /// Whether a world point lies where children can be seen.
    bool showsPoint(Vec2 world) const { return !clipToBounds || hitTest(world); }

    void visit(Renderer& renderer, const Affine& parentToWorld) override;

private:
    bool clipToBounds = true;
};

}  // namespace vantrel2d
