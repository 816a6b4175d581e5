#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/render/Paint.h"
#include "engine/render/RectangleMask.h"

namespace engine {

class GlLayer;
class GlPrograms;
class GlTexture;
struct Pixels;

/// Draws in world points, in the order of the calls. Consecutive shapes with the same texture and shader go to GL as
/// one draw call, whatever their colour and blending; those that cannot be seen are dropped.
class Renderer {
public:
    struct Stats {
        int drawCalls = 0;
        int quads = 0;
        /// Time spent inside GL on clearing, choosing programs and drawing.
        double glSeconds = 0;
    };

    Renderer();
    ~Renderer();

    // Shapes

    /// A box in a node's own space, showing a part of the paint's texture.
    void drawQuad(const Paint& paint, const Affine& world, const Rect& box, const TexCoords& part = {});
    void fillRect(Color color, const Affine& world, const Rect& box) { drawQuad({.color = color}, world, box); }
    /// Any four corners, in order round the shape and already in world points; a triangle repeats its last one. They
    /// bring their own colours (`vertexColor`), so the paint's colour and blending are not used.
    void drawQuad(const Paint& paint, const Quad& corners);
    /// A convex polygon, likewise.
    void drawPolygon(const Paint& paint, std::span<const Vertex> corners);

    /// Runs a function of raw GL, after all that was drawn so far and before all that follows. A mask whose shape is
    /// whole upright quads does not reach it.
    void runCommand(const std::function<void()>& command);

    // Clips

    /// The world rectangle that drawing is cut to, if any. Setting one replaces the last; restore that afterwards.
    const std::optional<Rect>& getScissor() const { return scissor; }
    void setScissor(const std::optional<Rect>& world);

    /// Draws `content` only where `shape` draws pixels more opaque than the threshold, or only elsewhere. Calls nest.
    /// At threshold 1 a shape of upright quads is a set of rectangles, and the content's quads are cut to it directly.
    /// Any other shape goes through a stencil on a layer, and software GL stops to draw that layer and all before it.
    void drawMasked(const std::function<void()>& shape, float alphaThreshold, bool inverted,
                    const std::function<void()>& content);

    // The frame

    /// Whether any of a box in a node's own space can be seen.
    bool isInView(const Affine& world, const Rect& box) const { return view.intersects(world.apply(box)); }
    /// Pixels of the real surface for each world point.
    float getPixelsPerPoint() const { return pixelsPerPoint; }
    /// The nearest corner of such a pixel.
    Vec2 snapToPixel(Vec2 world) const;
    /// Those of the frame being drawn, or else of the last one.
    const Stats& getStats() const { return stats; }

    /// For the display: clears the surface, and shows a world of that size in the viewport (pixels, from bottom left).
    void beginFrame(const Rect& viewportPixels, Size world);
    void endFrame();
    /// For textures: hands premultiplied pixels to GL.
    std::unique_ptr<GlTexture> upload(Pixels pixels);

private:
    /// What the quads of one draw call have in common.
    struct BatchState {
        const Texture* texture = nullptr;
        const Shader* shader = nullptr;
        unsigned shaderVersion = 0;
        bool opaque = false;

        bool operator==(const BatchState&) const = default;
    };

    /// The masks that are in force, one stencil bit each, and the value that a pixel must have in them to be drawn.
    struct Masks {
        unsigned bits = 0;
        unsigned wanted = 0;
    };

    /// A quad of the shape of a mask, and the scissor that it was drawn inside.
    struct ShapeQuad {
        Quad corners;
        std::optional<Rect> scissor;
    };

    /// Adds a quad that is known to be seen, and not cut by a rectangle mask, to the batch.
    void addQuad(const Paint& paint, const Quad& corners, const Rect& bounds);
    void drawCut(const Paint& paint, const Quad& corners);
    std::vector<ShapeQuad> gatherShape(const std::function<void()>& shape);
    /// Null unless every quad is an upright rectangle.
    std::optional<std::vector<Edges>> uprightBoxesOf(const std::vector<ShapeQuad>& outline) const;
    /// Into the stencil, as plain quads.
    void redrawShape(const std::vector<ShapeQuad>& outline);
    void drawThroughStencil(const std::function<void()>& shape, float alphaThreshold, bool inverted,
                            const std::function<void()>& content);
    void beginBatch(const BatchState& state);
    void flush();
    void submit(const GlTexture* texture);
    void beginLayer();
    void endLayer();
    void applyScissor() const;
    void applyMasks() const;
    void bindBuffers() const;

    std::unique_ptr<GlPrograms> programs;
    /// Textures watch this, to know whether their context is still there.
    std::shared_ptr<void> contextToken;
    std::array<unsigned, 2> buffers{};

    std::vector<Quad> quads;
    std::optional<BatchState> batch;
    RefPtr<Texture> batchTexture;
    RefPtr<Shader> batchShader;

    Rect viewport;
    Size worldSize;
    float pixelsPerPoint = 1;
    /// What can be seen: the world, cut by the scissor.
    Rect view;
    std::optional<Rect> scissor;
    Masks masks;
    /// What is masked is drawn here first; then the part that was drawn on is laid over the surface.
    std::unique_ptr<GlLayer> layer;
    std::optional<Rect> layerDrawnOn;
    /// Set while the shape of a mask is drawn or gathered.
    std::optional<float> maskThreshold;
    /// Where the shape's quads go while it is gathered.
    std::vector<ShapeQuad>* gatheredShape = nullptr;
    /// The masks of upright rectangles in force, innermost last.
    std::vector<RectangleMask> rectangleMasks;
    Stats stats;
};

}  // namespace engine
