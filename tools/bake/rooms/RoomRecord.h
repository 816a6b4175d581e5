#pragma once

#include <functional>

#include "tools/bake/rooms/Room.h"

namespace bake {

/// The room's configuration as the game's packer reads it. `middleOf` gives the canvas point of a picture's middle.
std::string roomRecord(const Room& room, const std::function<std::pair<double, double>(const Furnishing&)>& middleOf);

}  // namespace bake
