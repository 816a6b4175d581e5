#pragma once

#include <functional>

#include "tools/gametool/generator/Stage.h"

// Finding places on a stage. What is found is symmetric, suits its use and leaves room to play; where nothing does,
// Misfit is thrown.

namespace gametool {

struct Spot {
    Cell cell;
    /// From 1 to 3; see Motif.
    int depth = 1;
};

using Figure = std::vector<Spot>;

Cells cellsOf(const Figure& figure);

/// How many cells a figure should have.
struct Extent {
    int least;
    int most;
};

/// How well some cells suit a purpose. Below 0 they are out of the question; chance decides among those within about 1.
using Liking = std::function<float(const Cells&)>;

Liking anywhere();
/// Far from the entries.
Liking lowDown(const Stage& stage);
/// On the cells where orders are filled, or at least close to them.
Liking nearGoal(const Stage& stage);
/// Low down, and with a gap to other large pieces.
Liking standingApart(const Stage& stage);

Figure findFigure(Stage& stage, std::span<const Motif> motifs, Use use, Extent extent,
                  const Liking& liking = anywhere());

/// Cells that stand between the player and the goal: a lid, a shell, or a figure on or beside it.
Figure findGuard(Stage& stage, Use use, Extent extent);

/// A rectangle and its mirror image, or one alone in the middle.
std::vector<Cells> findPatches(Stage& stage, int rows, int cols, Use use, const Liking& liking);

/// Lays patches, pair after pair, until there are `count` or no more fit. Returns how many were laid.
int layPatches(Stage& stage, int count, int rows, int cols, Use use, const Liking& liking,
               const std::function<void(const Cells&)>& lay);

/// A winding line on the left of the stage that never touches itself, and its mirror image.
std::vector<Cells> findPaths(Stage& stage, int length, Use use, const Liking& liking);

/// Has new pieces of a kind come in, all over or from a few dispensers. The chance is that of a whole page's refill.
/// Returns how many rules make them.
int dispense(Stage& stage, const Refill& rule);

}  // namespace gametool
