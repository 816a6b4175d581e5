#include <cmath>
#include <limits>
#include <utility>

#include "engine/core/Log.h"
#include "vantrel2d/Prelude.h"
#include "vantrel2d/value/VLNumber.h"

namespace vantrel2d {
namespace {

using Storage = VLNumber::Storage;

enum class Operation { Add, Subtract, Multiply, Divide };

template <class T, class A, class B>
constexpr bool kEitherIs = std::same_as<A, T> || std::same_as<B, T>;

template <class A, class B>
constexpr bool kEitherIsWide = kEitherIs<int64_t, A, B> || kEitherIs<uint64_t, A, B>;

/// The floating type in which two numbers, not both integers, are compared.
template <class A, class B>
using ComparedAs =
    std::conditional_t<kEitherIsWide<A, B>, long double,
                       std::conditional_t<kEitherIs<double, A, B> || kEitherIs<uint32_t, A, B>, double, float>>;

template <class A, class B>
bool equal(A a, B b) {
    if constexpr (kEitherIs<bool, A, B>) {
        return std::same_as<A, B> && static_cast<bool>(a) == static_cast<bool>(b);
    } else if constexpr (std::integral<A> && std::integral<B>) {
        return std::cmp_equal(a, b);
    } else {
        using T = ComparedAs<A, B>;
        const T left = static_cast<T>(a);
        const T right = static_cast<T>(b);
        if ((std::is_unsigned_v<A> || std::is_unsigned_v<B>)&&(left < 0 || right < 0)) return false;
        return std::abs(left - right) <= std::numeric_limits<T>::epsilon();
    }
}

template <class A, class B>
bool below(A a, B b) {
    if constexpr (kEitherIs<bool, A, B>) {
        return false;
    } else if constexpr (std::integral<A> && std::integral<B>) {
        return std::cmp_less(a, b);
    } else {
        return static_cast<ComparedAs<A, B>>(a) < static_cast<ComparedAs<A, B>>(b);
    }
}

template <class T>
T calculate(Operation operation, T a, T b) {
    switch (operation) {
        case Operation::Add: return a + b;
        case Operation::Subtract: return a - b;
        case Operation::Multiply: return a * b;
        case Operation::Divide: break;
    }
    return a / b;
}

/// Signed integers are worked on as unsigned bits, which wrap where they would overflow.
template <std::signed_integral T>
T calculate(Operation operation, T a, T b) {
    using Bits = std::make_unsigned_t<T>;
    if (operation != Operation::Divide) return static_cast<T>(calculate<Bits>(operation, a, b));
    return b == -1 ? calculate<T>(Operation::Multiply, a, b) : a / b;
}

template <class Result, class A, class B>
Storage calculateAs(Operation operation, A a, B b) {
    return calculate(operation, static_cast<Result>(a), static_cast<Result>(b));
}

template <class A, class B>
Storage combine(Operation operation, A a, B b) {
    if constexpr (kEitherIs<bool, A, B>) {
        return std::same_as<A, B> && operation == Operation::Add ? Storage(a || b) : Storage(a);
    } else if constexpr (std::floating_point<A> || std::floating_point<B>) {
        constexpr bool needsDouble = kEitherIs<double, A, B> || kEitherIsWide<A, B>;
        return calculateAs<std::conditional_t<needsDouble, double, float>>(operation, a, b);
    } else if constexpr (std::same_as<A, int> && std::same_as<B, int>) {
        return calculateAs<int>(operation, a, b);
    } else if constexpr (std::is_unsigned_v<A> && std::is_unsigned_v<B>) {
        // A difference may well be negative.
        if (operation == Operation::Subtract) return calculateAs<int64_t>(operation, a, b);
        return calculateAs<std::common_type_t<A, B>>(operation, a, b);
    } else {
        return calculateAs<int64_t>(operation, a, b);
    }
}

Storage apply(Operation operation, const Storage& left, const Storage& right) {
    return std::visit([operation](auto a, auto b) { return combine(operation, a, b); }, left, right);
}

bool isZeroDivisor(const Storage& divisor) {
    return std::visit([]<class T>(T value) { return !std::same_as<T, bool> && value == T(); }, divisor);
}

}  // namespace

bool VLNumber::isEqual(const Operand& other) const {
    if (other.isNull) return false;
    return other.source == this || std::visit([](auto a, auto b) { return equal(a, b); }, value, other.value);
}

bool VLNumber::operator<(const Operand& other) const {
    return !other.isNull && std::visit([](auto a, auto b) { return below(a, b); }, value, other.value);
}

void VLNumber::add(const Operand& other) {
    if (!other.isNull) value = apply(Operation::Add, value, other.value);
}

void VLNumber::sub(const Operand& other) {
    if (!other.isNull) value = apply(Operation::Subtract, value, other.value);
}

void VLNumber::multiply(const Operand& other) {
    if (!other.isNull) value = apply(Operation::Multiply, value, other.value);
}

void VLNumber::divide(const Operand& other) {
    if (other.isNull) return;
    if (isZeroDivisor(other.value)) {
        logLine("Warning: VLNumber divide 0 is illegal!");
        return;
    }
    value = apply(Operation::Divide, value, other.value);
}

void VLNumber::negate() {
    value = std::visit(
        []<class T>(T number) -> Storage {
            if constexpr (std::floating_point<T>) {
                return -number;
            } else if constexpr (std::same_as<T, bool>) {
                return number;
            } else {
                return combine(Operation::Subtract, T(), number);
            }
        },
        value);
}

VLNumber& VLNumber::operator+=(const Operand& other) {
    add(other);
    return *this;
}

VLNumber& VLNumber::operator-=(const Operand& other) {
    sub(other);
    return *this;
}

VLNumber& VLNumber::operator*=(const Operand& other) {
    multiply(other);
    return *this;
}

VLNumber& VLNumber::operator/=(const Operand& other) {
    divide(other);
    return *this;
}

VLNumber VLNumber::operator-() const {
    VLNumber negated(*this);
    negated.negate();
    return negated;
}

}  // namespace vantrel2d
