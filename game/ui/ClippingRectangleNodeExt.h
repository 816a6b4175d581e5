#pragma once

#include "engine/render/Clips.h"
#include "game/Prelude.h"

namespace game {

/// A rectangular clip that can tell where on the screen it lies. Inside another one it shows only what both share.
class ClippingRectangleNodeExt : public ScissorClip {
public:
    using ScissorClip::ScissorClip;

    Rect getWorldClipBoundRect() const { return getWorldTransform().apply(getRegion()); }
    /// The zero rectangle when the two are apart, or when one of them is that.
    static Rect intsectRect(const Rect& a, const Rect& b) {
        return a == Rect() || b == Rect() || !a.intersects(b) ? Rect() : a.intersection(b);
    }
};

}  // namespace game
