#pragma once

#include <string>
#include <vector>

#include "tools/gametool/drawing/LevelDrawing.h"

namespace gametool {

/// A small level that shows one kind of element in each of its states, and is won by dealing with that kind. The tour
/// takes its picture, and the tests let the bots play it.
struct Showcase {
    /// Lower-case letters and underscores.
    std::string name;
    LevelDrawing level;
};

/// The levels of all families.
std::vector<Showcase> allShowcases();

// The families, each in a file of its own.
std::vector<Showcase> coverShowcases();
std::vector<Showcase> obstacleShowcases();
std::vector<Showcase> pieceShowcases();

/// A level of one page, with moves to spare.
Showcase showcase(std::string name, std::vector<Guest> guests, std::string board, Legend legend,
                  std::string colors = "RYBG");

}  // namespace gametool
