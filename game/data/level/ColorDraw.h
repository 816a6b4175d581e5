#pragma once

#include "game/config/TileCfg.h"

namespace game {

/// Draws a colour by its weight; red when no colour has any.
ElementColor drawColor(const ColorWeights& weights);

}  // namespace game
