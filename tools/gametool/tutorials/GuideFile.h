#pragma once

#include "engine/core/Value.h"

namespace gametool {

/// The contents of Config/Guide.plist: the tutorials of the levels and of the pre-level boosters, and whatever else
/// `present` holds. A player must be loaded, since the player's record says which tutorial a level has.
engine::Value guideTable(const engine::Value& present);

}  // namespace gametool
