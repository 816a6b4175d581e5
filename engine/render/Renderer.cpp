/*
 * Gathers quads in world points into batches and sends each batch to GL as one indexed draw call.
 * A quad goes through `drawQuad`, which drops what is out of view, then past the rectangle masks
 * to `addQuad`, which starts a new batch when the texture, shader or opacity changes or the batch
 * is full. GL state that waiting quads depend on may change only after a `flush`, or they would be
 * drawn under the new state. Masks either cut quads on the processor or use stencil bits and an
 * offscreen layer, which is laid over the surface when the outermost such mask ends.
 */
#include "engine/render/Renderer.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstddef>
#include <utility>

#include <GLES2/gl2.h>

#include "engine/render/GlObjects.h"
#include "engine/render/Pixels.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

/// As many as 16-bit indices can reach.
constexpr size_t kMaxQuads = 65536 / 4;
// One bit goes to each nested stencil mask, so eight can be in force at once.
constexpr unsigned kAllStencilBits = 0xFF;

/// Adds the real time that it lives to a total; the game's clock may be virtual.
class Stopwatch {
public:
    explicit Stopwatch(double& seconds) : total(seconds) {}
    ~Stopwatch() { total += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(); }

private:
    double& total;
    std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
};

// Quad 1 gives 4, 5, 6, 4, 6, 7. The last corner of the last quad is 16383 * 4 + 3 = 65535, the
// largest value a `GLushort` holds.
std::vector<GLushort> quadIndices() {
    std::vector<GLushort> indices;
    for (size_t quad = 0; quad < kMaxQuads; ++quad) {
        for (const int corner : {0, 1, 2, 0, 2, 3}) indices.push_back(static_cast<GLushort>(quad * 4 + corner));
    }
    return indices;
}

// GL ties the pointer to the array buffer bound at this moment, and `offset` counts from its
// start. Only byte values are normalised, so that a colour of 255 reaches the shader as 1.
void describeAttribute(VertexAttribute attribute, int count, GLenum type, size_t offset) {
    glEnableVertexAttribArray(attribute);
    glVertexAttribPointer(attribute, count, type, type == GL_UNSIGNED_BYTE, sizeof(Vertex),
                          reinterpret_cast<const void*>(offset));
}

void setEnabled(GLenum capability, bool enabled) { (enabled ? glEnable : glDisable)(capability); }

void setColorWrites(bool enabled) { glColorMask(enabled, enabled, enabled, enabled); }

Rect boundsOf(const Quad& corners) {
    Vec2 low = corners[0].position;
    Vec2 high = low;
    for (const Vertex& corner : corners) {
        low = {std::min(low.x, corner.position.x), std::min(low.y, corner.position.y)};
        high = {std::max(high.x, corner.position.x), std::max(high.y, corner.position.y)};
    }
    return Rect::between(low, high);
}

// True lets the batch be drawn without blending. What a shader puts out cannot be known here, so
// it counts as see-through; a single corner below full alpha does too, since alpha is interpolated
// across the quad.
bool coversWhatIsBehind(const Paint& paint, const Quad& corners) {
    if (paint.shader || (paint.texture && !paint.texture->isOpaque())) return false;
    return std::ranges::all_of(corners, [](const Vertex& corner) { return corner.color.a == 255; });
}

}  // namespace

Renderer::Renderer() : programs(std::make_unique<GlPrograms>()), contextToken(std::make_shared<bool>()) {
    glGenBuffers(static_cast<GLsizei>(buffers.size()), buffers.data());
    bindBuffers();
    const auto indices = quadIndices();
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::span(indices).size_bytes(), indices.data(), GL_STATIC_DRAW);
    glDisable(GL_DITHER);
}

// Defined here because the header only declares `GlPrograms` and `GlLayer`, and `std::unique_ptr`
// needs the full types to delete them.
Renderer::~Renderer() = default;

std::unique_ptr<GlTexture> Renderer::upload(Pixels pixels) {
    return std::make_unique<GlTexture>(std::move(pixels), contextToken);
}

void Renderer::bindBuffers() const {
    glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
    describeAttribute(kPositionAttribute, 2, GL_FLOAT, offsetof(Vertex, position));
    describeAttribute(kTexCoordAttribute, 2, GL_FLOAT, offsetof(Vertex, texCoord));
    describeAttribute(kColorAttribute, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
    // The colours are premultiplied, so the source is added as it is and only what lies behind is
    // scaled.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

// The frame

void Renderer::beginFrame(const Rect& viewportPixels, Size world) {
    viewport = viewportPixels;
    worldSize = world;
    pixelsPerPoint = viewport.size.width / world.width;
    stats = {};
    programs->setWorldSize(world);
    // `glClear` obeys the scissor, so one left from the last frame would keep part of the surface
    // from being cleared. This also works out `view`, for which `worldSize` must be set already.
    setScissor(std::nullopt);
    const Stopwatch inGl(stats.glSeconds);
    glViewport(static_cast<GLint>(viewport.minX()), static_cast<GLint>(viewport.minY()),
               static_cast<GLsizei>(viewport.size.width), static_cast<GLsizei>(viewport.size.height));
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

void Renderer::endFrame() { flush(); }

// At 2 pixels per point, 10.3 becomes round(20.6) / 2 = 10.5. Each axis has its own density, as
// the world may be stretched.
Vec2 Renderer::snapToPixel(Vec2 world) const {
    const Vec2 density(pixelsPerPoint, viewport.size.height / worldSize.height);
    return {std::round(world.x * density.x) / density.x, std::round(world.y * density.y) / density.y};
}

// Shapes

void Renderer::drawQuad(const Paint& paint, const Affine& world, const Rect& box, const TexCoords& part) {
    // In the shape of a mask a transparent quad must still go on, because there it is not drawn
    // for its colour.
    if (paint.color.a == 0 && !maskThreshold) return;
    const Color color = vertexColor(paint.color, paint.blend);
    const Vec2 corner = world.apply(box.origin);
    // The transformed box is a parallelogram, so two edge vectors give the other three corners
    // without transforming each.
    const Vec2 across = Vec2(world.a, world.b) * box.size.width;
    const Vec2 up = Vec2(world.c, world.d) * box.size.height;
    drawQuad(paint, {{{corner, {part.left, part.bottom}, color},
                      {corner + across, {part.right, part.bottom}, color},
                      {corner + across + up, {part.right, part.top}, color},
                      {corner + up, {part.left, part.top}, color}}});
}

void Renderer::drawQuad(const Paint& paint, const Quad& corners) {
    const Rect bounds = boundsOf(corners);
    if (bounds.size.isEmpty() || !view.intersects(bounds)) return;
    // While a shape is gathered nothing reaches GL; the scissor is kept because the shape may
    // change it between quads.
    if (gatheredShape) return gatheredShape->push_back({corners, scissor});
    // The shape of a stencil mask need not be cut, since the content drawn through it is cut by
    // the same rectangle masks.
    if (rectangleMasks.empty() || maskThreshold) return addQuad(paint, corners, bounds);
    drawCut(paint, corners);
}

// Each mask cuts what the one before it left, so only what all of them show remains. The quad is
// split into triangles at the first mask that covers it in part; if every mask shows it whole, it
// is added unchanged as one quad.
void Renderer::drawCut(const Paint& paint, const Quad& corners) {
    std::vector<Piece> pieces;
    bool isCut = false;
    for (const RectangleMask& mask : rectangleMasks) {
        const RectangleMask::Coverage coverage = mask.cover(corners);
        if (coverage == RectangleMask::Coverage::None) return;
        if (coverage == RectangleMask::Coverage::Whole) continue;
        if (!std::exchange(isCut, true)) pieces = trianglesOf(corners);
        mask.cut(pieces);
    }
    if (!isCut) return addQuad(paint, corners, boundsOf(corners));
    for (const Piece& piece : pieces) {
        for (const Quad& part : quadsOf(piece)) addQuad(paint, part, boundsOf(part));
    }
}

void Renderer::addQuad(const Paint& paint, const Quad& corners, const Rect& bounds) {
    // Records where content falls on the layer, so that `endLayer` lays down no more than that.
    // Quads of a mask's shape write no colour and are left out.
    if (masks.bits != 0 && !maskThreshold) layerDrawnOn = layerDrawnOn.value_or(bounds).united(bounds);
    // The shader's version is part of the state, so the same shader with a new version starts a
    // new batch.
    const BatchState state{paint.texture, paint.shader, paint.shader ? paint.shader->getVersion() : 0,
                           coversWhatIsBehind(paint, corners)};
    if (batch != state || quads.size() == kMaxQuads) {
        flush();
        // Taken after `flush`, which clears both. These references keep the texture and shader
        // alive until the batch is drawn, though the paint may be gone by then.
        batchTexture = paint.texture;
        batchShader = paint.shader;
        beginBatch(state);
    }
    quads.push_back(corners);
}

// Makes a fan round the first corner, two triangles to a quad. Five corners give quads 0, 1, 2, 3
// and 0, 3, 4, 4; fewer than three give none.
void Renderer::drawPolygon(const Paint& paint, std::span<const Vertex> corners) {
    for (size_t i = 1; i + 1 < corners.size(); i += 2) {
        drawQuad(paint, {corners[0], corners[i], corners[i + 1], corners[std::min(i + 2, corners.size() - 1)]});
    }
}

void Renderer::runCommand(const std::function<void()>& command) {
    flush();
    command();
    // Raw GL may have changed the buffers, attributes or blend function, which later batches rely
    // on without setting them.
    bindBuffers();
}

// The program is set up now and not at the end, because the shader's values may change before the batch is drawn.
void Renderer::beginBatch(const BatchState& state) {
    batch = state;
    const Stopwatch inGl(stats.glSeconds);
    setEnabled(GL_BLEND, !state.opaque);
    // Below threshold 1 the texture's alpha decides which pixels belong to the mask's shape. At 1,
    // or without a texture, the quad counts whole, so a plain program will do.
    if (maskThreshold && state.texture && *maskThreshold < 1) {
        programs->useAlphaTest(*maskThreshold);
    } else if (maskThreshold || !(state.shader || state.texture)) {
        programs->useSolid();
    } else if (state.shader) {
        programs->use(*state.shader);
    } else {
        programs->useTextured();
    }
}

// Does nothing without a batch, so it can be called freely. Emptying `batch` also makes the next
// `addQuad` begin a new one, which sets the program again.
void Renderer::flush() {
    if (!std::exchange(batch, std::nullopt)) return;
    submit(batchTexture ? batchTexture->getGlTexture() : nullptr);
    batchTexture.reset();
    batchShader.reset();
}

void Renderer::submit(const GlTexture* texture) {
    const Stopwatch inGl(stats.glSeconds);
    glBindTexture(GL_TEXTURE_2D, texture ? texture->getName() : 0);
    // GL copies the vertices here, so `quads` can be cleared right after drawing.
    glBufferData(GL_ARRAY_BUFFER, std::span(quads).size_bytes(), quads.data(), GL_STREAM_DRAW);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(quads.size() * 6), GL_UNSIGNED_SHORT, nullptr);
    stats.drawCalls += 1;
    stats.quads += static_cast<int>(quads.size());
    quads.clear();
}

// Clips

void Renderer::setScissor(const std::optional<Rect>& world) {
    // Quads still waiting belong to the old scissor.
    flush();
    scissor = world;
    // Starts again from the whole world, so that a new scissor replaces the last one and is not
    // narrowed by it.
    view = Rect({}, worldSize);
    if (scissor) view = view.intersection(*scissor);
    applyScissor();
}

void Renderer::applyScissor() const {
    setEnabled(GL_SCISSOR_TEST, scissor.has_value());
    if (!scissor) return;
    const auto column = [this](float x) { return std::lround(viewport.minX() + x * pixelsPerPoint); };
    const auto row = [this](float y) {
        return std::lround(viewport.minY() + y / worldSize.height * viewport.size.height);
    };
    // The size is the difference of rounded edges, so neighbouring rectangles meet without gap or
    // overlap. At 1.5 pixels per point, 0 to 1 and 1 to 2 become pixels 0 to 2 and 2 to 3.
    glScissor(column(view.minX()), row(view.minY()), column(view.maxX()) - column(view.minX()),
              row(view.maxY()) - row(view.minY()));
}

void Renderer::drawMasked(const std::function<void()>& shape, float alphaThreshold, bool inverted,
                          const std::function<void()>& content) {
    // Inside the shape of another mask there is nothing to clip with.
    if (maskThreshold) return content();
    // Below 1 single pixels of a texture count, which the corners of quads cannot describe.
    if (alphaThreshold < 1) return drawThroughStencil(shape, alphaThreshold, inverted, content);

    // Only whole quads count here, so the shape is gathered once, whichever way it is then used.
    const std::vector<ShapeQuad> outline = gatherShape(shape);
    std::optional<std::vector<Edges>> boxes = uprightBoxesOf(outline);
    // The gathered quads are replayed, so that the caller's function does not run a second time.
    if (!boxes) return drawThroughStencil([&] { redrawShape(outline); }, alphaThreshold, inverted, content);
    rectangleMasks.emplace_back(std::move(*boxes), inverted);
    content();
    rectangleMasks.pop_back();
}

std::vector<Renderer::ShapeQuad> Renderer::gatherShape(const std::function<void()>& shape) {
    std::vector<ShapeQuad> outline;
    gatheredShape = &outline;
    // Having a threshold makes `drawQuad` keep transparent quads and makes a `drawMasked` within
    // the shape run just its content. It was unset before, as `drawMasked` returns early
    // otherwise, so resetting it restores it.
    maskThreshold = 1;
    shape();
    maskThreshold.reset();
    gatheredShape = nullptr;
    return outline;
}

// An outline without quads gives an empty list and not null: such a mask shows nothing, or
// everything if inverted.
std::optional<std::vector<Edges>> Renderer::uprightBoxesOf(const std::vector<ShapeQuad>& outline) const {
    std::vector<Edges> boxes;
    for (const auto& [corners, cutTo] : outline) {
        const std::optional<Edges> box = Edges::of(corners);
        if (!box) return std::nullopt;
        // A scissor inside the shape cuts it, as it would cut a stencil.
        const Rect world({}, worldSize);
        boxes.push_back(box->within(cutTo ? world.intersection(*cutTo) : world));
    }
    return boxes;
}

void Renderer::redrawShape(const std::vector<ShapeQuad>& outline) {
    const std::optional<Rect> outer = scissor;
    for (const auto& [corners, cutTo] : outline) {
        // Setting a scissor flushes, so it is done only on a change, to keep the shape in few draw
        // calls.
        if (cutTo != scissor) setScissor(cutTo);
        drawQuad({}, corners);
    }
    if (outer != scissor) setScissor(outer);
}

void Renderer::drawThroughStencil(const std::function<void()>& shape, float alphaThreshold, bool inverted,
                                  const std::function<void()>& content) {
    // With no bit left there is nothing to clip with.
    if (masks.bits == kAllStencilBits) return content();
    // What was drawn before must reach its target before the layer is bound and the stencil
    // changes.
    flush();
    const Masks outer = masks;
    // Bits are handed out from the lowest, so adding one gives the next free bit: with 0b011 in
    // use, 0b100.
    const unsigned bit = outer.bits + 1;
    if (outer.bits == 0) beginLayer();

    // `glClear` and the shape's writes both obey this mask, so the bits of the outer masks stay as
    // they are.
    glStencilMask(kAllStencilBits & ~outer.bits);
    glClear(GL_STENCIL_BUFFER_BIT);
    glEnable(GL_STENCIL_TEST);
    glStencilFunc(GL_ALWAYS, static_cast<GLint>(bit), bit);
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
    setColorWrites(false);
    maskThreshold = alphaThreshold;
    shape();
    // The shape's last batch must go out while colour writes are off and the stencil is still
    // being written.
    flush();
    maskThreshold.reset();
    setColorWrites(true);

    // An inverted mask is tested but its bit must be zero. Inside a plain mask with bit 1, an
    // inverted one gives bits 3 and wanted 1: in the outer shape and not in the inner.
    masks = {outer.bits | bit, inverted ? outer.wanted : outer.wanted | bit};
    applyMasks();
    content();
    flush();
    masks = outer;
    applyMasks();
    if (outer.bits == 0) endLayer();
}

void Renderer::beginLayer() {
    // It reaches from the surface's own corner, so that viewport and scissor hold as they are.
    const int width = static_cast<int>(viewport.maxX());
    const int height = static_cast<int>(viewport.maxY());
    // The layer is kept from one mask to the next and made anew only when the size changes.
    if (!layer || !layer->hasSize(width, height)) layer = std::make_unique<GlLayer>(width, height, contextToken);
    const Stopwatch inGl(stats.glSeconds);
    layer->bind();
    // Transparent, so that where the content draws nothing the surface shows through.
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
}

void Renderer::endLayer() {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // No content reached the layer, so there is nothing to lay down.
    if (!layerDrawnOn) return;
    const Rect part = std::exchange(layerDrawnOn, std::nullopt)->intersection(view);
    const auto corner = [this](float x, float y) {
        // Texture coordinates count from the surface's corner, as the layer does. With a viewport
        // from pixel 100 to 500 and a world 200 wide, x = 50 is pixel 200, so the coordinate is
        // 0.4.
        const Vec2 pixel = viewport.origin + viewport.size.at(x / worldSize.width, y / worldSize.height);
        return Vertex{{x, y}, {pixel.x / viewport.maxX(), pixel.y / viewport.maxY()}, kWhite};
    };
    // These go straight into `quads`, past `addQuad` and the rectangle masks, which have cut the
    // content already. That needs `quads` to be empty, which the flush after the content ensures.
    quads.push_back({corner(part.minX(), part.minY()), corner(part.maxX(), part.minY()),
                     corner(part.maxX(), part.maxY()), corner(part.minX(), part.maxY())});
    // No `beginBatch` runs for this quad, and the last batch may have turned blending off.
    glEnable(GL_BLEND);
    programs->useTextured();
    submit(&layer->getTexture());
}

void Renderer::applyMasks() const {
    setEnabled(GL_STENCIL_TEST, masks.bits != 0);
    // A pixel passes if its stencil value, reduced to the bits in force, equals `wanted`, so all
    // nested masks are tested at once.
    glStencilFunc(GL_EQUAL, static_cast<GLint>(masks.wanted), masks.bits);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
}

}  // namespace engine
