#pragma once

#include <concepts>
#include <limits>

namespace vantrel2d {

/// Truncates toward zero like a cast, but is defined for every value: beyond the range it gives the nearest limit, and
/// for NaN it gives 0.
template <std::integral To>
constexpr To saturate(double value) {
    using Limits = std::numeric_limits<To>;
    if (value != value) return 0;
    if (value <= static_cast<double>(Limits::min())) return Limits::min();
    if (value >= static_cast<double>(Limits::max())) return Limits::max();
    return static_cast<To>(value);
}

}  // namespace vantrel2d
