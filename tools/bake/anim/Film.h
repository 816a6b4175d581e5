#pragma once

#include <string>
#include <vector>

#include "tools/bake/picture/Packing.h"

namespace bake {

class Report;

/// How to lay a clip out frame by frame.
struct FilmOptions {
    /// A pattern for the skins that each get a strip; empty for just the first.
    std::string skins;
    int frames = 10;
    bool light = false;  ///< On the cream of the panels instead of the dark of the board.
};

/// A strip for each clip that matches "ANIMATION" or "ANIMATION:CLIP", posed by the engine's own player and sized for a
/// sheet of that width. A faint square marks a board cell round the origin. Faults go to the report.
std::vector<Exhibit> exhibitClips(const Studio& studio, const std::vector<std::string>& patterns,
                                  const FilmOptions& options, int width, Report& report);

}  // namespace bake
