#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// Shows its children only where a stencil node, which lies in the same space and is not seen itself, would draw.
/// The stencil is not on stage, so it runs no actions. No stencil is the same as an empty one.
class StencilClip : public Node {
public:
    explicit StencilClip(Node* shape = nullptr) : stencil(shape) {}

    void setStencil(Node* shape) { stencil = shape; }
    Node* getStencil() const { return stencil.get(); }
    /// Shows the children everywhere but under the stencil.
    void setInverted(bool value) { inverted = value; }
    bool isInverted() const { return inverted; }
    /// Only stencil pixels more opaque than this count. At 1, the default, whole quads count, however transparent.
    void setAlphaThreshold(float threshold) { alphaThreshold = threshold; }
    float getAlphaThreshold() const { return alphaThreshold; }

    void visit(Renderer& renderer, const Affine& parentToWorld) override;

private:
    RefPtr<Node> stencil;
    bool inverted = false;
    float alphaThreshold = 1;
};

/// Shows its children only inside an upright rectangle, and inside any such clip round it. It costs next to nothing.
class ScissorClip : public Node {
public:
    explicit ScissorClip(const Rect& localRegion = {}) : region(localRegion) {}

    /// In the node's own space.
    void setRegion(const Rect& localRegion) { region = localRegion; }
    const Rect& getRegion() const { return region; }
    void setClippingEnabled(bool value) { enabled = value; }
    bool isClippingEnabled() const { return enabled; }

    void visit(Renderer& renderer, const Affine& parentToWorld) override;

private:
    Rect region;
    bool enabled = true;
};

}  // namespace engine
