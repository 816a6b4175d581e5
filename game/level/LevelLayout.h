#pragma once

#include <string>

#include "game/Prelude.h"

namespace game {

/// Whether the screen is so wide, as a tablet's is, that the shop has to make room for the board.
bool isSquatScreen();
/// Whether it is more than twice as high as wide.
bool isTallScreen();
/// The scale of the moves dial, its stars and the silver counter.
float hudScale();

/// The current language's version of a picture file, or the file itself if it has none.
std::string localizedPicture(const std::string& file);

/// One frame's step of a counter that runs towards a number: quickly from afar, and never slowly.
float countTowards(float shown, float target, float dt);

}  // namespace game
