/*
 * Records a picture's size, scale and key once, and leaves its pixels to `fill`, which uploads
 * them through the open surface's renderer.
 */
#include "engine/render/Texture.h"

#include "engine/render/Display.h"
#include "engine/render/GlObjects.h"
#include "engine/render/Renderer.h"
#include "engine/render/Surface.h"

namespace engine {

Texture::Texture(Pixels pixels, std::string cacheKey)
    : width(pixels.width),
      height(pixels.height),
      pixelsPerPoint(display().getContentScale()),
      key(std::move(cacheKey)) {
    fill(std::move(pixels));
}

Texture::~Texture() = default;

void Texture::fill(Pixels pixels) {
    opaque = pixels.isOpaque();
    Surface* surface = Surface::current();
    // `opaque` is already updated here, so it is known even without graphics.
    if (!surface || pixels.bytes.empty()) return;
    if (!opaque) pixels.premultiply();
    uploaded = surface->getRenderer().upload(std::move(pixels));
}

}  // namespace engine
