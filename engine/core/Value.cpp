/*
 * Reads a variant through a few central conversions. The numeric readings all start from asDouble,
 * which asBool and asString also use for what is not text. Containers are handed out by reference,
 * with a shared empty one standing in for a mismatch, so lookups can be chained through absent
 * levels without checks.
 */
#include "engine/core/Value.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Text.h"

namespace engine {
namespace {

template <class Integer>
Integer saturated(double number) {
    using Limits = std::numeric_limits<Integer>;
    // NaN is caught first because clamp would let it through, and casting it to an integer is
    // undefined. Otherwise the nearest limit wins: 3e9 becomes 2147483647 as an int, and -5
    // becomes 0 as an unsigned.
    return std::isnan(number) ? 0 : static_cast<Integer>(std::clamp<double>(number, Limits::min(), Limits::max()));
}

template <class Container, class Variant>
const Container& containerOrEmpty(const Variant& content) {
    static const Container kEmpty;
    const auto* container = std::get_if<Container>(&content);
    return container ? *container : kEmpty;
}

}  // namespace

Value::Value(const char* value) : content(std::string(value)) {}
Value::Value(std::string value) : content(std::move(value)) {}
Value::Value(ValueVector value) : content(std::move(value)) {}
Value::Value(ValueMap value) : content(std::move(value)) {}
Value::Value(ValueMapIntKey value) : content(std::move(value)) {}
Value::Value(const Value&) = default;
Value::Value(Value&&) noexcept = default;
Value& Value::operator=(const Value&) = default;
Value& Value::operator=(Value&&) noexcept = default;
Value::~Value() = default;

// The held type counts too, so an int 1 and a double 1.0 are unequal.
bool Value::operator==(const Value& other) const { return content == other.content; }

int Value::asInt() const { return saturated<int>(asDouble()); }

unsigned Value::asUnsigned() const { return saturated<unsigned>(asDouble()); }

double Value::asDouble() const {
    const auto convert = []<class T>(const T& held) -> double {
        if constexpr (std::is_arithmetic_v<T>) return held;
        // Text that is not wholly a number reads as 0; null and the containers fall through to the
        // last return.
        if constexpr (std::is_same_v<T, std::string>) return parseNumber(held).value_or(0);
        return 0;
    };
    return std::visit(convert, content);
}

bool Value::asBool() const {
    if (const auto* text = std::get_if<std::string>(&content))
        return !text->empty() && *text != "0" && *text != "false";
    return asDouble() != 0;
}

std::string Value::asString() const {
    switch (getType()) {
        case Type::String: return std::get<std::string>(content);
        case Type::Boolean: return asBool() ? "true" : "false";
        case Type::Byte:
        case Type::Integer:
        // A double holds every 32-bit integer exactly, so the detour loses nothing, and 64 bits
        // have room for the large unsigned ones.
        case Type::Unsigned: return std::to_string(static_cast<std::int64_t>(asDouble()));
        case Type::Float:
        case Type::Double: return numberToText(asDouble());
        default: return {};
    }
}

const ValueVector& Value::asVector() const { return containerOrEmpty<ValueVector>(content); }

const ValueMap& Value::asMap() const { return containerOrEmpty<ValueMap>(content); }

const ValueMapIntKey& Value::asIntKeyMap() const { return containerOrEmpty<ValueMapIntKey>(content); }

const Value& Value::operator[](std::string_view key) const { return valueAt(asMap(), key); }

const Value& valueAt(const ValueMap& map, std::string_view key) {
    static const Value kNull;
    // The map's transparent comparison finds a string_view without building a string. The result
    // refers into the map, so it lasts only as long as that entry.
    const auto found = map.find(key);
    return found == map.end() ? kNull : found->second;
}

}  // namespace engine
