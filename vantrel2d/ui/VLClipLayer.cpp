/*
 * Clips a layer's children by setting the renderer's scissor rectangle for the layer's own visit
 * and putting the outer one back afterwards.
 */
#include "vantrel2d/ui/VLClipLayer.h"

#include "engine/render/Renderer.h"

namespace vantrel2d {

bool VLClipLayer::init(Size size) {
    Layer::setContentSize(size);
    return true;
}

Rect VLClipLayer::getWorldClipBoundRect() const {
    Size size = getContentSize();
    // Scales multiply up to the root and keep their sign: 100 wide at scale 2 under a parent at -1
    // gives -200, returned as 200 wide and starting 200 left of the corner.
    for (const Node* node = this; node; node = node->getParent())
        size = {size.width * node->getScaleX(), size.height * node->getScaleY()};
    const Vec2 corner = toWorld({});
    // A mirrored layer reaches left, or down, from its corner.
    return {corner.x + std::min(size.width, 0.0f), corner.y + std::min(size.height, 0.0f), std::abs(size.width),
            std::abs(size.height)};
}

void VLClipLayer::visit(Renderer& renderer, const Affine& parentToWorld) {
    if (!isVisible() || !clipToBounds) return Layer::visit(renderer, parentToWorld);

    const std::optional<Rect> outer = renderer.getScissor();
    renderer.setScissor(getWorldClipBoundRect());
    Layer::visit(renderer, parentToWorld);
    renderer.setScissor(outer);
}

}  // namespace vantrel2d
