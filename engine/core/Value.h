#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

class Value;
using ValueVector = std::vector<Value>;
using ValueMap = std::map<std::string, Value, std::less<>>;
using ValueMapIntKey = std::map<int, Value>;

/// A tree of plain values, as a plist holds it. Reading never fails: scalars convert to each other, and whatever is
/// absent or of another shape reads as zero or empty.
class Value {
public:
    enum class Type { None, Byte, Integer, Unsigned, Float, Double, Boolean, String, Vector, Map, IntKeyMap };

    Value() = default;
    Value(std::uint8_t value) : content(value) {}
    Value(int value) : content(value) {}
    Value(unsigned value) : content(value) {}
    Value(float value) : content(value) {}
    Value(double value) : content(value) {}
    Value(bool value) : content(value) {}
    Value(const char* value);
    Value(std::string value);
    Value(ValueVector value);
    Value(ValueMap value);
    Value(ValueMapIntKey value);

    // Out of line, so that the files that pass values around do not each compile the whole tree's copying.
    Value(const Value&);
    Value(Value&&) noexcept;
    Value& operator=(const Value&);
    Value& operator=(Value&&) noexcept;
    ~Value();
    bool operator==(const Value&) const;

    Type getType() const { return static_cast<Type>(content.index()); }
    bool isNull() const { return getType() == Type::None; }

    /// Saturates.
    int asInt() const;
    unsigned asUnsigned() const;
    float asFloat() const { return static_cast<float>(asDouble()); }
    double asDouble() const;
    /// A text is true unless it is empty, "0" or "false".
    bool asBool() const;
    std::string asString() const;
    const ValueVector& asVector() const;
    const ValueMap& asMap() const;
    const ValueMapIntKey& asIntKeyMap() const;

    /// The member of a map; a null value if there is none.
    const Value& operator[](std::string_view key) const;

private:
    std::variant<std::monostate, std::uint8_t, int, unsigned, float, double, bool, std::string, ValueVector, ValueMap,
                 ValueMapIntKey>
        content;
};

/// The member of a map; a null value if there is none.
const Value& valueAt(const ValueMap& map, std::string_view key);

}  // namespace engine
