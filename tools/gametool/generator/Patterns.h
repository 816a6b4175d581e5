#pragma once

#include <span>
#include <string>
#include <vector>

// The generator's pattern book. Rows are separated by "/", and most patterns give only the left half of each row, which
// is mirrored.

namespace gametool {

/// The outline of a board. `#` is a hole and `.` a tile; `<`, `>` and `^` are tiles whose pieces flow that way. A small
/// letter is a portal that sends its pieces to the capital one.
struct Shape {
    int cols;
    const char* rows;
};

/// Boards on which everything falls. They may be turned upside down.
std::span<const Shape> plainShapes();
std::span<const Shape> portalShapes();
/// Boards on which pieces flow in more than one direction.
std::span<const Shape> windingShapes();

/// A figure to lay pieces in, as the left half and the middle of nine columns. Digits say how deep in the figure a
/// cell lies, and so how tough its piece is.
struct Motif {
    enum class Rests { OnTheFloor, InTheMiddle };

    Rests rests;
    const char* rows;
};

/// Figures of cells that touch each other.
std::span<const Motif> areaMotifs();
/// Figures of cells that stand apart.
std::span<const Motif> dottedMotifs();

/// The whole rows of a pattern on a board of this width.
std::vector<std::string> unfold(const Shape& shape);
std::vector<std::string> unfold(const Motif& motif, int cols);

}  // namespace gametool
