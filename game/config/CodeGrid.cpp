/*
 * Converts between a grid's row texts and single cells, calling back once per cell.
 */
#include "game/config/CodeGrid.h"

#include "engine/core/Text.h"
#include "game/config/CfgValue.h"

namespace game {

void readCodeGrid(VLArray* rows, const std::function<void(Cell, const std::string& code)>& visit) {
    for (int row = 0; const CfgValue line : CfgValue(rows).items()) {
        if (line.isText()) {
            for (int col = 0; const std::string& code : split(line.text(), ',')) visit({row, col++}, code);
        }
        // Counts rows that are no text as well, so the rows after them keep their place.
        ++row;
    }
}

std::vector<std::string> writeCodeGrid(int rows, int cols, const std::function<std::string(Cell)>& codeAt) {
    std::vector<std::string> lines;
    for (int row = 0; row < rows; ++row) {
        std::string& line = lines.emplace_back();
        // The comma goes before each code but the first: three columns give "a,b,c".
        for (int col = 0; col < cols; ++col) line += (col == 0 ? "" : ",") + codeAt({row, col});
    }
    return lines;
}

}  // namespace game
