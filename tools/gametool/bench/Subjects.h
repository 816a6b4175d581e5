#pragma once

#include "tools/gametool/bench/Film.h"

// What the benchmark films. Each throws if the screen does not show what it claims to measure.

namespace gametool {

/// Four full-screen blended pictures: the yardstick for this machine.
void filmFloor(Session& session, Film& film);
/// A furnished room, dragged to and fro with nothing over it.
void filmHome(Session& session, Film& film);
/// A busy board: each of its special pairs, and then a whole game to the end of the last bonus.
void filmLevel(Session& session, Film& film);

}  // namespace gametool
