/*
 * Moves the fields of an element code in one direction, chosen by whether a source is set. Writing
 * appends in call order, so that order is the code's format. Reading looks up each field by its
 * distance from the end, its letter or the bars. Elements held inside go through ElementCfgCreator
 * and getCfgCode, so nested codes recurse.
 */
#include "game/config/elements/ElementCode.h"

#include <ranges>

#include "engine/core/Text.h"

namespace game {

namespace {

constexpr std::size_t kTypeDigits = 2;
constexpr std::size_t kCellDigits = 4;

// Stops at the first other character: "12a" gives 12, while "a1" gives nothing, which callers can
// tell from a real 0.
std::optional<int> leadingDigits(std::string_view text) {
    std::optional<int> number;
    for (const char digit : text) {
        if (digit < '0' || digit > '9') break;
        number = number.value_or(0) * 10 + (digit - '0');
    }
    return number;
}

// Needs at least two characters, or the second substr throws; the callers pass four. "0312"
// becomes row 3, column 12.
void readCell(std::string_view digits, TilePosList& cells) {
    const auto row = leadingDigits(digits.substr(0, 2));
    const auto col = leadingDigits(digits.substr(2));
    if (row && col) appendTilePos(cells, *row, *col);
}

}  // namespace

std::optional<ElementType> ElementCode::typeOf(std::string_view code) {
    if (code.size() < kTypeDigits) return std::nullopt;
    const auto number = leadingDigits(code.substr(code.size() - kTypeDigits));
    return number ? std::optional(ElementType{*number}) : std::nullopt;
}

ElementCode& ElementCode::minLength(std::size_t length) {
    // An empty view keeps the object in reading mode, where later lookups find nothing; clearing
    // the optional would switch it to writing.
    if (source && source->size() < length) source = std::string_view();
    return *this;
}

int ElementCode::digitValue(std::size_t fromEnd, int value) {
    if (!source) {
        written += std::to_string(value);
        return value;
    }
    if (source->size() < fromEnd) return value;
    // In "2301" place 3 from the end is the digit 3. Writing ignores the place, so a layOut must
    // name its digits in matching order.
    return leadingDigits(source->substr(source->size() - fromEnd, 1)).value_or(value);
}

// The digit count pads when writing and limits when reading: 5 with two digits is written as 05. A
// value must fit its count to be read back whole.
int ElementCode::tagValue(char letter, int value, int digits) {
    if (!source) {
        written += format("%c%0*d", letter, digits, value);
        return value;
    }
    const auto at = source->find(letter);
    return at == std::string_view::npos ? value : leadingDigits(source->substr(at + 1, digits)).value_or(value);
}

std::vector<std::string> ElementCode::piecesBeforeBars() const {
    auto pieces = split(*source, '|');
    // What follows the last bar is the element's own remaining code, not a piece: "0102|0304|07"
    // leaves "0102" and "0304".
    if (!pieces.empty()) pieces.pop_back();
    return pieces;
}

void ElementCode::writeCell(const TilePos& cell, const char* ending) {
    written += format("%02d%02d%s", cell.getRow(), cell.getCol(), ending);
}

ElementCode& ElementCode::tiles(TilePosList& cells) {
    if (!source) {
        for (const auto& cell : cells) writeCell(*cell, "|");
        return *this;
    }
    for (const std::string& piece : piecesBeforeBars()) {
        if (piece.size() == kCellDigits) readCell(piece, cells);
    }
    return *this;
}

ElementCode& ElementCode::reversedTiles(TilePosList& cells) {
    if (source) return tiles(cells);
    for (const auto& cell : cells | std::views::reverse) writeCell(*cell, "|");
    return *this;
}

ElementCode& ElementCode::targetAreas(TilePosList& cells) {
    if (!source) {
        for (const auto& cell : cells) writeCell(*cell, "ta");
        return *this;
    }
    for (auto at = source->find("ta"); at != std::string_view::npos; at = source->find("ta", at + 2)) {
        // The position is unsigned, so a tag with fewer than four characters before it must be
        // skipped, or the subtraction would wrap.
        if (at >= kCellDigits) readCell(source->substr(at - kCellDigits, kCellDigits), cells);
    }
    return *this;
}

ElementCode& ElementCode::inside(RefPtr<ElementCfg>& element) {
    if (!source) {
        if (element) written += element->getCfgCode() + "|";
    } else if (const auto pieces = piecesBeforeBars(); !pieces.empty()) {
        // Only the first piece counts, and one that yields no element leaves the field as it was.
        if (ElementCfg* found = ElementCfgCreator::createElementCfg(pieces.front())) element = found;
    }
    return *this;
}

ElementCode& ElementCode::contents(CfgList<ElementCfg>& elements) {
    if (!source) {
        for (const auto& element : elements | std::views::reverse) written += element->getCfgCode() + "|";
        return *this;
    }
    for (const std::string& piece : piecesBeforeBars()) {
        if (ElementCfg* element = ElementCfgCreator::createElementCfg(piece)) elements.emplace_back(element);
    }
    return *this;
}

// Colours 1, 2, 3 are written as c321. Reading takes digits off the low end, 1, then 2, then 3,
// which restores the order.
ElementCode& ElementCode::bulbColors(std::vector<ElementColor>& colors, char countLetter, int usualCount) {
    if (!source) {
        long long number = 0;
        for (const ElementColor color : colors | std::views::reverse) number = number * 10 + static_cast<int>(color);
        written += format("c%lld", number);
        return *this;
    }
    const auto at = source->find('c');
    if (at == std::string_view::npos) return *this;
    const int count = tagValue(countLetter, usualCount, 1);
    // The count is a single digit, so at most nine digits are read and the number fits an int.
    int number = leadingDigits(source->substr(at + 1, count)).value_or(0);
    for (int bulb = 0; bulb < count; ++bulb, number /= 10) colors.push_back(ElementColor{number % 10});
    return *this;
}

ElementCode& ElementCode::type(ElementType& field) {
    if (source) {
        field = typeOf(*source).value_or(field);
    } else {
        // Padding to two digits keeps the type where typeOf expects it: 3 is written as 03.
        written += format("%02d", static_cast<int>(field));
    }
    return *this;
}

}  // namespace game
