#pragma once

#include <map>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/core/Geometry.h"

namespace engine {

class Shader;
struct Pixels;

/// Where every program finds the fields of a vertex.
enum VertexAttribute : unsigned { kPositionAttribute, kColorAttribute, kTexCoordAttribute };

/// Pixels that live in GL. It may outlive its context, and is then blank.
class GlTexture {
public:
    /// Pixels without bytes make a texture to draw into.
    GlTexture(Pixels pixels, std::weak_ptr<void> contextToken);
    ~GlTexture();
    GlTexture(const GlTexture&) = delete;
    GlTexture& operator=(const GlTexture&) = delete;

    unsigned getName() const { return context.expired() ? 0 : name; }

private:
    unsigned name = 0;
    std::weak_ptr<void> context;
};

/// A transparent sheet with a stencil buffer, to draw on in place of the surface.
class GlLayer {
public:
    GlLayer(int columns, int rows, const std::weak_ptr<void>& contextToken);
    ~GlLayer();

    bool hasSize(int columns, int rows) const { return width == columns && height == rows; }
    void bind() const;
    /// Its first row is the bottom one.
    const GlTexture& getTexture() const { return texture; }

private:
    int width;
    int height;
    GlTexture texture;
    unsigned stencil = 0;
    unsigned framebuffer = 0;
};

/// The programs of one context, each built on first use. They go with the context.
class GlPrograms {
public:
    void setWorldSize(Size size) { worldSize = size; }

    void useSolid();
    void useTextured();
    /// Draws only the pixels that are more opaque than the threshold.
    void useAlphaTest(float threshold);
    void use(const Shader& shader);

private:
    struct Program {
        unsigned name = 0;
        std::map<std::string, int, std::less<>> locations;

        int locate(std::string_view uniform);
    };
    struct TextHash : std::hash<std::string_view> {
        using is_transparent = void;
    };

    Program& activate(std::string_view fragmentSource, std::string_view file = {});

    std::unordered_map<std::string, Program, TextHash, std::equal_to<>> bySource;
    Size worldSize;
};

}  // namespace engine
