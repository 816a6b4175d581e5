/*
 * Joins the levels of the cover, obstacle and piece families into one list, in that order, and
 * builds single-page levels with 60 moves.
 */
#include "tools/gametool/showcase/Showcase.h"

#include <algorithm>
#include <iterator>

namespace gametool {

std::vector<Showcase> allShowcases() {
    std::vector<Showcase> all;
    // Each family returns its vector by value, so the levels can be moved out.
    for (auto family : {coverShowcases, obstacleShowcases, pieceShowcases})
        std::ranges::move(family(), std::back_inserter(all));
    return all;
}

Showcase showcase(std::string name, std::vector<Guest> guests, std::string board, Legend legend, std::string colors) {
    PageDrawing page{.board = std::move(board), .legend = std::move(legend), .colors = std::move(colors)};
    return {std::move(name), {.pages = {std::move(page)}, .guests = std::move(guests), .moves = 60}};
}

}  // namespace gametool
