#pragma once

#include "tools/bake/jobs/Planners.h"
#include "tools/bake/picture/Packing.h"

namespace bake {

/// For each `room` of the .room files: its items, icons, design picture and cards, and its record for the packer.
void planRooms(Plan& plan);

/// Rooms given as "7" (worn and in each style, two to a row) or "7:2" (one style, as wide as a row).
std::vector<Exhibit> exhibitRooms(const Studio& studio, const std::vector<std::string>& subjects, int width,
                                  Report& report);

}  // namespace bake
