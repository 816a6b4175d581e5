#pragma once

#include <optional>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/render/Paint.h"

namespace engine {

/// A convex part of a shape, its corners in order round it.
using Piece = std::vector<Vertex>;

/// An upright rectangle in world points. It keeps its edges rather than a size, so that cuts fall exactly where the
/// edges of the quad that it came from would be drawn.
struct Edges {
    float left = 0;
    float bottom = 0;
    float right = 0;
    float top = 0;

    /// The rectangle that a quad fills exactly, if it is upright and not empty.
    static std::optional<Edges> of(const Quad& corners);

    /// Whether the two share more than an edge.
    bool overlaps(const Edges& other) const;
    bool holds(const Edges& other) const;
    /// What lies inside a rectangle; nothing changes where this already does.
    Edges within(const Rect& box) const;
};

/// Shows what is drawn only inside a union of upright rectangles, or only outside it. A stencil of whole upright quads
/// means just that, and a quad is cut to it on the processor far more cheaply than a stencil can be drawn.
class RectangleMask {
public:
    enum class Coverage { None, Part, Whole };

    RectangleMask(std::vector<Edges> shape, bool inverted) : shape(std::move(shape)), inverted(inverted) {}

    /// How much of a quad can show, as far as its bounds make plain without cutting.
    Coverage cover(const Quad& corners) const;
    /// Replaces the pieces by their parts that show, which do not overlap.
    void cut(std::vector<Piece>& pieces) const;

private:
    std::vector<Edges> shape;
    bool inverted;
};

/// The two triangles that GL draws of a quad, as pieces.
std::vector<Piece> trianglesOf(const Quad& corners);
/// Quads that draw the piece, each a fan of two triangles; the last repeats a corner if need be.
std::vector<Quad> quadsOf(const Piece& piece);

}  // namespace engine
