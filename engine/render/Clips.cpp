/*
 * Both nodes clip by wrapping drawSubtree in renderer state, under their own transform composed
 * with the parent's.
 */
#include "engine/render/Clips.h"

#include "engine/render/Renderer.h"

namespace engine {

void StencilClip::visit(Renderer& renderer, const Affine& parentToWorld) {
    if (!isVisible() || getOwnChildren().empty()) return;
    const Affine world = parentToWorld * getTransform();
    const auto drawContent = [&] { drawSubtree(renderer, world); };
    // The stencil shares this node's world transform. Without one, plain clipping shows nothing
    // and inverted clipping everything.
    if (stencil) {
        renderer.drawMasked([&] { stencil->visit(renderer, world); }, alphaThreshold, inverted, drawContent);
    } else if (inverted) {
        drawContent();
    }
}

void ScissorClip::visit(Renderer& renderer, const Affine& parentToWorld) {
    if (!isVisible()) return;
    const Affine world = parentToWorld * getTransform();
    if (!enabled) return drawSubtree(renderer, world);

    // Put back afterwards for later siblings; intersecting with it means that nested clips only
    // shrink the box.
    const std::optional<Rect> outer = renderer.getScissor();
    const Rect box = outer ? outer->intersection(world.apply(region)) : world.apply(region);
    if (box.size.isEmpty()) return;
    renderer.setScissor(box);
    drawSubtree(renderer, world);
    renderer.setScissor(outer);
}

}  // namespace engine
