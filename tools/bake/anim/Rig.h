#pragma once

#include <optional>
#include <string>
#include <vector>

#include "tools/bake/anim/Motion.h"
#include "tools/bake/picture/Drawing.h"

namespace bake {

class Recipes;
class Scope;
class Studio;

/// Lengths of the 1620-wide layout, with y up.
struct Point {
    double x = 0, y = 0;
};

/// One of the pictures that a piece can show.
struct Look {
    std::string name;
    Drawing drawing;
    /// Only the slice between these angles (x and y; clockwise from straight up) is kept.
    std::optional<Point> wedge;

    /// A text that differs whenever the pixels would.
    std::string key() const;
};

/// A box that moves as one, with the pieces in it.
struct Piece {
    static constexpr int kNone = -1;

    std::string name;
    int parent = kNone;
    int clip = kNone;  ///< The only clip in which it exists, if it was made in one.
    Point size;
    Point centre;  ///< From the centre of the parent's box.
    Point joint;   ///< What it turns and scales about, from its own centre.
    double turn = 0;
    Point scale{1, 1};
    Motion::Value color{1, 1, 1, 1};
    int z = 0;
    bool additive = false;
    bool hidden = false;
    std::vector<Look> looks;  ///< The first is shown unless a clip says otherwise; a bare group has none.
};

/// Shows or hides a piece, or changes its look, from the start of its timing on.
struct Cue {
    static constexpr int kShow = -1, kHide = -2;

    int piece = 0;
    int look = kShow;
    Timing timing;
    bool lasting = true;  ///< Otherwise it ends with its timing.

    bool holdsAt(double clipTime) const;
};

struct RigClip {
    std::string name;
    double duration = 0;
    bool loops = false;
    std::vector<Motion> motions;
    std::vector<Cue> cues;
};

/// An animation in one skin, with all recipes, loops and arithmetic worked out. The first piece is the root.
struct Rig {
    std::string skin;
    std::vector<Piece> pieces;
    std::vector<RigClip> clips;

    /// Texts that differ whenever the pieces and clips do, and whenever the pictures do.
    std::string motionKey() const;
    std::string pictureKey() const;
};

/// Works out a `skeleton` or `armature` statement once for each of its skins. The rigs differ only in their pictures.
/// Throws `SourceError`.
std::vector<Rig> readRigs(const Statement& animation, const Scope& scope, const Studio& studio, const Recipes& recipes);

/// The size that a statement gives as a `WxH` word or as `size=W,H`.
std::optional<Point> readSize(const Statement& statement, const Scope& scope, Point whole = {});

}  // namespace bake
