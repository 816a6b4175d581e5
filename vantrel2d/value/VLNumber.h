#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <type_traits>
#include <variant>

#include "engine/core/Ref.h"

namespace engine {
class Value;
}

namespace vantrel2d {

/// Which representation a VLNumber holds.
enum class ValueType { Int = 0, UInt = 1, Bool = 2, Float = 3, Double = 4, Int64 = 5, UInt64 = 6 };

/// A bool, an integer or a floating-point value; never a pointer or a text.
template <class T>
concept PlainNumber = std::is_arithmetic_v<T>;

/// A boxed number that remembers its kind: the number of all configuration and save data.
///
/// Conversions never fail. Floating values truncate and saturate, integers keep their low bits, and an overflow is
/// logged. Integer arithmetic wraps.
class VLNumber final : public engine::Ref {
public:
    /// The alternatives stand in the order of ValueType.
    using Storage = std::variant<int32_t, uint32_t, bool, float, double, int64_t, uint64_t>;

    /// The right-hand side of a comparison or a sum: a number, a plain value, or a pointer that may be null. A null
    /// pointer is below every number and equal to none, and arithmetic with it changes nothing.
    class Operand {
    public:
        Operand(const VLNumber& number) : Operand(&number) {}
        template <std::convertible_to<const VLNumber*> Pointer>
        Operand(const Pointer& pointer) : source(pointer), isNull(!source), value(source ? source->value : Storage()) {}
        template <PlainNumber T>
        Operand(T plain) : value(store(plain)) {}

    private:
        friend class VLNumber;
        const VLNumber* source = nullptr;
        bool isNull = false;
        Storage value;
    };

    VLNumber() = default;
    template <PlainNumber T>
    explicit VLNumber(T plain) : value(store(plain)) {}
    /// "true" and "false" in any case give a Bool, a text with '.', 'e' or 'E' a Double, any other an Int or an Int64.
    explicit VLNumber(const std::string& text);
    /// A copy; Int 0 for null.
    explicit VLNumber(const VLNumber* other) : value(other ? other->value : Storage()) {}

    /// The number that a node of the engine's value tree holds or spells; Int 0 for null.
    static VLNumber* create(const engine::Value* node);

    /// Equality within the epsilon of the type, as an absolute difference.
    static bool isFloatEqual(float a, float b);
    static bool isDoubleEqual(double a, double b);

    ValueType valueType() const { return static_cast<ValueType>(value.index()); }

    template <PlainNumber T>
    void setValue(T plain) {
        value = store(plain);
    }
    template <PlainNumber T>
    VLNumber& operator=(T plain) {
        setValue(plain);
        return *this;
    }
    VLNumber& operator=(const VLNumber* other) { return *this = VLNumber(other); }

    bool boolValue() const;
    int intValue() const;
    unsigned uintValue() const;
    float floatValue() const;
    double doubleValue() const;
    int64_t int64Value() const;
    uint64_t uint64Value() const;

    /// Equality has a tolerance and ordering has none. A Bool equals only a Bool and is below nothing.
    bool isEqual(const Operand& other) const;
    bool operator==(const VLNumber& other) const { return isEqual(other); }
    bool operator==(const Operand& other) const { return isEqual(other); }
    bool operator<(const Operand& other) const;
    bool operator<=(const Operand& other) const { return *this < other || isEqual(other); }
    bool operator>(const Operand& other) const { return !(*this <= other); }
    bool operator>=(const Operand& other) const { return !(*this < other); }

    /// The result takes the wider of the two kinds. Two Bools add as a logical or; otherwise a Bool changes nothing.
    void add(const Operand& other);
    void sub(const Operand& other);
    void multiply(const Operand& other);
    /// Division by zero is logged and changes nothing.
    void divide(const Operand& other);
    void negate();

    VLNumber& operator+=(const Operand& other);
    VLNumber& operator-=(const Operand& other);
    VLNumber& operator*=(const Operand& other);
    VLNumber& operator/=(const Operand& other);
    VLNumber operator+(const Operand& other) const { return VLNumber(*this) += other; }
    VLNumber operator-(const Operand& other) const { return VLNumber(*this) -= other; }
    VLNumber operator*(const Operand& other) const { return VLNumber(*this) *= other; }
    VLNumber operator/(const Operand& other) const { return VLNumber(*this) /= other; }
    VLNumber operator-() const;

private:
    template <PlainNumber T>
    static Storage store(T plain) {
        if constexpr (std::is_integral_v<T> && sizeof(T) == sizeof(int64_t)) {
            return static_cast<std::conditional_t<std::is_signed_v<T>, int64_t, uint64_t>>(plain);
        } else {
            return plain;
        }
    }

    Storage value;
};

}  // namespace vantrel2d
