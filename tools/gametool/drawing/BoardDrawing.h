#pragma once

#include <map>
#include <string>
#include <vector>

#include "game/config/ElementColor.h"
#include "game/config/ElementsLayerType.h"
#include "game/config/GameKey.h"

namespace game {
class ElementCfg;
}

namespace gametool {

/// Further names for a drawing. Each stands for a token, which may use other names: {"J", "R+~"}.
using Legend = std::map<std::string, std::string, std::less<>>;

/// The codes of one drawn cell.
struct DrawnCell {
    std::string tile;
    std::map<game::ElementsLayerType, std::string> elements;
};

using DrawnBoard = std::vector<std::vector<DrawnCell>>;

/// Turns a board drawn as text into codes. Rows are lines, or are separated by "/". Cells are separated by blanks; in
/// a drawing without blanks between cells, each character is a cell. A cell is one part or several joined by "+":
///
///     R Y B G P W   a candy of that colour      r y b g p   a jelly candy       ?   a candy of the page's choice
///     _             a candy coloured to take part in no match and, among its like, to offer no move
///     - | * ^ @     row stripe, column stripe, bomb, missile, same colour
///     C  N  O       chocolate, nut, balloon     ~  =        jam, ice
///     .             a tile with nothing on it   #           a hole
///     l1301         any element code (docs/levels.md); it goes into the layer of its kind
///     t:er05ec023   any tile code
///     a name of the legend, which may also replace any of the characters above
///
/// A cell without a tile code is ordinary, except that with `topEntries` the first cell of each column is an entry.
/// A multi-cell element is drawn in its anchor cell, with "." in its others. Mistakes are thrown, naming the cell.
DrawnBoard readBoard(std::string_view drawing, const Legend& legend = {}, bool topEntries = true,
                     std::string_view fillerColors = "RYBGP");

/// The layer that an element's code belongs in.
game::ElementsLayerType layerOf(const game::ElementCfg& element);

/// The colour that one of the letters R, Y, B, W, G, P stands for; another letter is thrown.
game::ElementColor colorOfLetter(char letter);

}  // namespace gametool
