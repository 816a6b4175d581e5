#pragma once

namespace game {

/// Loads the player and the configuration and starts the services: all that must be there before the first real screen.
void runStartUpSequence();

}  // namespace game
