#pragma once

#include <optional>
#include <string_view>

#include "game/config/TilePos.h"
#include "game/config/elements/ElementCfg.h"

namespace game {

/// The fields of one element code, being either read or written. A kind names its fields from left to right, and each
/// call moves one field in the code's direction. A field that is missing or has no digits keeps its value.
class ElementCode {
public:
    /// For writing.
    ElementCode() = default;
    /// For reading.
    explicit ElementCode(std::string_view code) : source(code) {}

    /// The type that ends a code; nothing if the code does not end in one.
    static std::optional<ElementType> typeOf(std::string_view code);

    /// Nothing is read from a shorter code. Named first.
    ElementCode& minLength(std::size_t length);

    /// One digit, at this place counted from the end: 3 is the one before the type.
    template <class T>
    ElementCode& digit(std::size_t fromEnd, T& field) {
        field = static_cast<T>(digitValue(fromEnd, static_cast<int>(field)));
        return *this;
    }
    /// A letter and its digits. The first such letter anywhere in the code counts.
    template <class T>
    ElementCode& tag(char letter, T& field, int digits = 1) {
        field = static_cast<T>(tagValue(letter, static_cast<int>(field), digits));
        return *this;
    }
    /// A tag that is written only for a value above 0.
    template <class T>
    ElementCode& optionalTag(char letter, T& field) {
        return source || static_cast<int>(field) > 0 ? tag(letter, field) : *this;
    }

    /// "RRCC|" for each cell.
    ElementCode& tiles(TilePosList& cells);
    /// The same, but written last cell first, and so read back reversed.
    ElementCode& reversedTiles(TilePosList& cells);
    /// "RRCCta" for each cell.
    ElementCode& targetAreas(TilePosList& cells);
    /// The code of the one element inside, if any, and "|".
    ElementCode& inside(RefPtr<ElementCfg>& element);
    /// The code of each element inside and "|", written last first, and so read back reversed.
    ElementCode& contents(CfgList<ElementCfg>& elements);
    /// "c" and a digit per bulb, last bulb first. The run is as long as the code's own count of bulbs.
    ElementCode& bulbColors(std::vector<ElementColor>& colors, char countLetter, int usualCount);
    /// The two digits that end every code.
    ElementCode& type(ElementType& field);

    const std::string& text() const { return written; }

private:
    int digitValue(std::size_t fromEnd, int value);
    int tagValue(char letter, int value, int digits);
    std::vector<std::string> piecesBeforeBars() const;
    void writeCell(const TilePos& cell, const char* ending);

    std::optional<std::string_view> source;
    std::string written;
};

}  // namespace game
