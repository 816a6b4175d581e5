#pragma once

#include <array>
#include <cstdint>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

namespace engine {

class Shader;
class Texture;

/// Textures are always premultiplied, whatever their file was, so these two are all there is to choose from.
enum class Blend { Normal, Additive };

/// What a shape is filled with.
struct Paint {
    /// Null for a plain colour.
    Texture* texture = nullptr;
    /// Tint and opacity, with straight alpha.
    Color color = kWhite;
    Blend blend = Blend::Normal;
    /// Null for the standard one.
    Shader* shader = nullptr;
};

/// A part of a texture, as fractions of its size from its top left. Swapping two opposite sides mirrors the picture.
struct TexCoords {
    float left = 0;
    float top = 0;
    float right = 1;
    float bottom = 1;
};

struct Vertex {
    Vec2 position;
    Vec2 texCoord;
    /// From `vertexColor`.
    Color color;
};

using Quad = std::array<Vertex, 4>;

/// The premultiplied form of a colour. Additive light is colour that covers nothing, so it needs no state of its own.
inline Color vertexColor(Color color, Blend blend) {
    const auto scaled = [&](unsigned channel) { return static_cast<uint8_t>((channel * color.a + 127) / 255); };
    return {scaled(color.r), scaled(color.g), scaled(color.b), blend == Blend::Additive ? uint8_t{0} : color.a};
}

}  // namespace engine
