#pragma once

#include "engine/scene/Director.h"
#include "game/ui/Layout.h"
#include "vantrel2d/service/VLResolutionManager.h"

namespace game {

/// The height from which the home screen hangs its top bar. Beside a deep cut-out it reaches up a little.
inline float homeTopEdge() { return winSize().height - VLResolutionManager::getSafeTopEdge() + riseIntoCutOut(); }

}  // namespace game
