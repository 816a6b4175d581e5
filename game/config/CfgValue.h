#pragma once

#include <optional>
#include <string_view>
#include <utility>

#include "engine/core/Geometry.h"
#include "game/config/Cfg.h"

namespace game {

/// A view of one value in a configuration record. Reading never fails: what is absent or of another kind gives the
/// fallback, and a text is parsed where a number is asked for.
class CfgValue {
public:
    CfgValue() = default;
    CfgValue(VLDictionary* dictionary);
    CfgValue(VLArray* array);

    CfgValue operator[](const std::string& key) const;

    /// An int, or an enumeration stored as one.
    template <class T = int>
    T number(T fallback = {}) const {
        return static_cast<T>(integer(static_cast<int>(fallback)));
    }
    /// Stores the number in the field; an absent one stores 0.
    template <class T>
    void into(T& field) const {
        field = number<T>();
    }
    /// Stores the number in the field; an absent one leaves the field alone.
    template <class T>
    void over(T& field) const {
        field = number(field);
    }
    float real() const;
    bool flag(bool fallback = false) const;
    std::string text() const;
    /// A text of two numbers joined by a comma.
    Vec2 point() const;

    bool isNumber() const;
    bool isText() const;
    VLDictionary* dictionary() const;
    VLArray* array() const;

    /// The members of a dictionary.
    std::vector<std::pair<std::string, CfgValue>> entries() const;
    /// The elements of an array.
    std::vector<CfgValue> items() const;
    /// Those members of a dictionary, and those elements of an array, that are dictionaries.
    std::vector<VLDictionary*> entryRecords() const;
    std::vector<VLDictionary*> itemRecords() const;

private:
    static CfgValue of(Ref* object);
    int integer(int fallback) const;

    Ref* value = nullptr;
};

/// The number at the start of a text, after blanks and an optional sign; nothing if no digit comes.
std::optional<int> leadingNumber(std::string_view text);

/// A dictionary key read as a number or an enumeration; 0 if it is none.
template <class T = int>
T keyNumber(std::string_view key) {
    return static_cast<T>(leadingNumber(key).value_or(0));
}

/// Builds a new autoreleased record.
class CfgWriter {
public:
    CfgWriter();

    template <class T>
    static std::string key(T number) {
        return std::to_string(static_cast<int>(number));
    }

    template <class T>
    CfgWriter& number(const std::string& name, T value) {
        return integer(name, static_cast<int>(value));
    }
    /// A number written as a text.
    template <class T>
    CfgWriter& decimal(const std::string& name, T value) {
        return text(name, key(value));
    }
    CfgWriter& flag(const std::string& name, bool value);
    CfgWriter& text(const std::string& name, const std::string& value);
    /// A null record is left out.
    CfgWriter& record(const std::string& name, VLDictionary* value);
    CfgWriter& records(const std::string& name, const std::vector<VLDictionary*>& values);
    CfgWriter& texts(const std::string& name, const std::vector<std::string>& values);
    CfgWriter& numbers(const std::string& name, const std::vector<int>& values);

    VLDictionary* done() const { return dictionary; }
    VLDictionary* doneOrNullIfEmpty() const;

private:
    CfgWriter& integer(const std::string& name, int value);

    VLDictionary* dictionary;
};

/// A record from each key of the map, in decimal, to its number; null for an empty map.
template <class Key>
VLDictionary* numbersByKey(const std::map<Key, int>& numbers) {
    CfgWriter writer;
    for (const auto& [key, number] : numbers) writer.number(CfgWriter::key(key), number);
    return writer.doneOrNullIfEmpty();
}

}  // namespace game
