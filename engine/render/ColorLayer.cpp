/*
 * Keeps the fill's colour and alpha as the node's colour and opacity; draw fills the content
 * rectangle with the displayed tint.
 */
#include "engine/render/ColorLayer.h"

#include "engine/render/Renderer.h"

namespace engine {

ColorLayer::ColorLayer(Color fill) {
    setColor(fill);
    setOpacity(fill.a);
}

ColorLayer::ColorLayer(Color fill, Size size) : ColorLayer(fill) { setContentSize(size); }

void ColorLayer::draw(Renderer& renderer, const Affine& world) {
    renderer.fillRect(getDisplayedTint(), world, {{}, getContentSize()});
}

}  // namespace engine
