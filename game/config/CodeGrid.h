#pragma once

#include <functional>

#include "game/config/Cfg.h"
#include "game/config/GameKey.h"

namespace game {

/// Visits each code of a layer's grid: an array with one text of comma-separated codes per row. A row that is no text
/// has no codes.
void readCodeGrid(VLArray* rows, const std::function<void(Cell, const std::string& code)>& visit);

/// The row texts of a grid of this size.
std::vector<std::string> writeCodeGrid(int rows, int cols, const std::function<std::string(Cell)>& codeAt);

}  // namespace game
