/*
 * Packs a tile's settings into a short text code and reads them back. Each part is a tag followed
 * by a number, and the code ends in one digit for the tile's type. Writing leaves out parts with
 * their usual value, and a part not found when reading leaves its field unchanged.
 */
#include "game/config/TileCfg.h"

#include "engine/core/Text.h"
#include "game/config/CfgValue.h"

namespace game {

namespace {

// The digit limit keeps a number from running into what follows: "o31" is an outDirection of 3 and
// a type of 1, not 31.
template <class T>
void readPart(std::string_view code, std::string_view tag, std::size_t digits, T& field) {
    const auto at = code.find(tag);
    if (at == std::string_view::npos) return;
    if (const auto number = leadingNumber(code.substr(at + tag.size(), digits))) field = static_cast<T>(*number);
}

template <class T>
std::string digitPart(const char* tag, T value, T usual) {
    return value == usual ? std::string() : format("%s%d", tag, static_cast<int>(value));
}

std::string cellPart(const char* rowTag, int row, const char* colTag, int col) {
    // Padding to two digits matches the reader's limit: row 3 and column 7 give "er03ec07".
    return row == -1 && col == -1 ? std::string() : format("%s%02d%s%02d", rowTag, row, colTag, col);
}

}  // namespace

void TileCfg::initWithCode(const std::string& code) {
    if (code.empty()) return;
    // The empty tag is found at position 0, so this reads the last character itself.
    readPart(std::string_view(code).substr(code.size() - 1), "", 1, tileType);
    if (code.size() == 1) return;
    readPart(code, "i", 1, inDirection);
    readPart(code, "o", 1, outDirection);
    readPart(code, "er", 2, enterTileRow);
    readPart(code, "ec", 2, enterTileCol);
    readPart(code, "xr", 2, exitTileRow);
    readPart(code, "xc", 2, exitTileCol);
    readPart(code, "ct", 1, conveyType);
    readPart(code, "vr", 2, enterConveyTileRow);
    readPart(code, "vc", 2, enterConveyTileCol);
    readPart(code, "tr", 2, exitConveyTileRow);
    readPart(code, "tc", 2, exitConveyTileCol);
    readPart(code, "sp", 1, showSpecialRepair);
}

std::string TileCfg::getCfgCode() const {
    // A hole is written as a bare 0, without its other settings.
    if (tileType == TileType::Hole) return "0";
    // The type must stay last, since initWithCode takes it from the final character.
    return digitPart("sp", showSpecialRepair, true) + cellPart("tr", exitConveyTileRow, "tc", exitConveyTileCol) +
           cellPart("vr", enterConveyTileRow, "vc", enterConveyTileCol) +
           digitPart("ct", conveyType, ConveyType::None) + cellPart("xr", exitTileRow, "xc", exitTileCol) +
           cellPart("er", enterTileRow, "ec", enterTileCol) + digitPart("o", outDirection, Direction::Down) +
           digitPart("i", inDirection, Direction::Down) + std::to_string(static_cast<int>(tileType));
}

}  // namespace game
