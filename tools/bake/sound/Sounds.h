#pragma once

#include "tools/bake/jobs/Planners.h"

namespace bake {

/// Effects and music.
void planSounds(Plan& plan);

}  // namespace bake
