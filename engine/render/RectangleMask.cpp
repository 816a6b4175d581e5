#include "engine/render/RectangleMask.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace engine {
namespace {

enum class Axis { X, Y };

float along(const Vertex& corner, Axis axis) { return axis == Axis::X ? corner.position.x : corner.position.y; }

std::uint8_t mix(std::uint8_t from, std::uint8_t to, float t) {
    return static_cast<std::uint8_t>(std::lround(static_cast<float>(from) + static_cast<float>(to - from) * t));
}

/// Where an edge crosses a line, placed exactly on the line.
Vertex crossing(const Vertex& from, const Vertex& to, Axis axis, float at) {
    const float t = (at - along(from, axis)) / (along(to, axis) - along(from, axis));
    Vertex point{from.position.lerp(to.position, t),
                 from.texCoord.lerp(to.texCoord, t),
                 {mix(from.color.r, to.color.r, t), mix(from.color.g, to.color.g, t), mix(from.color.b, to.color.b, t),
                  mix(from.color.a, to.color.a, t)}};
    (axis == Axis::X ? point.position.x : point.position.y) = at;
    return point;
}

/// The part of a piece on one side of the line where `axis` is `at`: the side beyond it, or the side before it.
Piece clipped(const Piece& piece, Axis axis, float at, bool beyond) {
    const auto isInside = [&](const Vertex& corner) {
        return beyond ? along(corner, axis) >= at : along(corner, axis) <= at;
    };
    Piece part;
    for (std::size_t i = 0; i < piece.size(); ++i) {
        const Vertex& from = piece[i];
        const Vertex& to = piece[(i + 1) % piece.size()];
        if (isInside(from)) part.push_back(from);
        // A corner on the line is a corner of the part already.
        if (isInside(from) != isInside(to) && along(from, axis) != at && along(to, axis) != at)
            part.push_back(crossing(from, to, axis, at));
    }
    return part;
}

Edges boundsOf(const Piece& piece) {
    Edges bounds{piece[0].position.x, piece[0].position.y, piece[0].position.x, piece[0].position.y};
    for (const Vertex& corner : piece) {
        bounds.left = std::min(bounds.left, corner.position.x);
        bounds.right = std::max(bounds.right, corner.position.x);
        bounds.bottom = std::min(bounds.bottom, corner.position.y);
        bounds.top = std::max(bounds.top, corner.position.y);
    }
    return bounds;
}

/// Cutting leaves slivers on the lines it cuts along; they cover no pixel.
void keep(std::vector<Piece>& pieces, Piece piece) {
    if (piece.size() < 3) return;
    float twiceArea = 0;
    for (std::size_t i = 0; i < piece.size(); ++i) {
        twiceArea += piece[i].position.cross(piece[(i + 1) % piece.size()].position);
    }
    if (twiceArea != 0) pieces.push_back(std::move(piece));
}

Piece insideOf(const Piece& piece, const Edges& box) {
    return clipped(
        clipped(clipped(clipped(piece, Axis::X, box.left, true), Axis::X, box.right, false), Axis::Y, box.bottom, true),
        Axis::Y, box.top, false);
}

/// The four parts round a box: left of it, right of it, and below and above it in between.
void addOutsideOf(const Piece& piece, const Edges& box, std::vector<Piece>& pieces) {
    keep(pieces, clipped(piece, Axis::X, box.left, false));
    keep(pieces, clipped(piece, Axis::X, box.right, true));
    const Piece between = clipped(clipped(piece, Axis::X, box.left, true), Axis::X, box.right, false);
    keep(pieces, clipped(between, Axis::Y, box.bottom, false));
    keep(pieces, clipped(between, Axis::Y, box.top, true));
}

}  // namespace

std::optional<Edges> Edges::of(const Quad& corners) {
    const Edges box = boundsOf(Piece(corners.begin(), corners.end()));
    if (box.left == box.right || box.bottom == box.top) return std::nullopt;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Vec2 corner = corners[i].position;
        const Vec2 next = corners[(i + 1) % corners.size()].position;
        const bool atCorner =
            (corner.x == box.left || corner.x == box.right) && (corner.y == box.bottom || corner.y == box.top);
        // Round the rectangle, each side is upright and goes to another corner.
        if (!atCorner || corner == next || (corner.x != next.x && corner.y != next.y)) return std::nullopt;
    }
    return box;
}

bool Edges::overlaps(const Edges& other) const {
    return other.right > left && other.left < right && other.top > bottom && other.bottom < top;
}

bool Edges::holds(const Edges& other) const {
    return other.left >= left && other.right <= right && other.bottom >= bottom && other.top <= top;
}

Edges Edges::within(const Rect& box) const {
    return {std::max(left, box.minX()), std::max(bottom, box.minY()), std::min(right, box.maxX()),
            std::min(top, box.maxY())};
}

RectangleMask::Coverage RectangleMask::cover(const Quad& corners) const {
    const Edges bounds = boundsOf(Piece(corners.begin(), corners.end()));
    if (std::ranges::any_of(shape, [&](const Edges& box) { return box.holds(bounds); }))
        return inverted ? Coverage::None : Coverage::Whole;
    if (std::ranges::none_of(shape, [&](const Edges& box) { return box.overlaps(bounds); }))
        return inverted ? Coverage::Whole : Coverage::None;
    return Coverage::Part;
}

void RectangleMask::cut(std::vector<Piece>& pieces) const {
    // What lies inside one box is taken out before the next, so that boxes that overlap show nothing twice.
    std::vector<Piece> shown;
    std::vector<Piece> rest = std::move(pieces);
    for (const Edges& box : shape) {
        std::vector<Piece> outside;
        for (Piece& piece : rest) {
            if (!box.overlaps(boundsOf(piece))) {
                outside.push_back(std::move(piece));
                continue;
            }
            if (!inverted) keep(shown, insideOf(piece, box));
            addOutsideOf(piece, box, outside);
        }
        rest = std::move(outside);
    }
    pieces = inverted ? std::move(rest) : std::move(shown);
}

std::vector<Piece> trianglesOf(const Quad& corners) {
    return {{corners[0], corners[1], corners[2]}, {corners[0], corners[2], corners[3]}};
}

std::vector<Quad> quadsOf(const Piece& piece) {
    std::vector<Quad> quads;
    for (std::size_t i = 1; i + 1 < piece.size(); i += 2) {
        quads.push_back({piece[0], piece[i], piece[i + 1], piece[std::min(i + 2, piece.size() - 1)]});
    }
    return quads;
}

}  // namespace engine
