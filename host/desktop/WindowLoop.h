#pragma once

#include "engine/render/Surface.h"
#include "host/desktop/DesktopHost.h"

namespace host {

/// Plays the game in a window until that is closed, the game asks to end, or SIGINT or SIGTERM arrives. The game has
/// gone to the background, and so saved, when this returns.
void runInWindow(DesktopHost& host, engine::Surface& window);

}  // namespace host
