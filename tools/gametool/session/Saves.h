#pragma once

#include <string>
#include <vector>

namespace gametool {

/// The names of the save files in a folder, backups included, that do not load whole.
std::vector<std::string> damagedSaves(const std::string& folder);

}  // namespace gametool
